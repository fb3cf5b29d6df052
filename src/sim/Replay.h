#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleCommand.h"
#include "battle/BattleSetup.h"
#include "sim/BattleRun.h"
#include "sim/DungeonChoice.h"
#include "sim/Scenario.h"

namespace gh {

class ContentLibrary;
class DungeonLibrary;
class DungeonWaves;
class ItemsGenerator;
class RandomSource;

// What a battle needs to be fought again: the rules' random source as it stood when the
// dungeon was chosen, the content it was fought with, the dungeon, the heroes with their
// items, and every decision in order; beside it what came of it, to tell a difference.
struct BattleReplay {
    static constexpr const char* kFormat = "grimhollow-replay";
    static constexpr int32_t kVersion = 1;
    static constexpr const char* kFileName = "last-battle.replay.json";

    std::string contentVersion;
    std::array<uint32_t, 4> seed{};
    DungeonChoiceData dungeon;
    std::array<BattleUnitSetup, 4> heroes;
    std::vector<ScenarioCommand> commands;       // the heroes' turns
    std::vector<ScenarioCommand> enemyCommands;  // enemies the player commanded, if any
    std::vector<nlohmann::ordered_json> log;     // the records as `battle` prints them
    std::string outcome;                         // "won", "lost"
};

// Hero commands and enemy commands in the scenario format, from a battle's decisions.
void AddRecordedOrders(BattleReplay& replay, const std::vector<RecordedOrder>& orders);
// The replay file: one JSON object (docs/replay-format.md), the log one record a line.
std::string ReplayText(const BattleReplay& replay);
// Strict; errors (ContentError) name the file and the field.
BattleReplay ReadReplay(const nlohmann::json& json, const std::string& file,
                        ContentLibrary& content);
BattleReplay LoadReplay(const std::string& path, ContentLibrary& content);

// The battle to fight again, with GlobalData's dungeon choice already set to the replay's and
// `random` (behind `waves`) already in the replay's state: the waves drawn again as the game
// drew them, without spending a key or counting a quest, and the recorded heroes.
BattleSetup ReplaySetup(const BattleReplay& replay, DungeonLibrary& dungeons,
                        ContentLibrary& library, DungeonWaves& waves);

struct SimContent;

// Fights a replay again on `content`, printing each log record and then the outcome as
// `battle` does. Returns the outcome, and where the log first differs from the recorded one
// (the record's number from 0, or the log's length when only the outcome differs).
struct ReplayRun {
    BattleOutcome outcome;
    std::optional<size_t> firstDifference;
    nlohmann::json recorded;  // the differing recorded record (null when there is none)
    nlohmann::json fought;    // and what was fought there
};
ReplayRun FightReplay(const BattleReplay& replay, SimContent& content,
                      const std::function<void(const std::string& line)>& line);

// "0123…" 32 hexadecimal digits, and back; nullopt for anything else.
std::string StateText(const std::array<uint32_t, 4>& state);
std::optional<std::array<uint32_t, 4>> ParseStateText(const std::string& text);

// An item written out with the fields the content's inline item records read.
nlohmann::ordered_json ItemJson(const ItemData& item);

}  // namespace gh
