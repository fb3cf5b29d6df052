/*
 * Times a whole battle, from scene load through 100 skipped turns. The unit setup is built once
 * and handed to the scene by the chooseDungeon hook; the manager is then driven in two alternating
 * steps, frames until it awaits a command and one pass for the selected unit. Engine, services and
 * random sources are built anew in each iteration, so loading is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace gh {
namespace {

// All three spell entries point at one SpellData, so a change made through one of them shows in
// the others.
UnitTemplatePtr Unit(const std::string& name, int32_t speed) {
    auto spell = std::make_shared<SpellData>();
    spell->spellName = name + " Strike";
    spell->unitLocation = {1, 1, 1, 1};
    spell->targetLocation = {1, 1, 1, 1};
    spell->cooldown = 2;
    auto t = std::make_shared<UnitDataTemplate>();
    t->unitName = name;
    t->speed = speed;
    t->maxLife = 120;
    t->spells = {spell, spell, spell};
    return t;
}

BattleSetup FourOnFour() {
    BattleSetup s;
    for (int i = 0; i < 4; ++i) {
        BattleUnitSetup hero;
        // Hero speeds run from 4 to 7 and enemy speeds from 3 to 6, so the two sides overlap
        // without being equal.
        hero.unitTemplate = Unit("Hero " + std::to_string(i), 4 + i);
        hero.level = 5;
        s.heroes[static_cast<size_t>(i)] = hero;
    }
    for (int w = 0; w < 3; ++w) {
        BattleWave wave;
        for (int i = 0; i < 4; ++i) {
            BattleUnitSetup enemy;
            enemy.unitTemplate = Unit("Enemy " + std::to_string(i), 3 + i);
            enemy.level = 5;
            wave.units.push_back(enemy);
        }
        s.waves.push_back(wave);
    }
    return s;
}

// A battle set up on a virtual clock, then 100 turns in which every unit passes.
void BM_BattleSetupAndHundredPasses(benchmark::State& state) {
    const BattleSetup setup = FourOnFour();
    for (auto _ : state) {
        // Fixed seeds start each iteration from the same random sequence, which keeps iterations
        // comparable.
        SeededRandom random(1);
        SeededRandom cosmetic(2);
        SilentAudio audio;
        Services services;
        services.random = &random;
        services.cosmetic = &cosmetic;
        services.audio = &audio;
        Engine engine(services);
        BattleSceneConfig config;
        config.fullUnitsControll = true;
        // The lambda returns a copy of the setup, but the copies still share the unit templates
        // through their pointers.
        config.hooks.chooseDungeon = [&](BattleModel&) { return setup; };
        RegisterBattleScene(engine, config);
        engine.LoadScene(kBattleSceneName);
        auto* battle = engine.FindObject("BattleManager")->Get<BattleManager>();
        while (!battle->AwaitingCommand())
            engine.Frame(Engine::kFrameStep);
        for (int turn = 0; turn < 100; ++turn) {
            if (!battle->Execute(BattleCommand::Skip(battle->GetSelectedUnit()))) {
                // SkipWithError does not leave the loop by itself, so the return is needed.
                state.SkipWithError("a pass was refused");
                return;
            }
            while (!battle->AwaitingCommand())
                engine.Frame(Engine::kFrameStep);
        }
        benchmark::DoNotOptimize(battle->GetCurrentTurn());
    }
}
BENCHMARK(BM_BattleSetupAndHundredPasses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
