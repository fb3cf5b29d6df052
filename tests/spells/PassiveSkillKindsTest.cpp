/*
 * Pins down how passive skills change damage, answer hits, act at battle moments and show their
 * icons. Most tests make a skill from its kind name with GivePassive, then either call a hook
 * directly or land a hit and read life, buffs, shown texts or flights. Random draws are pushed
 * beforehand in the order the battle will take them, nested answers included. Where a test ends by
 * checking that no draw remains, a roll that was expected but not made is noticed too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/BattleTestSupport.h"
#include "battle/UnitBattleInfo.h"
#include "platform/Widgets.h"
#include "spells/PassiveSkillObject.h"
#include "spells/SkillKindsTestSupport.h"
#include "spells/SpellInfoPopup.h"
#include "spells/SpellTestSupport.h"
#include "spells/components/SpellComponentKinds.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::GivePassive;
using test::SpellOf;
using test::SpellRig;

// Heroes A (position 0) and B (1) against X (3, the front) and Y (2); every dodge and
// critical roll of a hit is scripted, and nobody dodges or strikes critically unless told.
struct PassiveKinds : ::testing::Test {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    BattleUnit& b = rig.Hero(1);
    BattleUnit& x = rig.Enemy(0);
    BattleUnit& y = rig.Enemy(1);

    void SetUp() override {
        // Each card starts at 100 life. With damage 10, no armour and a 100 percent spell a plain
        // hit takes exactly 10, so a life total tells how many hits landed.
        for (BattleUnit* card : {&a, &b, &x, &y}) {
            rig.Data(*card).damage = 10;
            rig.Data(*card).armor = 0;
            rig.Data(*card).critChance = 0;
            rig.Data(*card).dodge = 0;
        }
    }
    static SpellDataPtr Strike(DamageType type = DamageType::None) {
        auto s = SpellOf<DamageSpell>(SpellType::Damage, type);
        s->spellDamagePercentage = 100;
        return s;
    }
    // One hit of a damage spell, as a landing runs it; draws: dodge, then critical.
    void Hit(BattleUnit& caster, BattleUnit& target, SpellDataPtr spell = Strike()) {
        // Runs the component directly, with no flight, so the outcome can be read as soon as Hit
        // returns. The draws it needs must be pushed before the call.
        ProjectilePtr p = rig.Shot(caster, target, std::move(spell));
        p->spellData->spellComponents[0]->OnSpellCollision(*p);
    }
    int32_t Life(BattleUnit& card) { return rig.Data(card).currentLife; }
};

TEST_F(PassiveKinds, DamageChanges) {
    auto spell = Strike();
    // The value is a percentage: 10 plus 50 percent gives 15.
    PassiveSkill& fresh = GivePassive(a, "MoreDamageForNoDebuffs", 50);
    EXPECT_EQ(fresh.UpdateDamageForCaster(10, &a, &x, *spell), 15);
    test::AddBuff(a, BuffCategory::Regen, BuffPerformTime::EndTurn, 2);  // a buff is no debuff
    EXPECT_EQ(fresh.UpdateDamageForCaster(10, &a, &x, *spell), 15);
    test::AddDebuff(a, BuffCategory::Dot);
    EXPECT_EQ(fresh.UpdateDamageForCaster(10, &a, &x, *spell), 10);

    PassiveSkill& front = GivePassive(x, "ReducedDamageInFirstPos", 50);
    ASSERT_EQ(x.GetSinglePosition(), 3);
    EXPECT_EQ(front.UpdateDamageForTarget(10, &a, &x, *spell), 5);
    // The position is read when the hook runs, not when the skill is given: after the swap x is no
    // longer in front and the same skill object stops halving the 10.
    rig.Battle().Model().ExchangePlaces(&x, &y);
    EXPECT_EQ(front.UpdateDamageForTarget(10, &a, &x, *spell), 10);

    auto immune = MakePassiveSkillKind("ImmuneToDebuffs");
    ASSERT_NE(immune, nullptr);
    EXPECT_EQ(immune->UpdateDamageForTarget(10, &a, &x, *spell), 10);
}

// CounterAttack answers a hit that got past the dodge check, CounterattackOnDodge one that was
// dodged. An answer takes the caster from 100 to 90.
TEST_F(PassiveKinds, CounterattacksAnswerAFailedOrAPassedDodgeCheck) {
    struct Case {
        const char* kind;
        int32_t dodge;
        bool answers;
    };
    for (const Case& c : {Case{"CounterAttack", 0, true},
                          {"CounterAttack", 100, false},
                          {"CounterattackOnDodge", 0, false},
                          {"CounterattackOnDodge", 100, true}}) {
        // A rig per case, because the cases take different numbers of draws and leftovers would
        // shift the rolls of the next one.
        SpellRig r;
        BattleUnit& caster = r.Hero(0);
        BattleUnit& holder = r.Enemy(0);
        r.Data(caster).armor = 0;
        r.Data(holder).damage = 10;
        r.Data(holder).critChance = 0;
        r.Data(holder).dodge = c.dodge;
        GivePassive(holder, c.kind, 0, Strike());
        // With dodge 0 the draw of 50 does not dodge, with dodge 100 it does. A dodged hit rolls
        // no critical, so the answer then takes its rolls from the second draw on and one draw
        // stays unused.
        for (int32_t draw : {50, 99, 0, 99})  // the hit's dodge and critical, the answer's
            r.random.Push(draw);
        ProjectilePtr p = r.Shot(caster, holder, Strike());
        p->spellData->spellComponents[0]->OnSpellCollision(*p);
        EXPECT_EQ(r.Data(caster).currentLife, c.answers ? 90 : 100) << c.kind << " " << c.dodge;
    }
}

// Each strike sets off the other side's counterattack from inside its own landing, so without a
// busy state on the answering skill the two would recurse until the draws ran out.
TEST_F(PassiveKinds, TwoCounterattackersStopAfterOneExchangeEvenAtNoDamage) {
    for (const char* kind : {"CounterAttack", "CounterattackOnDodge"}) {
        SpellRig r;
        BattleUnit& first = r.Hero(0);
        BattleUnit& second = r.Enemy(0);
        const bool dodging = std::string(kind) == "CounterattackOnDodge";
        for (BattleUnit* card : {&first, &second}) {
            // At 0 damage nobody dies and no life changes, so neither can be what ends the
            // exchange.
            r.Data(*card).damage = 0;
            r.Data(*card).dodge = dodging ? 100 : 0;
            GivePassive(*card, kind, 0, Strike());
        }
        // Three strikes need at most six draws; the spare ones let a longer exchange show up as
        // extra texts instead of an empty script.
        for (int i = 0; i < 20; ++i)
            r.random.Push(dodging ? 0 : 99);
        ProjectilePtr p = r.Shot(first, second, Strike());
        p->spellData->spellComponents[0]->OnSpellCollision(*p);
        // The hit, its answer and the answer to that; then the first answerer is still busy.
        const std::string shown = dodging ? "Dodge" : "0";
        // Texts appear over the unit struck: second is struck by the opening hit and by first's
        // answer, first by second's answer, hence two and one.
        EXPECT_EQ(r.TextsOver(second).size() + r.TextsOver(first).size(), 3u) << kind;
        EXPECT_EQ(r.TextsOver(second), std::vector<std::string>(2, shown)) << kind;
        EXPECT_EQ(r.TextsOver(first), std::vector<std::string>(1, shown)) << kind;
    }
}

TEST_F(PassiveKinds, ACounterattackerStrikesAnAllyThatHealsItButNotItself) {
    GivePassive(b, "CounterAttack", 0, Strike());
    auto heal = SpellOf<HealSpell>(SpellType::Heal);
    heal->spellDamagePercentage = 100;
    rig.Data(b).currentLife = 50;
    // The answer is resolved inside the heal, after its dodge check and before its critical roll,
    // which is why its two draws sit between the heal's own.
    for (int32_t draw : {50, 50, 99, 99})  // heal: dodge; answer: dodge, critical; heal: critical
        rig.random.Push(draw);
    ProjectilePtr p = rig.Shot(a, b, heal);
    heal->spellComponents[0]->OnSpellCollision(*p);
    EXPECT_EQ(Life(a), 90);
    EXPECT_EQ(Life(b), 60);

    // Two draws cover the heal alone. Had b answered itself, more draws would be needed and its
    // life would not reach 70.
    rig.random.Push(50);
    rig.random.Push(99);
    ProjectilePtr self = rig.Shot(b, b, heal);
    heal->spellComponents[0]->OnSpellCollision(*self);
    EXPECT_EQ(Life(b), 70);
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

TEST_F(PassiveKinds, AttackRootedOnDamageStrikesEachRootedEnemyOncePerTurn) {
    GivePassive(a, "AttackRootedOnDamage", 0, Strike());
    test::AddBuff(x, BuffCategory::Root, BuffPerformTime::EndTurn, 5);
    // Rooted units roll no dodge: each hit draws its critical, the holder's attack too.
    for (int i = 0; i < 9; ++i)
        rig.random.Push(99);
    // Of the nine draws these hits take three and the single answer a fourth; a's own hit takes
    // one, the hit on y two, and the hit after the turn change two with its answer.
    for (int i = 0; i < 3; ++i)
        Hit(b, x);
    EXPECT_EQ(Life(x), 100 - 3 * 10 - 10);
    Hit(a, x);  // the holder's own hits set nothing off
    EXPECT_EQ(Life(x), 50);
    Hit(b, y, Strike());  // y is not rooted: a dodge draw too
    // Moves the turn counter by hand, which frees the skill to strike again while the root on x
    // stays in place. Life goes from 50 to 30: b's hit and a's answer.
    ++rig.Battle().Model().currentTurn;
    Hit(b, x);
    EXPECT_EQ(Life(x), 30);
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

TEST_F(PassiveKinds, CriticalHitsOnAlliesAndFireHitsOnEnemiesAreAnswered) {
    auto heal = SpellOf<HealSpell>(SpellType::Heal);
    heal->spellDamagePercentage = 100;
    heal->canDodge = false;
    GivePassive(a, "CastSpellOnFriendlyWhenGotCrit", 0, heal);
    auto burn = test::BuffSpell<DotBuff>("Burning", BuffCategory::Burn, 2, 3);
    burn->buffType = BuffType::Debuff;
    GivePassive(a, "DebuffOnDamage", 0, burn);
    rig.Data(x).critChance = 100;
    rig.Data(x).critDamage = 0;
    rig.random.Push(50);  // dodge of the critical hit on b
    rig.random.Push(0);   // its critical
    rig.random.Push(99);  // the heal's critical
    Hit(x, b);
    EXPECT_EQ(Life(b), 100);  // 10 taken, 10 healed at once

    rig.random.Push(50);
    rig.random.Push(0);
    Hit(x, a);  // not on another ally
    EXPECT_EQ(Life(a), 90);

    // Fire from anyone on the holder's enemies leaves the debuff, cast by the attacker.
    rig.Data(x).dodge = 100;
    // A dodged hit takes a single draw. The burn lands all the same, so the skill goes by the
    // spell's damage type and not by damage dealt.
    rig.random.Push(0);  // dodged
    Hit(b, x, Strike(DamageType::Fire));
    Buff* burning = SpellRig::FindBuff(x, "Burning");
    ASSERT_NE(burning, nullptr);
    EXPECT_EQ(burning->GetCasterCard(), &b);
    // The next two hits each miss one condition: y is an enemy but the hit is Cold, b is hit by
    // Fire but stands on the holder's side.
    rig.random.Push(0);
    rig.random.Push(99);
    Hit(b, y, Strike(DamageType::Cold));
    for (int32_t draw : {0, 99, 99})  // a critical hit again, and its heal
        rig.random.Push(draw);
    Hit(x, b, Strike(DamageType::Fire));
    EXPECT_EQ(SpellRig::FindBuff(y, "Burning"), nullptr);
    EXPECT_EQ(SpellRig::FindBuff(b, "Burning"), nullptr);
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

TEST_F(PassiveKinds, DamageOnMoveStrikesMovedEnemiesOnly) {
    GivePassive(a, "DamageOnMove", 0, Strike());
    for (int i = 0; i < 4; ++i)
        rig.random.Push(99);  // two hits, dodge and critical each
    rig.Battle().Model().TriggerUnitsMoveAction(&x, &y);
    EXPECT_EQ(Life(x), 90);
    EXPECT_EQ(Life(y), 90);
    rig.Battle().Model().TriggerUnitsMoveAction(&a, &b);
    EXPECT_EQ(Life(b), 100);
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

TEST_F(PassiveKinds, MomentsOfBattleWaveAndTurn) {
    auto blessing = test::BuffSpell<GeneralBuff>("Blessing", BuffCategory::DamageReduction, 2);
    blessing->buffPerformTime = BuffPerformTime::EndTurn;
    auto curse = test::BuffSpell<GeneralBuff>("Hex", BuffCategory::DamageReceived, 2);
    // y dies first, so the debuff on all enemies has a dead unit to pass over, and x is the sole
    // candidate when an enemy is drawn below.
    y.UpdateHealth(&a, -1000, DamageType::None);
    GivePassive(a, "StartBattleBuffOnAllies", 0, blessing);
    GivePassive(b, "StartWaveBuffOnSelf", 0, blessing);
    GivePassive(a, "StartWaveDebuffAllEnemies", 0, curse);
    a.TriggerStartBattleActions();
    EXPECT_NE(SpellRig::FindBuff(a, "Blessing"), nullptr);
    ASSERT_NE(SpellRig::FindBuff(b, "Blessing"), nullptr);
    EXPECT_EQ(SpellRig::FindBuff(b, "Blessing")->GetTurns(), 2);
    SpellRig::FindBuff(b, "Blessing")->RemoveBuff();
    b.TriggerStartWaveActions();
    ASSERT_NE(SpellRig::FindBuff(b, "Blessing"), nullptr);
    EXPECT_EQ(SpellRig::FindBuff(b, "Blessing")->GetTurns(), 2) << "no extra turn of its own";
    a.TriggerStartWaveActions();
    EXPECT_NE(SpellRig::FindBuff(x, "Hex"), nullptr);
    EXPECT_EQ(SpellRig::FindBuff(y, "Hex"), nullptr) << "dead";

    // The start-of-turn kinds mark the drawn card and cast at it in full.
    struct Case {
        const char* kind;
        std::function<void()> setup;
        std::vector<int32_t> draws;
        BattleUnit* target;
    };
    for (const Case& c : {
             // The draw is an index into the possible targets: 0 picks a, 1 picks b. With no
             // debuff to dispel there is neither a draw nor a flight; that case has to precede the
             // one that roots b, because the root stays on.
             Case{"StartTurnBuffOnRandomFriendly", [] {}, {0}, &a},
             Case{"StartTurnBuffOnRandomFriendly", [] {}, {1}, &b},
             Case{"StartTurnCastSpellOnRandomEnemy", [] {}, {0}, &x},
             Case{"StartTurnDebuffOnRandomEnemy", [] {}, {0}, &x},
             Case{"StartTurnDispellDebuff", [] {}, {}, nullptr},
             Case{"StartTurnDispellDebuff",
                  [&] { test::AddDebuff(b, BuffCategory::Root); },
                  {0},
                  &b},
         }) {
        for (BattleUnit* card : {&a, &b, &x})
            test::CardOf(card)->isAvailableTarget = false;
        c.setup();
        PassiveSkill& skill = GivePassive(a, c.kind, 0, Strike());
        for (int32_t d : c.draws)
            rig.random.Push(d);
        // Engine time does not advance in the loop, so earlier casts are still in flight and the
        // count is compared with its value before the call.
        const size_t before = rig.Spells().EffectsInFlight();
        skill.StartTurnAction(&a, &rig.Spells());
        EXPECT_EQ(rig.Spells().EffectsInFlight(), before + (c.target ? 1 : 0)) << c.kind;
        if (c.target) {
            EXPECT_EQ(rig.Spells().LastFlightTarget(), c.target) << c.kind;
        }
        EXPECT_EQ(rig.random.Remaining(), 0u) << c.kind;
        // Drops the skill this round added at the end of the list; the reference to it is dead
        // from here on.
        a.passiveSkills.pop_back();
    }
}

TEST(PassiveSkillIcons, OneIconPerSkillAfterTheSpellsHeldToShowItsPopup) {
    BattleSetup setup = SpellRig::Standard();
    auto hero = test::Unit("A", 9);
    hero->passiveSkills = {"Magic Barrier", "Rooted"};
    setup.heroes[0] = test::At(hero);
    SpellRig rig(setup);
    BattleUnit& a = rig.Hero(0);
    ASSERT_EQ(test::CardOf(a)->GetPassiveSkillObjects().size(), 2u);
    // Lent with the spell buttons to the panel of the unit shown, in the card's order.
    const auto& row = test::CardOf(a)->GetPassiveSkillObjects()[0]->Parent()->Children();
    ASSERT_EQ(row.size(), a.GetSpells().size() + 2);
    for (size_t i = 0; i < 2; ++i) {
        auto* icon = test::CardOf(a)->GetPassiveSkillObjects()[i]->Get<PassiveSkillObject>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(row[a.GetSpells().size() + i].get(), icon->GetNode());
        EXPECT_EQ(icon->GetUnitCard(), &a);
        EXPECT_EQ(icon->GetPassiveSkill(), a.GetPassiveSkills()[i]);
    }
    auto* barrier = test::CardOf(a)->GetPassiveSkillObjects()[0]->Get<PassiveSkillObject>();
    EXPECT_EQ(barrier->image->sprite, "Skills/Barrier");  // no spell: its own picture

    auto* info = rig.engine->FindObject("UnitBattleInfo")->Get<UnitBattleInfo>();
    auto& input = rig.engine->Input();
    input.Press(*barrier->GetNode());
    // The popup needs a hold of more than 0.2 and at most 0.3 seconds: still hidden here, shown
    // after the next 0.1.
    rig.engine->Advance(0.2);
    EXPECT_FALSE(info->spellPopupVisible);
    rig.engine->Advance(0.1);
    EXPECT_TRUE(barrier->PopupIsVisible());
    EXPECT_TRUE(info->spellPopupVisible);
    EXPECT_EQ(info->spellInfoPopup->spellName->text, "Magic Barrier");
    EXPECT_EQ(info->spellInfoPopup->spellDamageType->text, "Passive Skill");
    input.Release(*barrier->GetNode());
    EXPECT_FALSE(info->spellPopupVisible);
}

}  // namespace
}  // namespace gh
