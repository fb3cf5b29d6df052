/*
 * Drives the spell manager in a battle of one hero against one foe: casting, flight and landing,
 * cooldowns, buff turns, icons, combat texts and the log. A cast puts an effect in flight and its
 * components run later, so tests wait on the battle clock before reading the landing's results.
 * Recorder components share a log list with the test and pass a number on through the projectile's
 * damage, which makes the running order visible.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "spells/BuffComponent.h"
#include "spells/CombatText.h"
#include "spells/SpellButton.h"
#include "spells/SpellComponent.h"
#include "support/BuffIcons.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::AddBuff;
using test::Entry;
using test::IconOf;
using test::MakeSpell;
using test::MakeUnit;

class Recorder : public SpellComponent {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnSpellCollision(Projectile& p) override {
        log_.push_back(name_);
        // Leaves the count of entries so far on the projectile, so a later component can show that
        // it saw this one's result.
        p.damage = static_cast<int32_t>(log_.size());
    }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Writes down the damage it finds, and so proves that it ran after the spell components on the
// same projectile.
class BuffRecorder : public BuffComponent {
  public:
    explicit BuffRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnSpellCollision(Projectile& p) override {
        log_.push_back("buff saw " + std::to_string(p.damage));
    }

  private:
    std::vector<std::string>& log_;
};

// The battle is already started when the constructor returns. The setup function is static because
// rig is built from its result before the object is complete.
struct Arena {
    Arena() : rig(MakeSetupOf()) { rig.Start(); }
    static BattleSetup MakeSetupOf() {
        BattleSetup s;
        s.heroes[0] = Entry(MakeUnit("Hero", 9, 100, {MakeSpell("Bolt", 3), MakeSpell("Jab", 4)}));
        s.waves.push_back({{Entry(MakeUnit("Foe", 5, 100))}});
        return s;
    }
    BattleUnit& Hero() { return *rig.Battle().Model().leftUnits[0]; }
    BattleUnit& Foe() { return *rig.Battle().Model().rightUnits[0]; }
    test::BattleRig rig;
};

TEST(SpellManager, FreshProjectile) {
    Arena arena;
    auto p = arena.rig.Spells().CreateProjectile(&arena.Hero(), &arena.Foe(),
                                                 arena.Hero().GetUnitData()->spells[0]);
    EXPECT_EQ(p->damage, -1);
    EXPECT_FALSE(p->isCritical);
    EXPECT_FALSE(p->isMiss);
    EXPECT_TRUE(p->optionalId.empty());
    EXPECT_EQ(p->combatTextColor, kWhite);
    // Eight with one unit a side: empty places count too.
    EXPECT_EQ(p->allUnits.size(), 8u);
    EXPECT_EQ(p->spellManager, &arena.rig.Spells());
    EXPECT_EQ(p->buffComponent, nullptr);
}

TEST(SpellManager, LandingRunsComponentsThenBuffsThenCountsOnce) {
    Arena arena;
    std::vector<std::string> log;
    auto spell = std::make_shared<SpellData>(*MakeSpell("Combo"));
    spell->spellComponents = {std::make_shared<Recorder>(log, "first"),
                              std::make_shared<Recorder>(log, "second")};
    spell->buffComponents = {std::make_shared<BuffRecorder>(log)};
    spell->collisionSound = "Sounds/Hit";
    BattleManager& battle = arena.rig.Battle();
    // Five cast against one landing keeps the two counts apart, so the single landing can be read
    // as 1.
    battle.Model().castedProjectiles = 5;
    arena.rig.Spells().CastSpellFromSpellData(&arena.Foe(), &arena.Hero(), spell);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(arena.rig.Spells().EffectsInFlight(), 1u);
    arena.rig.Wait(2.0);
    // The second Recorder finds two entries in the log and sets damage to 2, which the buff
    // component then reads. Three components ran, yet the landing counts once.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "buff saw 2"}));
    EXPECT_EQ(battle.Model().collidedProjectiles, 1);
    EXPECT_EQ(arena.rig.Spells().EffectsInFlight(), 0u);
    EXPECT_EQ(arena.rig.audio.clips, std::vector<std::string>{"Sounds/Hit"});
    EXPECT_EQ(arena.rig.Find("spellAnimation"), nullptr);
}

TEST(SpellManager, EffectsToAGoneCardNeverLand) {
    Arena arena;
    std::vector<std::string> log;
    auto spell = std::make_shared<SpellData>(*MakeSpell("Late"));
    spell->spellComponents = {std::make_shared<Recorder>(log, "landed")};
    arena.rig.Spells().CastSpellFromSpellData(&arena.Foe(), &arena.Hero(), spell);
    // Has to come while the effect is still in flight, which is then dropped without running its
    // components.
    arena.rig.Spells().ForgetCard(&arena.Foe());
    arena.rig.Wait(2.0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(arena.rig.Spells().EffectsInFlight(), 0u);
}

// The order matters: jab falls from 2 to 1 with the cast, and bolt is set to its full 3 after the
// lowering. The other way round bolt would already show 2.
TEST(SpellManager, CastLowersEveryCooldownThenSetsTheCastOne) {
    Arena arena;
    Spell* bolt = arena.Hero().GetSpells()[0];
    Spell* jab = arena.Hero().GetSpells()[1];
    jab->cooldown = 2;
    arena.rig.Spells().CastSpell(&arena.Foe(), &arena.Hero(), bolt);
    EXPECT_EQ(jab->GetCooldown(), 1);
    EXPECT_EQ(bolt->GetCooldown(), 3);
    EXPECT_EQ(test::CardOf(arena.Hero())->GetSpellButton(bolt)->cooldownText->text, "3");
    arena.rig.Spells().CastSpell(&arena.Foe(), &arena.Hero(), nullptr);  // nothing
    EXPECT_EQ(jab->GetCooldown(), 1);
    // Casting from bare spell data leaves bolt's cooldown alone, so it stays at 3.
    arena.rig.Spells().CastSpellFromSpellData(&arena.Foe(), &arena.Hero(), bolt->spellData);
    EXPECT_EQ(bolt->GetCooldown(), 3);
}

// The clock lowers turns only for buffs of the given moment, but clears spent ones of other
// moments too: the EndTurn debuff with 0 turns and the shield with 3 turns but nothing left in it
// both go. The None buff keeps its 1 turn.
TEST(SpellManager, BuffClockTicksOnlyItsMomentAndRemovesSpentOnes) {
    Arena arena;
    BattleUnit& hero = arena.Hero();
    Buff* regen = AddBuff(hero, BuffCategory::Regen, BuffPerformTime::StartTurn, 2);
    Buff* debuff = AddBuff(hero, BuffCategory::StatChange, BuffPerformTime::EndTurn, 0);
    Buff* lasting = AddBuff(hero, BuffCategory::Immune, BuffPerformTime::None, 1);
    Buff* shield = AddBuff(hero, BuffCategory::Barrier, BuffPerformTime::EndTurn, 3, 0);
    arena.rig.Spells().PerformBuffs(hero, BuffPerformTime::StartTurn);
    EXPECT_EQ(regen->GetTurns(), 1);
    EXPECT_EQ(IconOf(hero, *regen)->GetTurnsText()->text, "1");
    EXPECT_EQ(debuff->GetTurns(), 0);  // removed without ticking
    EXPECT_EQ(lasting->GetTurns(), 1);
    EXPECT_EQ(hero.GetUnitData()->buffs, (std::vector<Buff*>{regen, lasting}));
    // A removed buff can still be asked about its state here, though it has left the unit's list
    // and icons.
    EXPECT_TRUE(shield->IsRemoved());
    EXPECT_EQ(IconOf(hero, *shield), nullptr);

    // Dead units perform nothing and lose every buff.
    hero.UpdateHealth(&arena.Foe(), -1000, DamageType::None);
    arena.rig.Spells().PerformBuffs(hero, BuffPerformTime::StartTurn);
    EXPECT_EQ(regen->GetTurns(), 1);
    EXPECT_TRUE(hero.GetUnitData()->buffs.empty());
}

// Only the empty barrier goes here. A buff with 0 turns stays, unlike in PerformBuffs, which
// clears it.
TEST(SpellManager, SpentBarriersGoAtEveryTurnChange) {
    Arena arena;
    Buff* spent = AddBuff(arena.Foe(), BuffCategory::Barrier, BuffPerformTime::EndTurn, 2, 0);
    Buff* holding = AddBuff(arena.Foe(), BuffCategory::Barrier, BuffPerformTime::EndTurn, 2, 10);
    Buff* ranOut = AddBuff(arena.Hero(), BuffCategory::Stun, BuffPerformTime::EndTurn, 0);
    arena.rig.Spells().RemovInvalidBuffs(arena.rig.Battle().GetAllUnits());
    EXPECT_EQ(arena.Foe().GetUnitData()->buffs, std::vector<Buff*>{holding});
    EXPECT_EQ(arena.Hero().GetUnitData()->buffs, std::vector<Buff*>{ranOut});
    EXPECT_TRUE(spent->IsRemoved());
}

// The first container takes four icons and the fifth starts the second. Removing a buff moves the
// later ones up, so the fifth comes back into the first.
TEST(SpellManager, BuffIconsFillTheirContainersInOrder) {
    Arena arena;
    BattleUnit& hero = arena.Hero();
    std::vector<Buff*> buffs;
    for (int i = 0; i < 5; ++i)
        buffs.push_back(AddBuff(hero, BuffCategory::Regen, BuffPerformTime::StartTurn, 3));
    EXPECT_EQ(IconOf(hero, *buffs[3])->GetNode()->Parent(), test::CardOf(hero)->buffsContainer1);
    EXPECT_EQ(IconOf(hero, *buffs[4])->GetNode()->Parent(), test::CardOf(hero)->buffsContainer2);
    buffs[0]->RemoveBuff();
    EXPECT_EQ(IconOf(hero, *buffs[4])->GetNode()->Parent(), test::CardOf(hero)->buffsContainer1);
    buffs[1]->damage = 7;
    // The buff gets its own copy of the data before the cast lifts const, so the new description
    // reaches no other buff.
    buffs[1]->spellData = std::make_shared<SpellData>(*buffs[1]->spellData);
    std::const_pointer_cast<SpellData>(buffs[1]->spellData)->buffDescription =
        "Heals %dmg% for %turns% turns (%dmg%)";
    EXPECT_EQ(buffs[1]->GetFormatedDescription(), "Heals 7 for 3 turns (7)");
}

TEST(SpellManager, CombatTextsAndLogEntries) {
    Arena arena;
    SpellManager& spells = arena.rig.Spells();
    const size_t before = arena.rig.Log().size();
    auto dodge =
        spells.CreateProjectile(&arena.Hero(), &arena.Foe(), arena.Hero().GetUnitData()->spells[0]);
    // A miss shows Dodge and not the damage, which is still -1 here.
    dodge->isMiss = true;
    spells.CreateCombatText(*dodge);
    auto* shown = test::CardOf(arena.Foe())->GetNode()->Find("combatText");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Transform().position, (Vec2{-80, 0}));
    EXPECT_EQ(shown->Get<CombatText>()->GetCombatText(), "Dodge");
    ASSERT_EQ(arena.rig.Log().size(), before + 1);
    const BattleLogRecord& record = arena.rig.Log().back();
    EXPECT_EQ(record.spellName, "Bolt");
    EXPECT_EQ(record.casterName, "Hero");
    EXPECT_EQ(record.targets.at(0).text, "Dodge");
    EXPECT_EQ(record.targets.at(0).targetName, "Foe");
    EXPECT_TRUE(SameColor(record.targets.at(0).textColor, kWhite));

    // A projectile may come without spell data; its log record then has no sprite.
    auto hit = spells.CreateProjectile(&arena.Hero(), &arena.Foe(), nullptr);
    hit->damage = 42;
    hit->isCritical = true;
    hit->combatTextColor = kDamageRed;
    spells.CreateCombatText(*hit);
    EXPECT_EQ(arena.rig.Log().back().targets.at(0).text, "42");
    EXPECT_TRUE(arena.rig.Log().back().targets.at(0).isCritical);
    EXPECT_FALSE(arena.rig.Log().back().spellSprite.has_value());

    spells.CreateCombatText(&arena.Foe(), &arena.Hero(), "Rooted", kWhite, true);
    EXPECT_FALSE(arena.rig.Log().back().targets.at(0).isCritical);
    spells.AddSkipTurnBattleLog(&arena.Hero());
    EXPECT_EQ(arena.rig.Log().back().targets.at(0).text, "Skip");
    EXPECT_EQ(arena.rig.Log().back().targets.at(0).targetName, "Hero");
    EXPECT_EQ(arena.rig.Log().back().turnId, 1);
    // The texts over the foe were made with no time passing between them, so one wait outlasts
    // them all.
    arena.rig.Wait(CombatText::kLifetime + 0.1);
    EXPECT_EQ(test::CardOf(arena.Foe())->GetNode()->Find("combatText"), nullptr);
}

}  // namespace
}  // namespace gh
