#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleSetup.h"
#include "battle/UnitEnums.h"

namespace gh {

class ContentLibrary;
class ItemsGenerator;
class RecordReader;

// One scripted decision for a turn of its side, in file order.
struct ScenarioCommand {
    // Ai: the AI decides this one turn.
    enum class Kind { Cast, Move, Pass, Ai };
    Kind kind = Kind::Pass;
    int32_t hero = -1;        // battle slot that must be acting; -1: whoever acts
    int32_t turn = -1;        // the turn it must be given in; -1: whichever comes
    std::string spellName;    // Cast: by name, or
    int32_t spellIndex = -1;  // Cast: by place in the unit's list
    UnitSide targetSide = UnitSide::Right;
    int32_t targetPosition = -1;  // Cast: the target; Move: the partner on the hero's side
    std::string field;            // "commands[3]", for messages
};

// A battle described in a file: the heroes by battle slot, the waves, optional commands for
// the heroes' turns. When the commands run out, the AI decides for the heroes.
struct Scenario {
    std::string file;
    BattleSetup setup;
    std::vector<ScenarioCommand> commands;
    // The enemies' turns; when they run out (or there are none) the AI decides for them.
    std::vector<ScenarioCommand> enemyCommands;
    std::optional<uint64_t> seed;
    int32_t maxTurns = 1000;
};

// Reads a scenario strictly; errors (ContentError) name the file and the field. Templates
// and skills resolve through `content`; "generate" items draw from `items` (none refuses
// them).
Scenario ReadScenario(const nlohmann::json& json, const std::string& file, ContentLibrary& content,
                      ItemsGenerator* items);
Scenario LoadScenario(const std::filesystem::path& path, ContentLibrary& content,
                      ItemsGenerator* items);
// Parts of the format other files share (a replay): "heroes", and a list of commands
// ("commands", or with `enemy` "enemyCommands").
std::array<BattleUnitSetup, 4> ReadScenarioHeroes(const nlohmann::json& json,
                                                  const std::string& file, ContentLibrary& content,
                                                  ItemsGenerator* items);
std::vector<ScenarioCommand> ReadScenarioCommands(const nlohmann::json& json, const char* field,
                                                  const std::string& file, bool enemy);
// An integer field of a record (`fallback` when absent) that must lie in low to high.
int32_t IntIn(RecordReader& r, const char* field, int32_t fallback, int32_t low, int32_t high);
// A whole JSON file; ContentError names the file when it cannot be read or parsed.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

// The hero and enemy levels a scenario may ask for.
inline constexpr int32_t kScenarioMaxHeroLevel = 10;
inline constexpr int32_t kScenarioMaxEnemyLevel = 1000;
inline constexpr int32_t kScenarioMaxTurns = 100000;

}  // namespace gh
