/*
 * Checks what the item skill kinds do, each made from its name. Kinds that change an amount are
 * called directly through one hook, in a table with a fresh rig for each row. Kinds that act at an
 * event are given to a unit and set off by a turn, wave or battle start, or by a death. Random
 * outcomes are scripted by pushing draws in the order the code will take them, and several tests
 * then check that no draw is left over. The last test runs the battle loop itself, to see a
 * start-of-turn attack end a wave during a turn change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/BattleTestSupport.h"
#include "spells/SkillKinds.h"
#include "spells/SkillKindsTestSupport.h"
#include "spells/SpellTestSupport.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {
namespace {

using test::HitSpell;
using test::SpellRig;

// A hook of the damage and healing family, called as the calculator calls it.
enum class Hook { Caster, Target, Attacked, HealCaster, HealTarget };

// Lets one table drive hooks with different signatures. The damage hooks also receive a spell of
// the row's type, while the healing hooks have no spell parameter, so type has no effect on them.
int32_t CallHook(ItemSkill& skill, Hook hook, int32_t amount, BattleUnit* caster,
                 BattleUnit* target, DamageType type) {
    const auto spell = HitSpell(type);
    switch (hook) {
        case Hook::Caster:
            return skill.UpdateDamageForCaster(amount, caster, target, *spell);
        case Hook::Target:
            return skill.UpdateDamageForTarget(amount, caster, target, *spell);
        case Hook::Attacked:
            return skill.UpdateDamageForGettingAttacked(amount, caster, target, *spell);
        case Hook::HealCaster:
            return skill.UpdateHealingForCaster(amount, caster, target);
        case Hook::HealTarget:
            return skill.UpdateHealingForTarget(amount, caster, target);
    }
    // The switch returns for the five named hooks, so this line only gives the function a result
    // for an enum value outside them.
    return amount;
}

TEST(ItemSkillKinds, DamageAndHealingChanges) {
    // A casts at X; caster-side hooks belong to A, the others to X.
    using Setup = std::function<void(SpellRig&, BattleUnit & a, BattleUnit & x)>;
    const Setup none = [](SpellRig&, BattleUnit&, BattleUnit&) {};
    const Setup feared = [](SpellRig&, BattleUnit&, BattleUnit& x) {
        test::AddBuff(x, BuffCategory::Fear, BuffPerformTime::EndTurn, 2);
    };
    // The counterpart to feared: a Stun alone doesn't set off FearedStunedMoreDmg, so its row
    // stays at 10.
    const Setup stunned = [](SpellRig&, BattleUnit&, BattleUnit& x) {
        test::AddBuff(x, BuffCategory::Stun, BuffPerformTime::EndTurn, 2);
    };
    const Setup bossTarget = [](SpellRig&, BattleUnit&, BattleUnit& x) { x.isBoss = true; };
    const Setup bossCaster = [](SpellRig&, BattleUnit& a, BattleUnit&) { a.isBoss = true; };
    const Setup speed9 = [](SpellRig& r, BattleUnit& a, BattleUnit&) { r.Data(a).speed = 9; };
    // One missing point of life is enough to lose the full-health doubling.
    const Setup hurt = [](SpellRig& r, BattleUnit&, BattleUnit& x) { r.Data(x).currentLife -= 1; };
    // With 90 maximum life a 25 percent limit is 22.5, rounded to the even 22. A hit of 30 is cut
    // to that, and a hit of 20 is below it and passes whole.
    const Setup life90 = [](SpellRig& r, BattleUnit&, BattleUnit& x) { r.Data(x).maxLife = 90; };
    struct Case {
        // The name is handed to MakeItemSkillKind as it stands, so its spelling has to match the
        // registered one exactly.
        const char* kind;
        int32_t val1;
        Hook hook;
        DamageType type;
        Setup setup;
        int32_t in, out;
    };
    const DamageType P = DamageType::Physical, F = DamageType::Fire, C = DamageType::Cold,
                     N = DamageType::Nature, X = DamageType::Chaos, H = DamageType::Holy;
    // Percentages are rounded before they are added or taken away: 10 percent of 27 is 2.7, so 3
    // comes off and 24 is left. AddSpeedToDamage and MoreDamageOnFullHealthTarget work with val1
    // at 0, the first adding the caster's speed, 10 + 9 = 19.
    for (const Case& c : {
             Case{"AllDamage", 10, Hook::Caster, P, none, 25, 27},  // 2.5 rounds to 2
             Case{"AllDamageReceived", 10, Hook::Target, P, none, 27, 24},
             Case{"FireDamage", 20, Hook::Caster, F, none, 17, 20},  // 3.4 rounds to 3
             Case{"FireDamage", 20, Hook::Caster, C, none, 17, 17},
             Case{"PhysicalDamage", 50, Hook::Caster, P, none, 10, 15},
             Case{"PhysicalDamage", 50, Hook::Caster, F, none, 10, 10},
             Case{"ColdDamage", 50, Hook::Caster, C, none, 10, 15},
             Case{"ColdDamage", 50, Hook::Caster, N, none, 10, 10},
             Case{"NatureDamage", 50, Hook::Caster, N, none, 10, 15},
             Case{"ChaosDamage", 50, Hook::Caster, X, none, 10, 15},
             Case{"ChaosDamage", 50, Hook::Caster, H, none, 10, 10},
             Case{"HolyDamage", 50, Hook::Caster, H, none, 10, 15},
             Case{"ElementelDamage", 50, Hook::Caster, F, none, 10, 15},
             Case{"ElementelDamage", 50, Hook::Caster, C, none, 10, 15},
             Case{"ElementelDamage", 50, Hook::Caster, N, none, 10, 15},
             Case{"ElementelDamage", 50, Hook::Caster, H, none, 10, 10},
             Case{"FearedStunedMoreDmg", 50, Hook::Caster, P, feared, 10, 15},
             Case{"FearedStunedMoreDmg", 50, Hook::Caster, P, stunned, 10, 10},
             Case{"IncreasedDamageToBosses", 50, Hook::Caster, P, bossTarget, 10, 15},
             Case{"IncreasedDamageToBosses", 50, Hook::Caster, P, none, 10, 10},
             Case{"AddSpeedToDamage", 0, Hook::Caster, P, speed9, 10, 19},
             Case{"MoreDamageOnFullHealthTarget", 0, Hook::Caster, P, none, 10, 20},
             Case{"MoreDamageOnFullHealthTarget", 0, Hook::Caster, P, hurt, 10, 10},
             Case{"RaducedDamageFromBosses", 50, Hook::Target, P, bossCaster, 10, 5},
             Case{"RaducedDamageFromBosses", 50, Hook::Target, P, none, 10, 10},
             Case{"LimitReceivedDamage", 25, Hook::Attacked, P, life90, 30, 22},  // 22.5
             Case{"LimitReceivedDamage", 25, Hook::Attacked, P, life90, 20, 20},
             Case{"DoMoreHealing", 50, Hook::HealCaster, P, none, 9, 13},  // 4.5 rounds to 4
             Case{"GetMoreHealing", 20, Hook::HealTarget, P, none, 10, 12},
         }) {
        // Setups change units for good, for example by making one a boss, so a row can't share its
        // rig with the next.
        SpellRig rig;
        BattleUnit& a = rig.Hero(0);
        BattleUnit& x = rig.Enemy(0);
        c.setup(rig, a, x);
        auto skill = MakeItemSkillKind(c.kind);
        ASSERT_NE(skill, nullptr) << c.kind;
        skill->val1 = c.val1;
        const bool casterSide = c.hook == Hook::Caster || c.hook == Hook::HealCaster;
        skill->SetOwnerCard(casterSide ? &a : &x);
        EXPECT_EQ(CallHook(*skill, c.hook, c.in, &a, &x, c.type), c.out)
            << c.kind << " " << EnumName(c.type) << " " << c.in;
    }

    // Doubling needs another unit: a description fills the numbers with the unit as both.
    SpellRig rig;
    auto full = MakeItemSkillKind("MoreDamageOnFullHealthTarget");
    BattleUnit& a = rig.Hero(0);
    EXPECT_EQ(CallHook(*full, Hook::Caster, 10, &a, &a, DamageType::Physical), 10);
}

// The skill remembers whether its owner has had a turn in this wave. A turn start ends the
// protection and a wave start brings it back, so the same 57 gives 6, then 57, then 6 again.
TEST(ItemSkillKinds, ATenthOfEachHitUntilTheFirstTurnOfTheWave) {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    auto skill = MakeItemSkillKind("LimitReceivedDamageUntilFirstTurn");
    skill->SetOwnerCard(&a);
    const auto hit = HitSpell(DamageType::Physical);
    auto take = [&] { return skill->UpdateDamageForGettingAttacked(57, &rig.Enemy(0), &a, *hit); };
    EXPECT_EQ(take(), 6);  // 5.7 rounded
    skill->StartTurnAction(&a, &rig.Spells());
    EXPECT_EQ(take(), 57);
    skill->StartWaveAction(&a, &rig.Spells());
    EXPECT_EQ(take(), 6);
}

// Five percent of 130 is 6.5, and unlike the rounded damage limits this share is cut to 6. Life
// starts at 50, far below the maximum, so the heal fits in full, and the number shown over the
// unit is the amount healed.
TEST(ItemSkillKinds, RenewalHealsAShareOfMaxLifeEachTurnStart) {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    rig.Data(a).maxLife = 130;
    rig.Data(a).currentLife = 50;
    test::GiveItemSkill(a, "Renewal", 5);
    a.TriggerStartTurnActions(&rig.Spells());
    EXPECT_EQ(rig.Data(a).currentLife, 56);  // 6.5 truncated
    EXPECT_EQ(rig.TextsOver(a), (std::vector<std::string>{"6"}));
}

TEST(ItemSkillKinds, RevivalsOnDeath) {
    struct Case {
        const char* kind;
        int32_t val1, chance;
        std::vector<int32_t> draws;  // one per death
        std::vector<int32_t> lifeAfterEachDeath;
    };
    // A draw succeeds when it is no higher than the chance: 26 misses 25, while 25 and 0 succeed
    // and restore 30 percent of 80 = 24. FirstTimeResurect with chance 0 revives without drawing.
    // With chance 40, a miss doesn't use up the one revival but a success does. The third death
    // still takes its draw of 0, yet the unit stays dead.
    for (const Case& c : {
             Case{"ResurectOnDeath", 30, 25, {26, 25, 0}, {0, 24, 24}},
             Case{"FirstTimeResurect", 50, 0, {}, {40, 0}},
             Case{"FirstTimeResurect", 50, 40, {41, 40, 0}, {0, 40, 0}},  // a miss waits
         }) {
        SpellRig rig;
        BattleUnit& a = rig.Hero(0);
        rig.Data(a).maxLife = 80;
        test::GiveItemSkill(a, c.kind, c.val1, nullptr, c.chance);
        for (int32_t d : c.draws)
            rig.random.Push(d);
        for (size_t death = 0; death < c.lifeAfterEachDeath.size(); ++death) {
            if (!a.IsAlive())  // a unit left dead is raised by hand for the next try
                a.UpdateHealth(&a, 80, DamageType::None);
            // The loss is far above the 80 maximum life, so the unit dies whatever life it came
            // back with.
            a.UpdateHealth(&rig.Enemy(0), -1000, DamageType::None);
            EXPECT_EQ(rig.Data(a).currentLife, c.lifeAfterEachDeath[death])
                << c.kind << " death " << death;
        }
        // An unused draw would mean that some death skipped its roll, which the life values alone
        // might not show.
        EXPECT_EQ(rig.random.Remaining(), 0u) << c.kind;
    }
}

// Covers three kinds that cast the spell they carry: a barrier on the owner at battle start, and a
// heal and an attack at the start of a turn.
TEST(ItemSkillKinds, StartOfBattleBarrierAndStartOfTurnSpells) {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    BattleUnit& b = rig.Hero(1);
    auto barrier = test::BuffSpell<GeneralBuff>("Ward", BuffCategory::Barrier, 2, 30);
    test::GiveItemSkill(a, "StartBattleBarrier", 0, barrier);
    a.TriggerStartBattleActions();
    ASSERT_NE(SpellRig::FindBuff(a, "Ward"), nullptr);
    EXPECT_EQ(SpellRig::FindBuff(a, "Ward")->GetOwnerCard(), &a);

    // The heal lands at once on another living ally; with none there is nothing to draw.
    auto heal = test::SpellOf<HealSpell>(SpellType::Heal);
    // The heal is 100 percent of the caster's damage of 10, which takes the ally from 50 to 60.
    heal->spellDamagePercentage = 100;
    rig.Data(a).damage = 10;
    rig.Data(a).critChance = 0;
    rig.Data(b).currentLife = 50;
    ItemSkill& healer = test::GiveItemSkill(a, "StartTurnRandomHeal", 0, heal);
    // The order of the pushes is the order of use: choice of ally, dodge check, critical.
    rig.random.Push(0);   // the only other ally
    rig.random.Push(0);   // its dodge check
    rig.random.Push(99);  // no critical
    healer.StartTurnAction(&a, &rig.Spells());
    EXPECT_EQ(rig.Data(b).currentLife, 60);
    b.UpdateHealth(&a, -1000, DamageType::None);
    healer.StartTurnAction(&a, &rig.Spells());
    EXPECT_EQ(rig.random.Remaining(), 0u);

    // The attack is a full cast at a living enemy, drawn among them.
    ItemSkill& attack =
        test::GiveItemSkill(a, "StartTurnAttack", 0, test::SpellOf<DamageSpell>(SpellType::Damage));
    // With the first enemy dead, a draw of 0 picks Enemy(1), so the draw is an index among the
    // living and not a board slot.
    rig.Enemy(0).UpdateHealth(&a, -1000, DamageType::None);
    rig.random.Push(0);
    attack.StartTurnAction(&a, &rig.Spells());
    EXPECT_EQ(rig.Spells().LastFlightTarget(), &rig.Enemy(1));
    // Unlike the heal, the attack is still in flight after the call. Only the choice of target has
    // been drawn by now.
    EXPECT_EQ(rig.Spells().EffectsInFlight(), 1u);
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// A stunned hero passes at once, inside the turn change that reached it; its start-of-turn
// attack then ends the wave while the next unit still waits to act. That turn must end with
// the wave instead of going on with the enemy that is gone.
TEST(ItemSkillKinds, AStartOfTurnAttackThatEndsTheWaveStopsTheTurnInProgress) {
    // One enemy in each wave means that a single kill ends the first wave.
    BattleSetup s = SpellRig::Standard();
    s.waves = {{{test::At(test::Unit("X", 7))}}, {{test::At(test::Unit("Z", 7))}}};
    SpellRig rig(s);
    BattleManager& battle = rig.Battle();
    BattleUnit& b = rig.Hero(1);
    // The bolt can't be dodged and is instant, so just two draws are needed and it lands almost at
    // once. At 100 percent of 1000 damage it is meant to kill in one hit.
    auto bolt = test::SpellOf<DamageSpell>(SpellType::Damage);
    bolt->spellDamagePercentage = 100;
    bolt->canDodge = false;
    bolt->animationType = AnimationType::Instant;
    test::GiveItemSkill(b, "StartTurnAttack", 0, bolt);
    test::AddBuff(b, BuffCategory::Stun, BuffPerformTime::EndTurn, 5);
    rig.Data(b).damage = 1000;
    rig.Data(b).critChance = 0;
    rig.random.Push(0);                                             // the only enemy
    rig.random.Push(99);                                            // no critical
    rig.engine->Advance(BattleManager::kStageTitleSeconds + 0.05);  // A acts first
    ASSERT_EQ(battle.GetSelectedUnit(), &rig.Hero(0));
    // Skipping A's turn starts the change that reaches the stunned B, whose attack then goes off
    // inside that same change.
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(&rig.Hero(0))));
    rig.engine->Advance(0.2);
    EXPECT_EQ(battle.Model().currentStage, 1);
    // Waits out an enemy turn and the title of the new wave, which gives any leftover of the old
    // turn time to show itself. The stage must not have moved again, and the choice must be back
    // with A.
    rig.engine->Advance(BattleModel::kEnemyTurnWait + BattleManager::kStageTitleSeconds);
    EXPECT_EQ(battle.Model().currentStage, 1);
    ASSERT_NE(battle.GetSelectedUnit(), nullptr);
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "A");
}

}  // namespace
}  // namespace gh
