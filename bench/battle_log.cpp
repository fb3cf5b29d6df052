/*
 * Measures two costs of reporting a battle: rebuilding the log popup from stored records, and
 * feeding combat texts to the statistics. Both attach a behaviour to a bare node and call it
 * directly, with no engine, scene or frames. The log behaviour reads the records through a pointer
 * to a vector that the benchmark owns.
 */
#include <benchmark/benchmark.h>

#include "battle/BattleLogManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/ui/BattlePopups.h"
#include "platform/Node.h"

namespace gh {
namespace {

// A long battle's log: `records` actions of four targets each, one in ten with nine.
void FillLog(std::vector<BattleLogRecord>& log, int records) {
    log.clear();
    for (int i = 0; i < records; ++i) {
        BattleLogRecord r;
        r.turnId = i + 1;
        r.casterSprite = "Portraits/Nord Paladin";
        r.spellSprite = "Spells/Slash";
        // Records 0, 10, 20 and so on get nine targets: 50 records give 5 * 9 + 45 * 4 = 225
        // target lines.
        const int targets = i % 10 == 0 ? 9 : 4;
        for (int t = 0; t < targets; ++t) {
            BattleLogTarget line;
            line.targetSprite = "Portraits/Wolf";
            line.text = std::to_string(10 + t);
            line.textColor = kDamageRed;
            line.isCritical = t == 0;
            r.targets.push_back(line);
        }
        log.push_back(r);
    }
}

// Opening the log popup rebuilds every entry from the records.
void BM_OpenBattleLog(benchmark::State& state) {
    Node canvas{"Canvas"};
    auto* log = canvas.AddBehaviour<BattleLogManager>();
    BuildBattleLogPopup(canvas, *log);
    std::vector<BattleLogRecord> records;
    FillLog(records, static_cast<int>(state.range(0)));
    // The vector is filled first and outlives the timed loop, so the pointer stays valid.
    log->records = &records;
    for (auto _ : state) {
        log->DisplayBattleLogPopup();
        benchmark::DoNotOptimize(log->battleLogContent->ChildCount());
    }
    // Throughput counts records, not their target lines.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenBattleLog)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

// Every shown number passes through the statistics.
void BM_CountCombatText(benchmark::State& state) {
    Node root{"root"};
    auto* stats = root.AddBehaviour<BattleStatsManager>();
    for (auto _ : state) {
        // One numeric text and one word, both without units.
        stats->UpdateStats(nullptr, nullptr, "1234", kDamageRed);
        stats->UpdateStats(nullptr, nullptr, "Rooted", kWhite);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_CountCombatText);

}  // namespace
}  // namespace gh
