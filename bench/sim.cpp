#include <benchmark/benchmark.h>

#include <thread>

#include "sim/SimRunner.h"

namespace gh {
namespace {

// Four level-5 first-tier heroes against a random level-5 Normal dungeon, as
// `grimhollow-tools sim` fights them; the argument is the number of threads (0: every core).
void BM_SimRandomDungeonLevel5(benchmark::State& state) {
    SimSpec spec;
    spec.assets = GRIMHOLLOW_ASSETS;
    spec.dungeon = true;
    spec.level = 5;
    spec.difficulty = DungeonDifficulty::Normal;
    spec.team = {{"Nord Squire", 5}, {"Nord Priest", 5}, {"Elf Hunter", 5}, {"Elf Mage", 5}};
    spec.jobs = static_cast<int32_t>(state.range(0));
    spec.battles = 240;
    int64_t battles = 0;
    for (auto _ : state) {
        const SimSummary s = RunSim(spec);
        battles += s.battles;
        benchmark::DoNotOptimize(s.won);
        state.counters["threads"] = s.jobs;
    }
    state.SetItemsProcessed(battles);
}
BENCHMARK(BM_SimRandomDungeonLevel5)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace gh
