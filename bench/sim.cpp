#include <benchmark/benchmark.h>

#include <thread>

#include "sim/SimRunner.h"

namespace gh {
namespace {

// Four level-5 first-tier heroes against a random level-5 Normal dungeon, as
// `grimhollow-tools sim` fights them; the argument is the number of threads (0: every core).
// The scaling asked of it: at J threads, at least 0.8 x J times the one-thread rate.
void BM_SimRandomDungeonLevel5(benchmark::State& state) {
    SimRequest request;
    request.assets = GRIMHOLLOW_ASSETS;
    request.dungeon = true;
    request.level = 5;
    request.difficulty = DungeonDifficulty::Normal;
    request.team = {{"Nord Squire", 5}, {"Nord Priest", 5}, {"Elf Hunter", 5}, {"Elf Mage", 5}};
    request.jobs = static_cast<int32_t>(state.range(0));
    request.battles = 240;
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

}  // namespace
}  // namespace gh
