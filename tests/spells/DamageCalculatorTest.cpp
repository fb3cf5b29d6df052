/*
 * Checks how the damage of a hit is worked out, first the bare integer arithmetic and then the
 * whole calculation on units in a battle rig. The arithmetic tests pin how the helpers round and
 * how they clamp to the int32 range. The Calculator fixture sends projectiles through
 * CalculateDamage while the tests vary armour, resistance, buffs on either unit, barriers and
 * skill hooks. Several expected numbers would come out differently if the steps ran in another
 * order. One test splits the work into Hit, which only reports, and Apply, which spends the
 * freezes and barriers that Hit named.
 */
#include <gtest/gtest.h>

#include <climits>

#include "spells/DamageMath.h"

namespace gh {
namespace {

// The small rows fit a taken share of armour ÷ (armour + 5 × damage). For 7 damage and 5 armour
// that is 5 ÷ 40 of 7 = 0.875, so 6.125 is left and rounds to 6. For 2 damage and −10 armour the
// denominator is −10 + 10 = 0, which has to be caught before dividing.
TEST(DamageMath, ArmorTakesAShrinkingShareOfBiggerHits) {
    struct Case {
        int32_t damage, armor, out;
    };
    for (const Case c : {Case{20, 100, 10},  // 20 − 100 ÷ 200 × 20
                         {10, 10, 8},        // 8.33…
                         {7, 5, 6},          // 6.125
                         {100, 100, 83},     // a sixth taken
                         {10, 0, 10},
                         {10, -10, 12},  // negative armour adds: 12.5 to even
                         {2, -10, 2},    // zero denominator: armour takes nothing
                         {INT32_MAX, 100, INT32_MAX}}) {
        EXPECT_EQ(AfterArmor(c.damage, c.armor), c.out) << c.damage << " vs " << c.armor;
    }
}

// What gets truncated is the part taken or added, not the final value. For −21 at 50 percent the
// part is −10.5, cut to −10, and −21 + 10 gives −11.
TEST(DamageMath, ResistancesAndCriticalsTruncate) {
    EXPECT_EQ(AfterResistance(57, 30), 40);   // 17.1 taken
    EXPECT_EQ(AfterResistance(50, -20), 60);  // negative resistance adds
    EXPECT_EQ(AfterResistance(-21, 50), -11);
    EXPECT_EQ(WithCriticalBonus(33, 50), 49);  // 16.5 truncated
    EXPECT_EQ(WithCriticalBonus(0, 50), 0);
    EXPECT_EQ(PercentOfTruncated(-21, 50), -10);  // toward zero
}

// A tie goes to the even neighbour on both sides of zero, so 2.5 gives 2 and −2.5 gives −2.
// Rounding ties upwards would already fail the first check, with 5 − 3 = 2.
TEST(DamageMath, PercentagesRoundHalfToEvenAndSaturate) {
    EXPECT_EQ(5 - PercentOf(5, 50), 3);  // 2.5 → 2
    EXPECT_EQ(25 + PercentOf(25, 20), 30);
    EXPECT_EQ(PercentOf(205, 10), 20);  // 20.5 → 20
    EXPECT_EQ(PercentOf(-5, 50), -2);
    EXPECT_EQ(ScaledPercentOf(20, 17), 3);  // 3.4
    EXPECT_EQ(ScaledPercentOf(10, 25), 2);  // 2.5
    // A product beyond int32 is kept whole; the result saturates instead of wrapping.
    EXPECT_EQ(PercentOf(1 << 30, 100), 1 << 30);
    EXPECT_EQ(PercentOf(INT32_MAX, 200), INT32_MAX);
    EXPECT_EQ(PercentOf(INT32_MIN, 200), INT32_MIN);
    EXPECT_EQ(PercentOfTruncated(INT32_MAX, 200), INT32_MAX);
    EXPECT_EQ(PercentOfTruncated(1 << 30, -100), -(1 << 30));
    // Here the part itself fits an int32 but the sum does not: −100 percent resistance adds a
    // second INT32_MAX to the damage, so the last addition has to saturate too.
    EXPECT_EQ(AfterResistance(INT32_MAX, -100), INT32_MAX);
    EXPECT_EQ(WithCriticalBonus(INT32_MAX, 50), INT32_MAX);
}

}  // namespace
}  // namespace gh

