/*
 * Times the routine scheduler by itself, with routines that do nothing but wait and count;
 * creating and stopping them is kept out of the measurement.
 */
#include <benchmark/benchmark.h>

#include "platform/Routine.h"

namespace gh {
namespace {

// Never finishes by itself, so StopAll has to end it, and the counter it refers to must outlive
// the runner.
Routine Ticker(int64_t& resumes) {
    for (;;) {
        co_await Wait(0.0);
        ++resumes;
    }
}

// 100 000 resumptions: 1000 routines, each resumed on 100 frames.
void BM_100000RoutineResumptions(benchmark::State& state) {
    int64_t resumes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RoutineRunner runner;
        for (int i = 0; i < 1000; ++i)
            runner.Start(Ticker(resumes));
        state.ResumeTiming();
        for (int frame = 1; frame <= 100; ++frame)
            runner.Tick(frame / 60.0);
        state.PauseTiming();
        runner.StopAll();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_100000RoutineResumptions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
