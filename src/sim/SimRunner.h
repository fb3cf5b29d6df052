#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitEnums.h"
#include "items/ItemEnums.h"
#include "progression/DungeonKinds.h"

namespace gh {

// A hero of a generated team: a class template at a level; no template leaves the slot free.
struct SimHero {
    std::string templateName;
    int32_t level = 1;
};

// What `grimhollow-tools sim` fights: the battles of a scenario file, or generated dungeons
// against a team (from the scenario's heroes or from `team`). Every battle is AI against AI.
struct SimRequest {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> scenario;
    bool dungeon = false;  // generated waves instead of the scenario's
    DungeonType dungeonType = DungeonType::Random;
    int32_t level = 1;  // the random dungeon's level, or the infinite dungeon's rank
    DungeonDifficulty difficulty = DungeonDifficulty::Easy;
    std::string raid;  // the raid's name
    std::vector<SimHero> team;
    // Each hero wears a new weapon, armour and accessory of this quality at its level.
    std::optional<ItemQuality> heroItems;
    int32_t battles = 100;
    uint64_t seed = 1;  // battle i draws from seed + i, whichever thread fights it
    int32_t jobs = 0;   // threads; 0: one per core
    int32_t maxTurns = 1000;
    // Keep every battle's log lines and outcome, as `grimhollow-tools battle` prints them.
    bool keepLogs = false;
    // Step every frame instead of jumping over the idle ones (same results, slower).
    bool everyFrame = false;
    // Keep one digest a battle of its log, outcome and tallies (see BattleDigest).
    bool digests = false;
};

// Means per unit and battle for one class on one side.
struct SimClassSummary {
    UnitSide side = UnitSide::Left;
    std::string unitClass;
    int64_t units = 0;  // how many such units fought, over all battles
    double damageDealt = 0, damageTaken = 0, healingDealt = 0, healingTaken = 0;
    double kills = 0, deaths = 0;
};

struct SimSummary {
    int32_t battles = 0, won = 0, lost = 0, unfinished = 0;
    double winRate = 0, winRateLow = 0, winRateHigh = 0;  // with a 95 % interval
    double turnsMean = 0, turnsSd = 0;
    int32_t turnsMin = 0, turnsMax = 0;
    double wavesMean = 0;
    std::vector<SimClassSummary> classes;        // heroes first, then enemies, by class name
    std::vector<uint64_t> unfinishedSeeds;       // the first few, to look at with --log
    std::vector<std::vector<std::string>> logs;  // per battle, with keepLogs
    std::vector<uint64_t> digests;               // per battle, with digests
    int32_t jobs = 0;
    double seconds = 0, battlesPerSecond = 0;
    double cpuSeconds = 0;  // the process's processor time over the same span, all threads
};

// Checks the request on this thread (errors as ContentError with file and field), then fights
// the battles on `jobs` threads, each with its own content libraries.
SimSummary RunSim(const SimRequest& request);

}  // namespace gh