#include "spells/DamageCalculator.h"
#include "spells/SpellTestSupport.h"

namespace gh {
namespace {

using test::BuffSpell;
using test::HitSpell;
using test::SpellRig;

// Holds one attacker and one defender with neutral values, so that a plain hit comes out as it
// went in and a test adds just the modifier it studies.
struct Calculator : ::testing::Test {
    SpellRig rig;
    // Members are initialised in declaration order, so rig has to stay above the two references
    // that are bound from it.
    BattleUnit& caster = rig.Hero(0);
    BattleUnit& target = rig.Enemy(0);

    // With critDamage at 50 a critical adds half of the running value, so 10 becomes 15.
    void SetUp() override {
        rig.Data(target).armor = 0;
        rig.Data(caster).critDamage = 50;
    }
    // The spell is named after its category and amount, as in "Barrier30", and the barrier test
    // looks its buff up by that name. The caster is the source even when the buff lands on the
    // caster. ownType is the damage type of the buff's own spell, which DamageIncreaseByType is
    // matched against.
    Buff* Give(BattleUnit& unit, BuffCategory category, int32_t amount,
               DamageType ownType = DamageType::None) {
        auto spell = BuffSpell(EnumName(category) + std::to_string(amount), category, 2, amount);
        spell->damageType = ownType;
        return rig.Apply(caster, unit, spell);
    }
    // CalculateDamage also spends what the hit uses, such as a freeze or barrier strength, so two
    // equal calls in a row can give different results. The critical flag is set after the shot is
    // made, so the test decides it.
    int32_t Hit(SpellDataPtr spell, int32_t damage, bool critical = false) {
        ProjectilePtr p = rig.Shot(caster, target, std::move(spell), damage);
        p->isCritical = critical;
        return DamageCalculator::CalculateDamage(*p);
    }
};

// Physical rows feel armour, Fire rows feel fireRes instead, and the None row feels neither. The
// critical comes after armour: 10 drops to 8 and gains 4, making 12, while a critical taken first
// would send 15 against 10 armour and leave 13. An amount below zero ends at 0.
TEST_F(Calculator, ArmorResistanceAndCriticalOnTheTarget) {
    struct Case {
        DamageType type;
        int32_t armor, fireRes, damage;
        bool critical;
        int32_t out;
    };
    for (const Case c : {Case{DamageType::Physical, 100, 0, 20, false, 10},
                         {DamageType::Physical, 10, 0, 10, false, 8},
                         {DamageType::Physical, 10, 0, 10, true, 12},  // 8 + 4
                         {DamageType::Fire, 100, 30, 57, false, 40},
                         {DamageType::Fire, 0, -20, 50, false, 60},
                         {DamageType::None, 100, 30, 33, true, 49},
                         {DamageType::Physical, 10, 0, 0, true, 0},
                         {DamageType::Physical, 10, 0, -7, false, 0},
                         {DamageType::Physical, -10, 0, 2, false, 2}}) {  // 0 denominator
        rig.Data(target).armor = c.armor;
        rig.Data(target).fireRes = c.fireRes;
        EXPECT_EQ(Hit(HitSpell(c.type), c.damage, c.critical), c.out)
            << EnumName(c.type) << " " << c.damage;
    }
}

// Chill raises a Cold hit but not a Fire one, Immune stops a Damage spell but lets a Heal through,
// and a Stun leaves the amount alone however large its own number is.
TEST_F(Calculator, TargetBuffsWorkOnTheRunningValueInListOrder) {
    struct Case {
        BuffCategory category;
        DamageType type;
        SpellType spellType;
        int32_t amount, damage, out;
    };
    for (const Case c :
         {Case{BuffCategory::DamageReduction, DamageType::None, SpellType::Damage, 50, 5,
               3},  // 2.5 → 2
          {BuffCategory::DamageReceived, DamageType::None, SpellType::Damage, 20, 25, 30},
          {BuffCategory::Chill, DamageType::Cold, SpellType::Damage, 50, 10, 15},
          {BuffCategory::Chill, DamageType::Fire, SpellType::Damage, 50, 10, 10},
          {BuffCategory::Immune, DamageType::None, SpellType::Damage, 1, 10, 0},
          {BuffCategory::Immune, DamageType::None, SpellType::Heal, 1, 10, 10},
          {BuffCategory::Stun, DamageType::None, SpellType::Damage, 90, 10, 10}}) {
        Buff* buff = Give(target, c.category, c.amount);
        EXPECT_EQ(Hit(HitSpell(c.type, c.spellType), c.damage), c.out) << EnumName(c.category);
        // Without the removal this buff would still act in the following rows.
        buff->RemoveBuff();
    }
    // Reduction first, then the caster's bonus: 5 − 2 = 3, then 3 + 2 (1.5 → 2) = 5.
    Give(target, BuffCategory::DamageReduction, 50);
    // The two amounts make the order visible. With the caster's bonus first, 5 + 2 = 7 and then 7
    // − 4 (3.5 → 4) would end at 3 instead of 5.
    Give(caster, BuffCategory::IncreaseFireDamage, 50);
    EXPECT_EQ(Hit(HitSpell(DamageType::Fire), 5), 5);
}

// An ordinary hit neither doubles nor thaws. The doubling hit removes the freeze, so the same
// spell cast once more finds nothing to use and does its plain 10.
TEST_F(Calculator, DoubleDamageOnFrozenUsesTheFreezeUp) {
    Give(target, BuffCategory::Freeze, 1);
    EXPECT_EQ(Hit(HitSpell(DamageType::None), 10), 10);
    EXPECT_TRUE(target.IsFrozen());
    EXPECT_EQ(Hit(HitSpell(DamageType::None, SpellType::DoubleDamageOnFrozen), 10), 20);
    EXPECT_FALSE(target.IsFrozen());
    EXPECT_EQ(Hit(HitSpell(DamageType::None, SpellType::DoubleDamageOnFrozen), 10), 10);
}

// The hit is worked out without a change; applying it is the step that spends.
TEST_F(Calculator, AHitChangesNothingUntilItIsApplied) {
    Buff* freeze = Give(target, BuffCategory::Freeze, 1);
    Buff* barrier = Give(target, BuffCategory::Barrier, 30);
    barrier->SetDamage(15);
    ProjectilePtr shatter =
        rig.Shot(caster, target, HitSpell(DamageType::None, SpellType::DoubleDamageOnFrozen), 10);
    ProjectilePtr strike = rig.Shot(caster, target, HitSpell(DamageType::None), 20);
    // This spell type goes past barriers, so the full 20 is reported although the barrier still
    // stands at 15.
    const DamageHit doubled = DamageCalculator::Hit(*shatter);
    const DamageHit absorbed = DamageCalculator::Hit(*strike);
    EXPECT_EQ(doubled.amount, 20);
    // The hit holds raw pointers to the buffs it is going to change, so they must still exist when
    // Apply runs.
    EXPECT_EQ(doubled.freezesUsed, std::vector<Buff*>{freeze});
    EXPECT_EQ(absorbed.amount, 5);
    ASSERT_EQ(absorbed.barriersLeft.size(), 1u);
    // The recorded remainder is strength minus damage, 15 − 20 = −5. Its negative part is the 5
    // that got through.
    EXPECT_EQ(absorbed.barriersLeft[0], std::make_pair(barrier, -5));
    EXPECT_TRUE(target.IsFrozen());
    EXPECT_EQ(barrier->GetDamage(), 15);
    EXPECT_EQ(DamageCalculator::Hit(*strike).amount, 5) << "asking again gives the same";
    DamageCalculator::Apply(doubled);
    DamageCalculator::Apply(absorbed);
    EXPECT_FALSE(target.IsFrozen());
    EXPECT_EQ(barrier->GetDamage(), -5);
}

// A bonus of 50 percent turns 10 into 15 where it matches and leaves 10 where it doesn't.
// DamageIncreaseByType compares the buff spell's own type with the hit's, and the elemental bonus
// covers Nature but not Chaos. DamageReceived counts on the unit being hit, so on the caster it
// adds nothing.
TEST_F(Calculator, CasterBonusesMatchTheSpellsType) {
    struct Case {
        BuffCategory category;
        DamageType buffType, spellType;
        int32_t out;
    };
    for (const Case c :
         {Case{BuffCategory::DamageIncreaseByType, DamageType::Fire, DamageType::Fire, 15},
          {BuffCategory::DamageIncreaseByType, DamageType::Fire, DamageType::Cold, 10},
          {BuffCategory::IncreaseElementalDamage, DamageType::None, DamageType::Nature, 15},
          {BuffCategory::IncreaseElementalDamage, DamageType::None, DamageType::Chaos, 10},
          {BuffCategory::IncreaseHolyDamage, DamageType::None, DamageType::Holy, 15},
          {BuffCategory::IncreaseColdDamage, DamageType::None, DamageType::Fire, 10},
          {BuffCategory::DamageReceived, DamageType::None, DamageType::Fire, 10}}) {
        Buff* buff = Give(caster, c.category, 50, c.buffType);
        EXPECT_EQ(Hit(HitSpell(c.spellType), 10), c.out)
            << EnumName(c.category) << " " << EnumName(c.spellType);
        buff->RemoveBuff();
    }
}

// The overflow of one barrier is the damage the next one meets. With two of 10 against 15, the
// first ends at −5 and passes on 5, and the second keeps 5. A barrier already at 0 is stepped over
// and stays at 0, so the one behind it takes the whole 4 and keeps 6.
TEST_F(Calculator, BarriersAbsorbInTurnAndKeepWhatIsLeft) {
    struct Case {
        std::vector<int32_t> barriers;
        int32_t damage, through;
        std::vector<int32_t> left;
    };
    for (const Case& c : {Case{{30}, 50, 20, {-20}}, Case{{30}, 10, 0, {20}},
                          Case{{10, 10}, 15, 0, {-5, 5}}, Case{{0, 10}, 4, 0, {0, 6}}}) {
        std::vector<Buff*> barriers;
        for (size_t i = 0; i < c.barriers.size(); ++i) {
            // The amounts 1 and 2 serve to give the two spells different names. SetDamage then
            // puts in the strength under test.
            barriers.push_back(Give(target, BuffCategory::Barrier, 1 + static_cast<int32_t>(i)));
            barriers.back()->SetDamage(c.barriers[i]);
        }
        EXPECT_EQ(Hit(HitSpell(DamageType::None), c.damage), c.through);
        for (size_t i = 0; i < barriers.size(); ++i) {
            EXPECT_EQ(barriers[i]->GetDamage(), c.left[i]) << i;
            barriers[i]->RemoveBuff();
        }
    }
    Give(target, BuffCategory::Barrier, 30);
    // Both of these spell types pass the barrier without wearing it down, and the 18 expected at
    // the end relies on its 30 being intact here.
    EXPECT_EQ(Hit(HitSpell(DamageType::None, SpellType::DamageAndMoveBack), 10), 10);
    EXPECT_EQ(Hit(HitSpell(DamageType::None, SpellType::DoubleDamageOnFrozen), 10), 10);
    // A poison tick is a damage-over-time: the barrier takes it.
    auto poison = BuffSpell<DotBuff>("Venom", BuffCategory::Poison, 3, 12);
    Buff* tick = rig.Apply(caster, target, poison);
    ASSERT_NE(tick, nullptr);
    // The whole tick of 12 is absorbed, so nothing gets through and 30 − 12 = 18 remains.
    EXPECT_EQ(DamageCalculator::CalculateDamage(*tick, false), 0);
    EXPECT_EQ(rig.FindBuff(target, "Barrier30")->GetDamage(), 18);
}

// Records where in the calculation each hook was called, and adds one each time.
class Probe : public SkillKind<Probe, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "Probe";
    Probe(std::vector<std::string>* calls, std::string who) : calls_(calls), who_(std::move(who)) {}
    int32_t UpdateDamageForCaster(int32_t d, BattleUnit*, BattleUnit*, const SpellData&) override {
        return Note("caster", d);
    }
    int32_t UpdateDamageForTarget(int32_t d, BattleUnit*, BattleUnit*, const SpellData&) override {
        return Note("target", d);
    }
    int32_t UpdateDamageForGettingAttacked(int32_t d, BattleUnit*, BattleUnit*,
                                           const SpellData&) override {
        return Note("attacked", d);
    }
    int32_t UpdateHealingForCaster(int32_t h, BattleUnit*, BattleUnit*) override {
        return Note("healer", h);
    }
    int32_t UpdateHealingForTarget(int32_t h, BattleUnit*, BattleUnit*) override {
        return Note("healed", h);
    }

