#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/BattleRun.h"

namespace gh {

struct SimContent;

// How much `battle` prints beside the log and the outcome.
struct ScenarioPrint {
    bool times = false;   // each record's battle-clock second
    bool stats = false;   // a last line with the statistics and the rewards
    bool events = false;  // every step of the rules instead of the records alone
};

// Reads a scenario file and fights it as `grimhollow-tools battle` does: one JSON line per
// battle-log record, then one with the outcome. The seed is `seed`, else the file's, else 1;
// it drives the generated items and every draw of the battle. Throws ContentError for a bad
// file or a refused command.
BattleOutcome FightScenarioFile(const std::filesystem::path& file, SimContent& content,
                                std::optional<uint64_t> seed,
                                const std::function<void(const std::string& line)>& line,
                                ScenarioPrint print = {});

// The statistics of a battle and the rewards it gives (won) or the stake it costs (lost), as
// a random dungeon of Normal difficulty.
nlohmann::ordered_json StatsJson(const BattleOutcome& outcome, const BattleSetup& setup);

}  // namespace gh
