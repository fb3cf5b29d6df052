/*
 * Builds spells, unit templates, items and setups in memory, and a running battle scene to try
 * them in. SpellRig feeds a setup to the scene through its config, loads it at once, and then
 * finds units through the live BattleManager. A test usually makes a spell, sends it with Shot or
 * Apply, and reads the result from the unit's data, its buffs or the battle log. Spells asked for
 * by name come from the skills fixtures instead.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "battle/ContentLibrary.h"
#include "items/ItemData.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffKinds.h"
#include "spells/Projectile.h"
#include "spells/SkillLoader.h"
#include "spells/SpellManager.h"
#include "support/BattleEngine.h"

namespace gh::test {

// A spell that makes a buff of the given kind and category.
template <class Kind = GeneralBuff>
std::shared_ptr<SpellData> BuffSpell(std::string name, BuffCategory category, int32_t turns = 2,
                                     int32_t flatDamage = 0) {
    // The position masks keep their defaults, unlike in HitSpell. Apply can still use such a
    // spell, because it calls the components directly.
    auto s = std::make_shared<SpellData>();
    s->spellName = std::move(name);
    s->spellType = SpellType::Buff;
    s->buffCategory = category;
    s->buffPerformTime = BuffPerformTime::StartTurn;
    s->turns = turns;
    s->flatDamage = flatDamage;
    s->buffComponents.push_back(std::make_shared<Kind>());
    return s;
}

inline std::shared_ptr<SpellData> HitSpell(DamageType type,
                                           SpellType spellType = SpellType::Damage) {
    auto s = std::make_shared<SpellData>();
    s->spellName = "Hit";
    s->spellType = spellType;
    s->damageType = type;
    // All four positions may cast and be hit, so a test can use the spell from any slot.
    s->unitLocation = {1, 1, 1, 1};
    s->targetLocation = {1, 1, 1, 1};
    return s;
}

inline std::shared_ptr<UnitDataTemplate> Unit(std::string name, int32_t speed = 5) {
    auto t = std::make_shared<UnitDataTemplate>();
    // Copies the name before the next line moves it away; in the other order assetName would take
    // a moved-from string.
    t->assetName = name;
    t->unitName = std::move(name);
    t->speed = speed;
    t->maxLife = 100;
    auto strike = HitSpell(DamageType::Physical);
    strike->spellName = "Strike";
    t->spells = {strike};
    return t;
}

inline ItemPtr ItemWithSkills(std::vector<std::string> names) {
    auto item = std::make_shared<ItemData>();
    item->itemName = "Charm";
    item->itemSkills = std::move(names);
    return item;
}

inline BattleUnitSetup At(UnitTemplatePtr t, std::vector<ItemPtr> items = {}) {
    BattleUnitSetup e;
    e.unitTemplate = std::move(t);
    e.items = std::move(items);
    return e;
}

// A battle scene on a virtual clock whose rules' draws the test scripts. Heroes A and B
// (slots 0 and 1) against enemies X (front) and Y unless the test says otherwise; every
// number of the cards may be set by hand before acting.
class SpellRig {
  public:
    // The lambda looks spells up in content_ only when a skill asks for one. It captures this, so
    // the rig must stay where it was built.
    explicit SpellRig(BattleSetup setup = Standard())
        : resources_(std::string(GRIMHOLLOW_FIXTURES) + "/skills"),
          content_(resources_),
          skills_(resources_, [this](const std::string& n) { return content_.GetSpell(n); }) {
        engine = MakeEngine(random, cosmetic, audio, resources_);
        BattleSceneConfig config;
        config.skills = &skills_;
        config.fullUnitsControll = true;
        // The order matters: the setup hook has to be in the config before the scene is
        // registered, and the scene registered before it is loaded by name.
        StartFrom(config, std::move(setup));
        RegisterBattleScene(*engine, config);
        engine->LoadScene(kBattleSceneName);
    }

    // Speeds fall from 9 for A to 6 for Y, so no two units tie.
    static BattleSetup Standard() {
        BattleSetup s;
        s.heroes[0] = At(Unit("A", 9));
        s.heroes[1] = At(Unit("B", 8));
        s.waves.push_back({{At(Unit("X", 7)), At(Unit("Y", 6))}});
        return s;
    }

    // Looked up anew on each call instead of being kept, so it needs the battle scene to be
    // loaded.
    BattleManager& Battle() const {
        return *engine->FindObject("BattleManager")->Get<BattleManager>();
    }
    SpellManager& Spells() const { return Battle().Model().Spells(); }
    const std::vector<BattleLogRecord>& Log() const { return Battle().Model().log; }
    // The index is checked: at() throws for a slot past the end.
    BattleUnit& Hero(size_t slot) const { return *Battle().Model().leftUnits.at(slot); }
    BattleUnit& Enemy(size_t index) const { return *Battle().Model().rightUnits.at(index); }
    UnitData& Data(BattleUnit& card) const { return *card.GetUnitData(); }
    SkillLibrary& Skills() { return skills_; }

    // Damage is written after creation, so the caller's number, or -1 when none is given, replaces
    // whatever CreateProjectile set.
    ProjectilePtr Shot(BattleUnit& caster, BattleUnit& target, SpellDataPtr spell,
                       int32_t damage = -1) {
        ProjectilePtr p = Spells().CreateProjectile(&caster, &target, std::move(spell));
        p->damage = damage;
        return p;
    }
    // Runs a spell's buff components on a landing from caster to target.
    Buff* Apply(BattleUnit& caster, BattleUnit& target, const SpellDataPtr& spell) {
        // Skips the flight: each component gets the collision directly. The buff is then searched
        // by spell name, so the result is null when none was added, and the earlier one if the
        // target already had a buff of that name.
        ProjectilePtr p = Shot(caster, target, spell);
        for (const auto& c : spell->buffComponents)
            c->OnSpellCollision(*p);
        return FindBuff(target, spell->spellName);
    }
    static Buff* FindBuff(BattleUnit& card, const std::string& spellName) {
        for (Buff* b : card.GetUnitData()->buffs) {
            if (b->GetSpellData()->spellName == spellName)
                return b;
        }
        return nullptr;
    }
    // The free and projectile texts shown over a card since the start, in order.
    std::vector<std::string> TextsOver(const BattleUnit& card) const {
        // Units are matched by display name, so two with the same name would have their texts
        // mixed.
        std::vector<std::string> out;
        for (const auto& record : Log()) {
            for (const auto& t : record.targets) {
                if (t.targetName == card.DisplayName())
                    out.push_back(t.text);
            }
        }
        return out;
    }

    ScriptedRandom random;
    // A fixed seed of its own keeps cosmetic draws repeatable and stops them from using up the
    // scripted ones.
    SeededRandom cosmetic{8};
    SilentAudio audio;

  private:
    // These three are built in this order, each from the ones before it.
    Resources resources_;
    ContentLibrary content_;
    SkillLibrary skills_;

  public:
    // Declared last so that it is destroyed first: it was given raw pointers to the draws, the
    // audio and the resources, and its scene config points at skills_.
    std::unique_ptr<Engine> engine;
};

}  // namespace gh::test
