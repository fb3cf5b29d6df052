#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "battle/ContentLibrary.h"
#include "battle/UnitCard.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "spells/Buff.h"
#include "spells/SkillLoader.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"

namespace gh {
namespace {

// A battle in the game's content at its busiest: eight units, twelve buffs, a target preview
// and combat texts kept in flight (a new one over every unit each half second).
struct BusyBattle {
    BusyBattle()
        : resources(GRIMHOLLOW_ASSETS),
          library(resources),
          skills(resources, [this](const std::string& n) { return library.GetSpell(n); }) {
        Services services;
        services.random = &random;
        services.cosmetic = &cosmetic;
        services.audio = &audio;
        services.resources = &resources;
        engine = std::make_unique<Engine>(services);
        BattleSceneConfig config;
        config.skills = &skills;
        config.fullUnitsControll = true;  // nobody acts on their own: the screen holds still
        config.hooks.chooseDungeon = [this](BattleModel&) {
            BattleSetup s;
            s.heroes = {Unit("Elf Hunter"), Unit("Dwarf Warrior"), Unit("Nord Priest"),
                        Unit("Elf Mage")};
            s.waves.push_back({{Unit("Necromancer"), Unit("Skeleton Archer"),
                                Unit("Skeleton Warrior"), Unit("Shade")}});
            s.backgroundImage = "Backgrounds/Forgotten Crypt";
            return s;
        };
        RegisterBattleScene(*engine, config);
        engine->LoadScene(kBattleSceneName);
        engine->Advance(BattleManager::kStageTitleSeconds + 0.1);
        AddBuffs(12);
        BattleManager& b = Battle();
        b.SpellClick(b.GetSelectedUnit()->GetSpells()[0]);
        engine->QueueInput(InputEvent::KeyPress("Tab"));
        engine->Frame(Engine::kFrameStep);
    }

    BattleUnitSetup Unit(const char* name) {
        BattleUnitSetup u;
        u.unitTemplate = library.GetUnitTemplate(name);
        u.level = 8;
        return u;
    }
    BattleManager& Battle() const {
        return *engine->FindObject("BattleManager")->Get<BattleManager>();
    }
    void AddBuffs(int total) {
        const char* spells[] = {"Arcane Barrier", "Battle Cry", "Bear Roar", "Berserk"};
        const auto& units = Battle().GetAllUnits();
        for (int i = 0; i < total; ++i) {
            BattleUnit* card = units[static_cast<size_t>(i) % units.size()];
            Buff& buff = card->GetUnitData()->AddBuff();
            buff.spellData = library.GetSpell(spells[i % 4]);
            buff.ownerCard = card;
            buff.casterCard = card;
            buff.turns = 2;
            Battle().CardOf(card)->SyncBuffIcons();
        }
    }
    // Every 30 frames a fresh text over each unit, every fourth one critical.
    void Step(int frame) {
        if (frame % 30 == 0) {
            BattleManager& b = Battle();
            int n = 0;
            for (BattleUnit* card : b.GetAllUnits()) {
                b.Model().Spells().CreateCombatText(card, b.GetSelectedUnit(),
                                                    std::to_string(frame), Color::Rgb(210, 42, 56),
                                                    ++n % 4 == 0);
            }
        }
        engine->Frame(Engine::kFrameStep);
    }

    Resources resources;
    ContentLibrary library;
    SkillLibrary skills;
    SeededRandom random{5};
    SeededRandom cosmetic{6};
    SilentAudio audio;
    std::unique_ptr<Engine> engine;
};

size_t CountNodes(const Node& n) {
    size_t total = 1;
    for (const auto& c : n.Children())
        total += CountNodes(*c);
    return total;
}

// One frame as the window runs it: routines, behaviours and layout, then the software render.
// Arguments: the painter's plain-copy and prepared-copy paths on (1) or off (0), and repainting
// only what changed (1) or the whole frame (0), for comparison.
void BM_BattleScreenFrame(benchmark::State& state) {
    BusyBattle battle;
    FontLibrary fonts;
    SoftwareRenderer renderer(&battle.resources, fonts);
    if (!renderer.Ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Painter().SetFastPaths(state.range(0) != 0);
    renderer.SetPartialRepaint(state.range(1) != 0);
    int frame = 0;
    double repainted = 0;
    const double whole = static_cast<double>(renderer.Surface()->w * renderer.Surface()->h);
    for (auto _ : state) {
        battle.Step(frame++);
        renderer.Render(battle.engine->CurrentScene()->Root());
        benchmark::ClobberMemory();
        for (const SDL_Rect& r : renderer.Repainted())
            repainted += static_cast<double>(r.w) * static_cast<double>(r.h) / whole;
    }
    state.counters["nodes"] =
        static_cast<double>(CountNodes(battle.engine->CurrentScene()->Root()));
    state.counters["repainted"] = repainted / std::max(1, frame);
    state.counters["layer"] = static_cast<double>(renderer.LayerCalls());
}
BENCHMARK(BM_BattleScreenFrame)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The same frames without drawing: what the battle's own logic and layout cost.
void BM_BattleScreenUpdateOnly(benchmark::State& state) {
    BusyBattle battle;
    int frame = 0;
    for (auto _ : state)
        battle.Step(frame++);
}
BENCHMARK(BM_BattleScreenUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
