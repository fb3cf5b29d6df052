/*
 * Runs many battles of one request on several threads and sums them up. RunSim first loads and
 * checks the request on the calling thread, then sets the dungeon choice, and only then starts
 * workers, which each load their own content and take battle numbers from a shared counter.
 * FightOne seeds each battle with the request's seed plus its number and the result goes to that
 * number's place in the records, so results do not depend on which thread fought what. Summarise
 * runs after the workers have been joined.
 */
#include "sim/SimRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "dungeons/DungeonWaves.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "sim/BattleDigest.h"
#include "sim/BattleJson.h"
#include "sim/BattleRun.h"
#include "sim/DungeonBattle.h"
#include "sim/DungeonChoice.h"
#include "sim/Scenario.h"
#include "sim/SimContent.h"

namespace gh {

namespace {

// What is kept of one battle until the summary. A default record reads as Unfinished with 0 turns,
// so a record that was never filled must not reach Summarise; RunSim rethrows a worker's error
// before that.
struct BattleRecord {
    BattleOutcome::Result result = BattleOutcome::Result::Unfinished;
    int32_t turns = 0;
    int32_t wavesCleared = 0;
    std::vector<UnitTally> tallies;
    std::vector<std::string> lines;
    uint64_t digest = 0;
};

// A scenario's heroes win over the request's team, even when the waves come from a dungeon. Team
// entries with an empty name leave their slot empty, so the other heroes keep their positions.
std::array<BattleUnitSetup, 4> TeamSetup(const SimRequest& request, const Scenario* scenario,
                                         ContentLibrary& library) {
    if (scenario != nullptr)
        return scenario->setup.heroes;
    std::array<BattleUnitSetup, 4> heroes;
    for (size_t i = 0; i < request.team.size() && i < heroes.size(); ++i) {
        if (request.team[i].templateName.empty())
            continue;
        heroes[i].unitTemplate = library.GetUnitTemplate(request.team[i].templateName);
        heroes[i].level = request.team[i].level;
    }
    return heroes;
}

BattleSetup DungeonSetup(const SimRequest& request, SimContent& content, DungeonWaves& waves,
                         const std::array<BattleUnitSetup, 4>& heroes) {
    DungeonBattle drawn = DungeonBattleSetup(request.dungeonType, request.raid, heroes,
                                             content.dungeons, content.library, waves);
    // A refusal comes back as text in the result, not as an exception. It is thrown here so that
    // it stops the whole run like any other worker error.
    if (!drawn.refusal.empty())
        throw std::runtime_error(drawn.refusal);
    return std::move(drawn.setup);
}

BattleRecord FightOne(const SimRequest& request, SimContent& content, const Scenario* scenario,
                      uint64_t seed) {
    // All randomness of the battle comes from this one stream: drawing the dungeon, then the hero
    // items, then the fight. Changing the order of these steps would change the results for the
    // same seed.
    SeededRandom random(seed);
    ItemsGenerator items(random, content.loot);
    DungeonWaves waves(random, content.dungeons, items);
    std::array<BattleUnitSetup, 4> heroes = TeamSetup(request, scenario, content.library);
    BattleRunOptions options;
    BattleSetup setup;
    if (request.dungeon) {
        setup = DungeonSetup(request, content, waves, heroes);
        // The waves are captured by reference, and RunBattle gets the callback while they are
        // still alive in this function. Items it generates continue the same random stream.
        options.generateEnemyItems = [&waves](const BattleUnitSetup& entry) {
            return waves.GenerateEnemyItems(entry.items);
        };
    } else {
        // Without a dungeon the scenario pointer must be set; Check refuses a request that has
        // neither.
        setup = scenario->setup;
    }
    // Replaces whatever the heroes carried with one weapon, one armor and one accessory of their
    // own level, drawn anew for each battle. This changes the local copy, so the shared scenario
    // keeps its items for the next battle.
    if (request.heroItems) {
        for (auto& hero : heroes) {
            if (!hero.unitTemplate)
                continue;
            hero.items.clear();
            for (const ItemType type : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
                hero.items.push_back(
                    items.GenerateItemDataWithTypeAndQuality(hero.level, *request.heroItems, type));
        }
    }
    // Done last so that the setup gets the newly equipped heroes; both branches above filled it
    // with the earlier ones.
    setup.heroes = heroes;
    options.skills = &content.skills;
    options.random = &random;
    options.skipIdleFrames = !request.everyFrame;
    // A scenario's own turn limit counts only when its waves are fought, and can only lower the
    // request's: 500 asked and 1000 in the file gives 500. With a dungeon the request's limit
    // stands alone.
    options.maxTurns = scenario != nullptr && !request.dungeon
                           ? std::min(request.maxTurns, scenario->maxTurns)
                           : request.maxTurns;
    std::vector<std::string> lines;
    BattleDigest digest;
    if (request.keepLogs || request.digests) {
        options.onLog = [&](const BattleLogRecord& record) {
            std::string line = LogRecordJson(record).dump();
            // The digest takes the line before it is moved into the log. It is fed the same text
            // whether or not logs are kept, so keeping them does not alter the digest.
            digest.AddLine(line);
            if (request.keepLogs)
                lines.push_back(std::move(line));
        };
    }
    BattleOutcome outcome = RunBattle(setup, options);
    // The outcome's line is only wanted for a digest or a log.
    if (request.keepLogs || request.digests) {
        std::string end = OutcomeJson(outcome).dump();
        digest.AddLine(end);
        for (const UnitTally& tally : outcome.tallies)
            digest.AddTally(tally);
        if (request.keepLogs)
            lines.push_back(std::move(end));
    }
    // The tallies are moved out here, so the digest has to have read them already. With neither
    // logs nor digests wanted, the value stored is that of a digest nothing was added to.
    return {outcome.result,   outcome.turns, outcome.wavesCleared, std::move(outcome.tallies),
            std::move(lines), digest.Value()};
}

// Reports a bad request on the calling thread, before any worker starts.
void Check(const SimRequest& request, SimContent& content, const Scenario* scenario) {
    // Also guards the thread count in RunSim: std::clamp needs its upper bound, the number of
    // battles, to be no less than 1.
    if (request.battles < 1)
        throw std::runtime_error("at least one battle");
    if (!request.scenario && !request.dungeon)
        throw std::runtime_error("give a scenario file or a dungeon");
    if (request.dungeon && !scenario && request.team.empty())
        throw std::runtime_error("a dungeon needs a team (--team or a scenario's heroes)");
    int heroes = 0;
    // The team is checked only when it will be used; a loaded scenario brings heroes that were
    // validated while reading.
    if (scenario == nullptr) {
        for (size_t i = 0; i < request.team.size(); ++i) {
            const SimHero& h = request.team[i];
            // Tested before the empty-name skip, so a fifth entry is refused even if it is empty.
            if (i >= 4)
                throw std::runtime_error("a team has at most 4 heroes");
            if (h.templateName.empty())
                continue;
            ++heroes;
            if (h.level < 1 || h.level > kScenarioMaxHeroLevel)
                throw std::runtime_error("team slot " + std::to_string(i) +
                                         ": level must be 1 to " +
                                         std::to_string(kScenarioMaxHeroLevel));
            UnitTemplatePtr t;
            try {
                t = content.library.GetUnitTemplate(h.templateName);
            } catch (const ContentError& e) {
                throw std::runtime_error("team slot " + std::to_string(i) +
                                         ": no usable unit template \"" + h.templateName + "\" (" +
                                         e.what() + ")");
            }
            if (t->isDoubleSize)
                throw std::runtime_error("team slot " + std::to_string(i) + ": \"" +
                                         h.templateName + "\" is double-size");
        }
        if (heroes == 0)
            throw std::runtime_error("the team needs at least one hero");
    }
    // A plain scenario is done at this point. The rest makes sure a dungeon has something to draw
    // from: a raid needs at least one stage, a random dungeon at least one candidate.
    if (!request.dungeon)
        return;
    if (request.dungeonType == DungeonType::Raid) {
        if (content.dungeons.GetRaid(request.raid)->dungeonStageData.empty())
            throw std::runtime_error("raid " + request.raid + " has no wave");
    } else if (content.dungeons.GetRandomDungeons().empty()) {
        throw std::runtime_error("no dungeon under " + std::string(DungeonLibrary::kRandomFolder));
    }
}

// The dungeon choice the wave generator reads: the request's, the rest as GlobalData has it.
DungeonChoiceData ChoiceOf(const SimRequest& request) {
    DungeonChoiceData choice = DungeonChoiceData::FromGlobalData();
    choice.kind = request.dungeonType;
    choice.level = request.level;
    choice.rank = request.level;
    choice.difficulty = request.difficulty;
    choice.raid = request.raid;
    return choice;
}

constexpr size_t kUnfinishedSeedsShown = 10;

// Needs the records in battle order. It moves the log lines out of them, so they cannot be
// summarised twice.
SimSummary Summarise(std::vector<BattleRecord>& records, uint64_t seed) {
    SimSummary s;
    s.battles = static_cast<int32_t>(records.size());
    double turns = 0, turns2 = 0, waves = 0;
    s.turnsMin = records.empty() ? 0 : records.front().turns;
    s.turnsMax = s.turnsMin;
    // Keyed by side and class, so a class that fights on both sides gets two rows. The map also
    // fixes the order of the rows, whichever battle met a class first.
    std::map<std::pair<int, std::string>, SimClassSummary> classes;
    for (auto& r : records) {
        s.won += r.result == BattleOutcome::Result::Won ? 1 : 0;
        s.lost += r.result == BattleOutcome::Result::Lost ? 1 : 0;
        if (r.result == BattleOutcome::Result::Unfinished) {
            ++s.unfinished;
            // The place in the vector is the battle number, so the seed can be rebuilt for
            // replaying it: with base seed 100, the record at index 7 was fought with 107. Only
            // the first ten are listed, while the count above includes them all.
            if (s.unfinishedSeeds.size() < kUnfinishedSeedsShown)
                s.unfinishedSeeds.push_back(seed + static_cast<uint64_t>(&r - records.data()));
        }
        turns += r.turns;
        turns2 += static_cast<double>(r.turns) * r.turns;
        waves += r.wavesCleared;
        s.turnsMin = std::min(s.turnsMin, r.turns);
        s.turnsMax = std::max(s.turnsMax, r.turns);
        for (const auto& t : r.tallies) {
            auto& c = classes[{static_cast<int>(t.side), t.unitClass}];
            c.side = t.side;
            c.unitClass = t.unitClass;
            // Counts tallies, not battles: two units of one class in a battle add 2. The totals
            // divided by this further down are means per unit.
            ++c.units;
            c.damageDealt += static_cast<double>(t.damageDealt);
            c.damageTaken += static_cast<double>(t.damageTaken);
            c.healingDealt += static_cast<double>(t.healingDealt);
            c.healingTaken += static_cast<double>(t.healingTaken);
            c.kills += t.kills;
            c.deaths += t.deaths;
        }
        // When logs are kept, each battle has at least its outcome line, so the logs line up with
        // the battle numbers. Otherwise the list stays empty.
        if (!r.lines.empty())
            s.logs.push_back(std::move(r.lines));
        s.digests.push_back(r.digest);
    }
    const double n = s.battles;
    if (n > 0) {
        s.turnsMean = turns / n;
        // Standard deviation as the mean of squares minus the square of the mean. For turns 10 and
        // 14 that is 296 / 2 - 12 * 12 = 4, so 2. Rounding can push the difference just below zero
        // when all battles last equally long, and max keeps the square root defined.
        s.turnsSd = std::sqrt(std::max(0.0, turns2 / n - s.turnsMean * s.turnsMean));
        s.wavesMean = waves / n;
        s.winRate = s.won / n;
        // Half the width of the usual 95% normal interval for a proportion. 50 wins in 100 give
        // 1.96 * sqrt(0.25 / 100) = 0.098, so 0.402 to 0.598; the bounds are cut to 0 and 1.
        const double half = 1.96 * std::sqrt(s.winRate * (1.0 - s.winRate) / n);
        s.winRateLow = std::max(0.0, s.winRate - half);
        s.winRateHigh = std::min(1.0, s.winRate + half);
    }
    for (auto& [key, c] : classes) {
        // Never zero, since a class enters the map only together with its first counted unit.
        const double u = static_cast<double>(c.units);
        c.damageDealt /= u;
        c.damageTaken /= u;
        c.healingDealt /= u;
        c.healingTaken /= u;
        c.kills /= u;
        c.deaths /= u;
        s.classes.push_back(c);
    }
    return s;
}

}  // namespace

SimSummary RunSim(const SimRequest& request) {
    std::optional<Scenario> checked;
    {
        // This content serves the check alone and is released at the end of the block; workers
        // build their own.
        SimContent content(request.assets);
        if (request.scenario) {
            SeededRandom random(request.seed);
            ItemsGenerator items(random, content.loot);
            checked = LoadScenario(*request.scenario, content.library, &items);
        }
        Check(request, content, checked ? &*checked : nullptr);
    }
    // Zero or less asks for one job per hardware thread. hardware_concurrency may return 0, which
    // the clamp raises to 1, and 8 jobs for 3 battles become 3.
    const int32_t jobs = std::clamp(
        request.jobs > 0 ? request.jobs : static_cast<int32_t>(std::thread::hardware_concurrency()),
        1, request.battles);

    // Set once before the workers start and put back afterwards; the workers only read it.
    const ScopedDungeonChoice choice(ChoiceOf(request));
    // Sized in full before the threads start, so each worker writes to its own elements without a
    // lock and nothing is moved under it.
    std::vector<BattleRecord> records(static_cast<size_t>(request.battles));
    std::atomic<int32_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorLock;
    auto work = [&] {
        // Nothing may escape this function: an exception leaving a std::thread ends the program,
        // and one on the calling thread would skip the joins below.
        try {
            SimContent content(request.assets);
            std::optional<Scenario> scenario;
            if (request.scenario) {
                // The same seed as the check: every thread gets the same generated items.
                SeededRandom random(request.seed);
                ItemsGenerator items(random, content.loot);
                scenario = LoadScenario(*request.scenario, content.library, &items);
            }
            // The atomic counter hands out each battle number once, so faster threads simply take
            // more. After a failure the others finish their current battle and take no further
            // one.
            for (int32_t i = next++; i < request.battles && !failed; i = next++) {
                records[static_cast<size_t>(i)] =
                    FightOne(request, content, scenario ? &*scenario : nullptr,
                             request.seed + static_cast<uint64_t>(i));
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(errorLock);
            // Only the first error stored is kept; later ones from other threads are dropped.
            if (!error)
                error = std::current_exception();
            failed = true;
        }
    };
    // The measured time includes each worker's loading of content and scenario, not just the
    // fights.
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread does a share itself: 4 jobs mean 3 new threads.
    for (int32_t j = 1; j < jobs; ++j)
        threads.emplace_back(work);
    work();
    for (auto& t : threads)
        t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Processor time of the process, which can exceed the elapsed seconds when several threads
    // work at once.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // Read without the lock because the workers have been joined. Throwing here keeps half-filled
    // records out of the summary.
    if (error)
        std::rethrow_exception(error);

    SimSummary summary = Summarise(records, request.seed);
    summary.jobs = jobs;
    summary.seconds = seconds;
    summary.cpuSeconds = cpuSeconds;
    summary.battlesPerSecond = seconds > 0 ? summary.battles / seconds : 0;
    return summary;
}

}  // namespace gh