  private:
    // Logs the value as it arrives and returns one more, so a logged number also shows how many
    // hooks ran before it.
    int32_t Note(const char* hook, int32_t value) {
        calls_->push_back(who_ + " " + hook + " " + std::to_string(value));
        return value + 1;
    }
    // Borrowed from the test, which must keep the vector alive for as long as hooks can run.
    std::vector<std::string>* calls_;
    std::string who_;
};

// The critical multiplies what the four caster and target hooks made, but not what the attacked
// hooks add. With all six hooks ahead of it, 16 would become 24 instead of 23. Healing has no
// critical step in between, so its four hooks take 5 straight to 9.
TEST_F(Calculator, SkillHooksRunItemsThenPassivesCasterThenTargetAroundTheCritical) {
    std::vector<std::string> calls;
    caster.itemSkills.push_back(std::make_unique<Probe>(&calls, "C item"));
    caster.passiveSkills.push_back(std::make_unique<Probe>(&calls, "C passive"));
    target.itemSkills.push_back(std::make_unique<Probe>(&calls, "T item"));
    target.passiveSkills.push_back(std::make_unique<Probe>(&calls, "T passive"));
    // 10 → 14 by the four damage hooks, 21 after the critical, 23 after the two defences.
    EXPECT_EQ(Hit(HitSpell(DamageType::None), 10, true), 23);
    EXPECT_EQ(calls, (std::vector<std::string>{"C item caster 10", "C passive caster 11",
                                               "T item target 12", "T passive target 13",
                                               "T item attacked 21", "T passive attacked 22"}));
    calls.clear();
    EXPECT_EQ(DamageCalculator::UpdateHealingFromItems(5, &caster, &target), 9);
    EXPECT_EQ(calls, (std::vector<std::string>{"C item healer 5", "C passive healer 6",
                                               "T item healed 7", "T passive healed 8"}));
}

TEST_F(Calculator, WithoutSkillsEveryHookPassesTheAmount) {
    EXPECT_EQ(DamageCalculator::UpdateDamageFromItems(17, &caster, &target, *HitSpell({})), 17);
    EXPECT_EQ(DamageCalculator::UpdateDamageFromItemsForGettingAttacked(17, &caster, &target,
                                                                        *HitSpell({})),
              17);
    // A negative healing amount passes unchanged, whereas CalculateDamage ends a negative hit at
    // 0.
    EXPECT_EQ(DamageCalculator::UpdateHealingFromItems(-3, &caster, &target), -3);
}

// The bonus is found by skillId on a plain PassiveSkill, and its percentage sits in val2. It joins
// critDamage before the critical is worked out, so 10 gains 100 percent on a rooted target and 50
// percent on any other.
TEST_F(Calculator, RootedBonusOnlyForSpellHits) {
    auto rooted = std::make_unique<PassiveSkill>();
    rooted->skillId = "IncreasedCritOnRooted";
    rooted->val2 = 50;
    caster.passiveSkills.push_back(std::move(rooted));
    EXPECT_EQ(Hit(HitSpell(DamageType::None), 10, true), 15);
    Give(target, BuffCategory::Root, 1);
    EXPECT_EQ(Hit(HitSpell(DamageType::None), 10, true), 20);  // critDamage 50 + 50
    // A tick's critical uses the caster's critDamage alone.
    Buff* dot = rig.Apply(caster, target, BuffSpell<DotBuff>("Bleed", BuffCategory::Bleed, 2, 10));
    EXPECT_EQ(DamageCalculator::CalculateDamage(*dot, true), 15);
}

// The first hit doubles to a value that still fits, which shows that clamping doesn't set in
// early. The buff is then removed so that the last doubling comes from the freeze alone: twice 1
// << 30 is one more than INT32_MAX.
TEST_F(Calculator, HugeNumbersSaturateInsteadOfWrapping) {
    Buff* received = Give(target, BuffCategory::DamageReceived, 100);
    EXPECT_EQ(Hit(HitSpell(DamageType::None), 1 << 29), 1 << 30);
    EXPECT_EQ(Hit(HitSpell(DamageType::None), INT32_MAX, true), INT32_MAX);
    received->RemoveBuff();
    Give(target, BuffCategory::Freeze, 1);
    EXPECT_EQ(Hit(HitSpell(DamageType::None, SpellType::DoubleDamageOnFrozen), 1 << 30), INT32_MAX);
}

}  // namespace
}  // namespace gh
