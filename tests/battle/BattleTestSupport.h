/*
 * Builders and a scene rig shared by the battle tests. NewSpell, MakeSpell, MakeUnit and Entry
 * make the parts of a BattleSetup with working defaults, so a test names just the values it cares
 * about. BattleRig takes the finished setup, registers the battle scene with an engine of its own
 * and, after Start, lets the test give commands and move the clock by hand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "battle/BattleWidgets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"
#include "support/BattleEngine.h"

namespace gh::test {

// A spell a test may still change: any position, any target, one projectile.
inline std::shared_ptr<SpellData> NewSpell(std::string name, TargetType type = TargetType::Single,
                                           int32_t projectiles = 1) {
    auto s = std::make_shared<SpellData>();
    s->spellName = std::move(name);
    s->unitLocation = {1, 1, 1, 1};
    s->targetLocation = {1, 1, 1, 1};
    s->projectilesCount = projectiles;
    s->targetType = type;
    return s;
}

// For spells that are finished when made; a test that must go on changing one uses NewSpell. Mind
// the arguments: the projectile count comes before the target type here and after it in NewSpell.
inline SpellDataPtr MakeSpell(std::string name, int32_t cooldown = 0, int32_t projectiles = 1,
                              TargetType type = TargetType::Single) {
    auto s = NewSpell(std::move(name), type, projectiles);
    s->cooldown = cooldown;
    return s;
}

inline UnitTemplatePtr MakeUnit(std::string name, int32_t speed, int32_t life = 50,
                                std::vector<SpellDataPtr> spells = {}, bool doubleSize = false) {
    auto t = std::make_shared<UnitDataTemplate>();
    // Copied before the next line moves name away; the other way round the asset name would be
    // left without the text.
    t->assetName = name;
    t->unitName = std::move(name);
    t->speed = speed;
    t->maxLife = life;
    t->isDoubleSize = doubleSize;
    // A unit without listed spells gets a plain Strike, so that it has something to cast.
    t->spells = spells.empty() ? std::vector<SpellDataPtr>{MakeSpell("Strike")} : spells;
    return t;
}

inline BattleUnitSetup Entry(UnitTemplatePtr t, int32_t level = 1, bool boss = false) {
    BattleUnitSetup e;
    e.unitTemplate = std::move(t);
    e.level = level;
    e.isBoss = boss;
    return e;
}

// A buff put on a unit by hand, as the buff components will.
inline Buff* AddBuff(BattleUnit& owner, BuffCategory category, BuffPerformTime time, int32_t turns,
                     int32_t amount = 0) {
    auto spell = std::make_shared<SpellData>();
    spell->spellName = EnumName(category);
    spell->buffCategory = category;
    spell->buffPerformTime = time;
    // The unit data holds the buff, and the returned pointer refers to it there. The card must not
    // be empty, because an empty card has no unit data.
    Buff* buff = &owner.GetUnitData()->AddBuff();
    buff->ownerCard = &owner;
    buff->casterCard = &owner;
    buff->spellData = spell;
    buff->turns = turns;
    buff->damage = amount;
    return buff;
}

// A battle scene on a virtual clock, started from a setup made in the test.
class BattleRig {
  public:
    // Prepares the engine and registers the scene but does not load it. Start does that, and
    // Battle and the helpers built on it have nothing to find before then.
    explicit BattleRig(BattleSetup battleSetup, BattleHooks hooks = {}, bool fullControl = true)
        : resources_(std::string(GRIMHOLLOW_FIXTURES) + "/battle") {
        engine = MakeEngine(random, cosmetic, audio, resources_);
        BattleSceneConfig config;
        config.hooks = std::move(hooks);
        config.fullUnitsControll = fullControl;
        StartFrom(config, std::move(battleSetup));
        RegisterBattleScene(*engine, config);
    }

    BattleManager& Start() {
        engine->LoadScene(kBattleSceneName);
        return Battle();
    }

    // Looked up on every call and not stored, so it gives the manager of the scene that is loaded
    // at the time.
    BattleManager& Battle() const {
        return *engine->FindObject("BattleManager")->Get<BattleManager>();
    }
    SpellManager& Spells() const { return Battle().Model().Spells(); }
    const std::vector<BattleLogRecord>& Log() const { return Battle().Model().log; }
    Node* Find(const char* name) const { return engine->FindObject(name); }

    void Wait(double seconds) { engine->Advance(seconds); }
    // Past the wave title, to the first unit's command.
    void PastTitle() { Wait(BattleManager::kStageTitleSeconds + 0.05); }
    // Passes for whoever acts and lets the turn change run to the next command.
    bool Pass() {
        BattleManager& b = Battle();
        // A refused command returns false at once and no time passes, so the battle is left where
        // it was.
        if (!b.Execute(BattleCommand::Skip(b.GetSelectedUnit())))
            return false;
        Wait(1.0);
        return true;
    }
    std::vector<std::string> Names(const std::vector<BattleUnit*>& cards) const {
        std::vector<std::string> out;
        for (auto* c : cards)
            out.push_back(c->DisplayName());
        return out;
    }

    Resources resources_;
    // Fixed seeds make a run repeatable. The engine gets two separate generators, so draws from
    // one do not shift the other.
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    SilentAudio audio;
    // Declared last and so destroyed first, while the generators, audio and resources it was made
    // with still exist.
    std::unique_ptr<Engine> engine;
};

}  // namespace gh::test
