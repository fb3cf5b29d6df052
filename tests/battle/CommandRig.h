/*
 * Wires a battle scene to fixture resources, silent audio and two separate random sources, so
 * scripting the rules' draws leaves the cosmetic source alone. The constructor registers the scene
 * without loading it; a test must call Start or StartPastTitle before Battle, Log, Hero or Enemy
 * has a BattleManager to look into. After that, Wait moves the clock forward. LandingRecorder goes
 * into a spell's components and reports the target of each collision.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/UnitBattleInfo.h"
#include "spells/Projectile.h"
#include "spells/SpellComponent.h"
#include "support/BattleEngine.h"

namespace gh::test {

// The rules' draws: seeded until a test scripts them.
class SwitchRandom final : public RandomSource {
  public:
    int32_t Range(int32_t a, int32_t b) override { return Source().Range(a, b); }
    float RangeFloat(float a, float b) override { return Source().RangeFloat(a, b); }
    // Sums both sources, so counts taken before and after a switch can still be compared.
    uint64_t DrawCount() const override { return seeded.DrawCount() + scripted.DrawCount(); }
    // Adds to the draws already queued and leaves scripted mode on; a test that wants seeded draws
    // again has to clear useScripted itself.
    void Script(std::initializer_list<int32_t> draws) {
        for (int32_t d : draws)
            scripted.Push(d);
        useScripted = true;
    }
    RandomSource& Source() { return useScripted ? static_cast<RandomSource&>(scripted) : seeded; }

    SeededRandom seeded{11};
    ScriptedRandom scripted;
    bool useScripted = false;
};

// A component that only notes where each landing went.
struct LandingRecorder : SpellComponent {
    explicit LandingRecorder(std::vector<BattleUnit*>* out) : landings(out) {}
    void OnSpellCollision(Projectile& projectile) override {
        landings->push_back(projectile.targetCard);
    }
    std::vector<BattleUnit*>* landings;
};

struct RigOptions {
    bool fullUnitsControll = false;
    bool autoBattle = false;
};

// A battle scene on a virtual clock whose draws a test may script.
class CommandRig {
  public:
    explicit CommandRig(BattleSetup battleSetup, RigOptions options = {})
        : resources_(std::string(GRIMHOLLOW_FIXTURES) + "/battle") {
        engine = MakeEngine(random, cosmetic, audio, resources_);
        BattleSceneConfig config;
        config.fullUnitsControll = options.fullUnitsControll;
        config.autoBattle = options.autoBattle;
        StartFrom(config, std::move(battleSetup));
        RegisterBattleScene(*engine, config);
    }

    BattleManager& Start() {
        engine->LoadScene(kBattleSceneName);
        return Battle();
    }
    BattleManager& StartPastTitle() {
        Start();
        Wait(BattleManager::kStageTitleSeconds + 0.05);
        return Battle();
    }
    BattleManager& Battle() const {
        return *engine->FindObject("BattleManager")->Get<BattleManager>();
    }
    const std::vector<BattleLogRecord>& Log() const { return Battle().Model().log; }
    BattleUnit* Hero(int slot) const {
        // The slot is an index into leftUnits, not a position, and at() throws when it is out of
        // range.
        return Battle().Model().leftUnits.at(static_cast<size_t>(slot));
    }
    // The enemy card standing at a position.
    BattleUnit* Enemy(int position) const {
        // A double-size card holds two positions and is found under either one.
        for (BattleUnit* c : Battle().Model().rightUnits) {
            for (int32_t p : c->GetPositions()) {
                if (p == position)
                    return c;
            }
        }
        return nullptr;
    }
    void Wait(double seconds) { engine->Advance(seconds); }

    Resources resources_;
    SwitchRandom random;
    SeededRandom cosmetic{8};
    SilentAudio audio;
    // Declared last, so it is destroyed before the resources, random sources and audio it was
    // built with.
    std::unique_ptr<Engine> engine;
};

inline BattleUnitSetup EmptySlot() {
    return {};
}

}  // namespace gh::test
