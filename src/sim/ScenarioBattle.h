#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "sim/BattleRun.h"

namespace gh {

struct SimContent;

// Reads a scenario file and fights it as `grimhollow-tools battle` does: one JSON line per
// battle-log record, then one with the outcome. The seed is `seed`, else the file's, else 1;
// it drives the generated items and every draw of the battle. Throws ContentError for a bad
// file or a refused command.
BattleOutcome FightScenarioFile(const std::filesystem::path& file, SimContent& content,
                                std::optional<uint64_t> seed,
                                const std::function<void(const std::string& line)>& line);

}  // namespace gh
