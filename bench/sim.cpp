#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "battle/BattleEvent.h"
#include "dungeons/DungeonWaves.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "sim/BattleRun.h"
#include "sim/DungeonBattle.h"
#include "sim/DungeonChoice.h"
#include "sim/SimContent.h"
#include "sim/SimRunner.h"

namespace gh {
namespace {

constexpr int32_t kLevel = 5;
const std::array<const char*, 4> kTeam{"Nord Squire", "Nord Priest", "Elf Hunter", "Elf Mage"};

// Four level-5 first-tier heroes against a random level-5 Normal dungeon, as
// `grimhollow-tools sim` fights them; the argument is the number of threads (0: every core).
// Each thread loads its own content first, so the run is long enough for the battles, not the
// loading, to set the rate. The scaling asked of it: at J threads, at least 0.8 x J times the
// one-thread rate.
void BM_SimRandomDungeonLevel5(benchmark::State& state) {
    SimRequest request;
    request.assets = GRIMHOLLOW_ASSETS;
    request.dungeon = true;
    request.level = kLevel;
    request.difficulty = DungeonDifficulty::Normal;
    for (const char* name : kTeam)
        request.team.push_back({name, kLevel});
    request.jobs = static_cast<int32_t>(state.range(0));
    request.battles = 16000;
    int64_t battles = 0;
    for (auto _ : state) {
        const SimSummary s = RunSim(request);
        battles += s.battles;
        benchmark::DoNotOptimize(s.won);
        state.counters["threads"] = s.jobs;
    }
    state.SetItemsProcessed(battles);
}
BENCHMARK(BM_SimRandomDungeonLevel5)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The random dungeon's choice, which the wave generator reads; the rest as GlobalData has it.
DungeonChoiceData LevelFiveNormal() {
    DungeonChoiceData choice = DungeonChoiceData::FromGlobalData();
    choice.kind = DungeonType::Random;
    choice.level = kLevel;
    choice.difficulty = DungeonDifficulty::Normal;
    return choice;
}

// One battle of the same dungeon and team as above, from its seed, as sim fights it. Only
// the fight is timed: the waves are drawn with the clock stopped.
// With `events`, every event of the battle is counted as it comes.
bool FightOne(SimContent& content, uint64_t seed, benchmark::State* timing,
              int64_t* events = nullptr) {
    if (timing != nullptr)
        timing->PauseTiming();
    SeededRandom random(seed);
    ItemsGenerator items(random, content.loot);
    DungeonWaves waves(random, content.dungeons, items);
    std::array<BattleUnitSetup, 4> heroes;
    for (size_t i = 0; i < kTeam.size(); ++i) {
        heroes[i].unitTemplate = content.library.GetUnitTemplate(kTeam[i]);
        heroes[i].level = kLevel;
    }
    DungeonBattle drawn = DungeonBattleSetup(DungeonType::Random, {}, heroes, content.dungeons,
                                             content.library, waves);
    if (!drawn.refusal.empty())
        throw std::runtime_error(drawn.refusal);
    BattleSetup& setup = drawn.setup;
    setup.heroes = heroes;
    BattleRunOptions options;
    options.skills = &content.skills;
    options.random = &random;
    options.generateEnemyItems = [&waves](const BattleUnitSetup& entry) {
        return waves.GenerateEnemyItems(entry.items);
    };
    if (events != nullptr)
        options.onEvent = [events](const BattleEvent&) { ++*events; };
    if (timing != nullptr)
        timing->ResumeTiming();
    return RunBattle(setup, options).result == BattleOutcome::Result::Won;
}

// The battle model alone on one thread, its content loaded and warmed by a first battle
// beforehand: battles a second (items_per_second).
void BM_BattleModelLevel5(benchmark::State& state) {
    const ScopedDungeonChoice choice(LevelFiveNormal());
    SimContent content(GRIMHOLLOW_ASSETS);
    FightOne(content, 0, nullptr);
    uint64_t seed = 1;
    int64_t won = 0;
    for (auto _ : state)
        won += FightOne(content, seed++, &state) ? 1 : 0;
    state.counters["won"] =
        benchmark::Counter(static_cast<double>(won) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleModelLevel5)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same with a listener told of every event: what hearing the battle step by step costs.
void BM_BattleModelLevel5WithEvents(benchmark::State& state) {
    const ScopedDungeonChoice choice(LevelFiveNormal());
    SimContent content(GRIMHOLLOW_ASSETS);
    FightOne(content, 0, nullptr);
    uint64_t seed = 1;
    int64_t events = 0;
    for (auto _ : state)
        FightOne(content, seed++, &state, &events);
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleModelLevel5WithEvents)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace gh
