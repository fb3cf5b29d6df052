// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <gtest/gtest.h>

#include "spells/DamageCalculator.h"
#include "spells/SpellTestSupport.h"
#include "support/BuffIcons.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::BuffSpell;
using test::HitSpell;
using test::IconOf;
using test::ItemWithSkills;
using test::SpellRig;

// GoogleTest builds a new fixture for each test, so no buff, item or pushed draw carries over. The
// rig must stay the first member: members are initialized in order of declaration, and the
// references below are taken from it. Heroes a and b stand on one side, x on the other.
struct Buffs : ::testing::Test {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    BattleUnit& b = rig.Hero(1);
    BattleUnit& x = rig.Enemy(0);

    // Counts the buffs now on the unit; a removed one has left this list.
    size_t CountBuffs(BattleUnit& unit) { return rig.Data(unit).buffs.size(); }
    // Adds one more item at each call, even if the unit already has the skill.
    void GiveItemSkill(BattleUnit& unit, const std::string& name) {
        unit.items.push_back(ItemWithSkills({name}));
    }
    void GiveMagicBarrier(BattleUnit& unit) {
        unit.passiveSkills.push_back(rig.Skills().NewPassiveSkill("Magic Barrier"));
    }
    // Runs the buff components on a projectile the caller may have marked missed.
    Buff* Land(BattleUnit& caster, BattleUnit& target, const SpellDataPtr& spell, bool missed) {
        ProjectilePtr p = rig.Shot(caster, target, spell);
        p->isMiss = missed;
        for (const auto& c : spell->buffComponents)
            c->OnSpellCollision(*p);
        return rig.FindBuff(target, spell->spellName);
    }
};

// One draw decides, and the buff applies when the draw is not above the chance: at 30, a draw of
// 30 applies and 31 does not. A chance of 0 applies without a draw, while 100 still takes one.
TEST_F(Buffs, ChanceAppliesOnDrawsUpToIt) {
    struct Case {
        int32_t chance;
        std::vector<int32_t> draws;
        bool applies;
    };
    for (const Case& c : {Case{30, {30}, true}, Case{30, {31}, false}, Case{30, {0}, true},
                          Case{0, {}, true}, Case{100, {99}, true}}) {
        auto spell = BuffSpell("Charm", BuffCategory::DamageReceived);
        spell->chanceToApplyBuff = c.chance;
        for (int32_t d : c.draws)
            rig.random.Push(d);
        Buff* buff = rig.Apply(a, x, spell);
        EXPECT_EQ(buff != nullptr, c.applies) << c.chance;
        // The chance took exactly the draws that the case pushed.
        EXPECT_EQ(rig.random.Remaining(), 0u);
        // A Charm left on x would turn the next case into a refresh instead of a new buff.
        if (buff)
            buff->RemoveBuff();
    }
}

TEST_F(Buffs, NewBuffTakesItsTurnsOwnerCasterAndLogEntry) {
    // Three turns and an amount of 4, which fill the placeholders of the description below.
    auto spell = BuffSpell("Venom", BuffCategory::Poison, 3, 4);
    spell->buffDescription = "Deals %dmg% each turn for %turns% turns (%dmg%)";
    spell->spriteName = "Spells/Venom";
    Buff* buff = rig.Apply(a, x, spell);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->GetOwnerCard(), &x);
    EXPECT_EQ(buff->GetCasterCard(), &a);
    EXPECT_EQ(buff->GetTurns(), 3);
    EXPECT_EQ(buff->GetDamage(), 4);
    BuffIcon* icon = IconOf(x, *buff);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetImage()->sprite, "Spells/Venom");
    EXPECT_EQ(icon->GetTurnsText()->text, "3");
    EXPECT_EQ(buff->GetFormatedDescription(), "Deals 4 each turn for 3 turns (4)");
    // The buff's own component copy acts for it, not the authored one.
    ASSERT_NE(buff->GetBuffComponent(), nullptr);
    // A spell's component is shared by all its casts, so a buff that used it directly would see
    // its state changed by the next cast.
    EXPECT_NE(buff->GetBuffComponent(), spell->buffComponents[0].get());
    EXPECT_EQ(buff->GetBuffComponent()->GetBuff(), buff);
    // The authored component still points to the buff it handled last. BuffExisted tells whether
    // that landing met a buff already there: false here for a new one, true after the refresh in
    // TurnBonuses.
    EXPECT_EQ(spell->buffComponents[0]->GetBuff(), buff);
    EXPECT_FALSE(spell->buffComponents[0]->BuffExisted());
    ASSERT_FALSE(rig.Log().empty());
    EXPECT_EQ(rig.Log().back().targets.at(0).text, "Buff");
    EXPECT_EQ(rig.Log().back().casterName, "A");
}

// Two bonuses show here, each worth one turn. A buff a unit casts on itself gets one if it works
// at the end of the turn and does not come from the start of a wave. A caster with
// IncreaseBuffDuration adds one, but not to a buff of a single turn. They add up: 3 turns, cast on
// itself, EndTurn, with the skill gives 3 + 1 + 1 = 5.
TEST_F(Buffs, TurnBonuses) {
    struct Case {
        int32_t turns;
        BuffPerformTime time;
        bool self, startWave, longerBuffs;
        int32_t out;
    };
    for (const Case c : {Case{2, BuffPerformTime::EndTurn, true, false, false, 3},
                         {2, BuffPerformTime::EndTurn, true, true, false, 2},
                         {2, BuffPerformTime::StartTurn, true, false, false, 2},
                         {2, BuffPerformTime::EndTurn, false, false, false, 2},
                         {1, BuffPerformTime::StartTurn, false, false, true, 1},
                         {3, BuffPerformTime::StartTurn, false, false, true, 4},
                         {3, BuffPerformTime::EndTurn, true, false, true, 5}}) {
        // The item stays on b for the rest of the loop, so the cases without the skill are cast by
        // a, who never gets it.
        BattleUnit& caster = c.longerBuffs ? b : a;
        // Given once only; otherwise b would carry the same skill on a second item by the last
        // case.
        if (c.longerBuffs && b.items.empty())
            GiveItemSkill(b, "IncreaseBuffDuration");
        BattleUnit& target = c.self ? caster : x;
        auto spell = BuffSpell("Ward", BuffCategory::DamageReduction, c.turns, 10);
        spell->buffPerformTime = c.time;
        // Built by hand rather than through Apply, since the mark for a wave start has to be on
        // the projectile before it lands.
        ProjectilePtr p = rig.Shot(caster, target, spell);
        if (c.startWave)
            p->optionalId = "StartWaveAction";
        spell->buffComponents[0]->OnSpellCollision(*p);
        Buff* buff = rig.FindBuff(target, "Ward");
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->GetTurns(), c.out) << c.turns << " self " << c.self;
        // A refresh resets to the spell's turns, without the bonuses.
        spell->buffComponents[0]->OnSpellCollision(*rig.Shot(caster, target, spell));
        // In the first case the turns go from 3 back to 2, although the same self-cast earned the
        // bonus when the buff was new.
        EXPECT_EQ(buff->GetTurns(), c.turns);
        EXPECT_TRUE(spell->buffComponents[0]->BuffExisted());
        // The next case uses the name "Ward" again, often on the same unit, and would otherwise
        // refresh this buff and miss its bonuses.
        buff->RemoveBuff();
    }
}

// No amount is passed to the spell, so the burn takes its caster's damage: 10 from a, then 14 from
// b. Without stacking the newer amount replaces the old one (14); with stacking they are added
// (24). Either way a remains the caster, even though b's number is in use.
TEST_F(Buffs, RefreshKeepsOneBuffAndItsFirstCaster) {
    rig.Data(a).damage = 10;
    rig.Data(b).damage = 14;
    for (const bool stack : {false, true}) {
        auto spell = BuffSpell<DotBuff>("Burn", BuffCategory::Burn, 2);
        spell->stackBuffDamage = stack;
        rig.Apply(a, x, spell);
        Buff* buff = rig.Apply(b, x, spell);
        EXPECT_EQ(CountBuffs(x), 1u);
        EXPECT_EQ(buff->GetCasterCard(), &a);
        EXPECT_EQ(buff->GetDamage(), stack ? 24 : 14);
        EXPECT_EQ(rig.Log().back().targets.at(0).text, "Buff");  // a refresh is logged too
        // Clears x for the stacking round, whose sum must start from a's 10 alone.
        buff->RemoveBuff();
    }
}

TEST_F(Buffs, AmountRules) {
    // With the caster at 10, the flat shield of 25 below shows that a given amount is used as it
    // is.
    rig.Data(a).damage = 10;
    rig.Data(x).maxLife = 205;
    auto flat = BuffSpell<BarrierBuff>("Shield", BuffCategory::Barrier, 2, 25);
    EXPECT_EQ(rig.Apply(a, x, flat)->GetDamage(), 25);
    auto share = BuffSpell("Rot", BuffCategory::DamageReceived);
    share->damageSource = DamageSource::TargetHealth;
    // 10 % of the target's maximum life of 205, not of the caster's damage.
    share->buffDamagePercentage = 10;
    EXPECT_EQ(rig.Apply(a, x, share)->GetDamage(), 20);  // 20.5 to even
    // A share of the caster's damage passes the caster's bonuses (here +50 % fire).
    rig.Apply(a, a, BuffSpell("Ignite", BuffCategory::IncreaseFireDamage, 2, 50));
    auto fire = BuffSpell<DotBuff>("Flames", BuffCategory::Burn);
    // The type must match the bonus: Ignite raises fire damage. Ignite also has to be on a before
    // this cast, as the amount is worked out when the buff lands.
    fire->damageType = DamageType::Fire;
    fire->buffDamagePercentage = 50;
    EXPECT_EQ(rig.Apply(a, x, fire)->GetDamage(), 7);  // 5 + 2 (2.5 to even)
}

// The change is worked out once, when the buff lands, and that stored amount is taken back at the
// end, whatever the stat has become meanwhile.
TEST_F(Buffs, StatChangesAreTakenBackExactly) {
    rig.Data(x).damage = 47;
    auto rage = BuffSpell<StatChangeBuff>("Rage", BuffCategory::StatChange, 2, 20);
    rage->buffStatChange = BuffStatChange::damage;
    Buff* buff = rig.Apply(a, x, rage);
    EXPECT_EQ(rig.Data(x).damage, 56);  // + 9 (9.4 truncated)
    // 20 % of 47 is 9.4, kept as the whole number 9.
    EXPECT_EQ(buff->GetStatChangeAmount(), 9);
    rig.Apply(a, x, rage);  // a refresh changes no number
    EXPECT_EQ(rig.Data(x).damage, 56);
    // Something else moves the stat while the buff runs. The end subtracts the stored 9, giving
    // 91; a new 20 % of 100 would give 80.
    rig.Data(x).damage = 100;
    buff->RemoveBuff();
    EXPECT_EQ(rig.Data(x).damage, 91);

    struct Case {
        BuffStatChange stat;
        int32_t before, amount, during, after;
    };
    // Resistance and critical chance change by points, speed by a share of itself. 75 + 30 is held
    // at 90, and the end takes the whole 30 off, giving 60. 20 % of speed 3 is 0.6, so nothing is
    // added and nothing taken back.
    for (const Case c : {Case{BuffStatChange::fireRes, 75, 30, 90, 60},
                         {BuffStatChange::fireRes, 10, -30, -20, 10},
                         {BuffStatChange::critChance, 5, 10, 15, 5},
                         {BuffStatChange::speed, 3, 20, 3, 3}}) {  // 0.6 truncates to 0
        // A reference into b's live data, so the later checks see what the buff does to it. Any
        // stat not named here falls through to speed, so a case for another stat needs its own
        // branch.
        int32_t& number = c.stat == BuffStatChange::fireRes      ? rig.Data(b).fireRes
                          : c.stat == BuffStatChange::critChance ? rig.Data(b).critChance
                                                                 : rig.Data(b).speed;
        number = c.before;
        auto spell = BuffSpell<StatChangeBuff>("Change", BuffCategory::StatChange, 2, c.amount);
        spell->buffStatChange = c.stat;
        Buff* change = rig.Apply(a, b, spell);
        EXPECT_EQ(number, c.during) << EnumName(c.stat);
        number += 5;  // the number moves meanwhile: a share of 0 stays 0
        // Also needed for the next case, which would otherwise refresh this "Change" instead of
        // applying its own amount.
        change->RemoveBuff();
        EXPECT_EQ(number, c.after + 5) << EnumName(c.stat);
    }
    // Elemental resistance changes the three elemental ones only.
    auto ward = BuffSpell<StatChangeBuff>("Ward", BuffCategory::StatChange, 2, 15);
    ward->buffStatChange = BuffStatChange::elementalRes;
    rig.Apply(a, b, ward);
    EXPECT_EQ(rig.Data(b).coldRes, 15);
    EXPECT_EQ(rig.Data(b).natureRes, 15);
    EXPECT_EQ(rig.Data(b).chaosRes, 0);
}

// The barrier treats two kinds of debuff differently: a stat change still puts its buff on the
// unit but leaves the stat alone, while a plain debuff is refused outright and Apply finds
// nothing.
TEST_F(Buffs, MagicBarrierStopsDebuffs) {
    GiveMagicBarrier(x);
    rig.Data(x).armor = 10;
    auto sunder = BuffSpell<StatChangeBuff>("Sunder", BuffCategory::StatChange, 2, -50);
    // The barrier goes by this field, not by the sign of the amount. The Blessing below leaves it
    // unset and lands.
    sunder->buffType = BuffType::Debuff;
    sunder->buffStatChange = BuffStatChange::armor;
    Buff* icon = rig.Apply(a, x, sunder);
    ASSERT_NE(icon, nullptr);          // the icon stays for its turns …
    EXPECT_EQ(rig.Data(x).armor, 10);  // … without its change
    icon->RemoveBuff();
    // Had the removal given back a change that was never made, the armor would no longer be 10.
    EXPECT_EQ(rig.Data(x).armor, 10);  // and its end takes nothing back
    auto curse = BuffSpell("Hex", BuffCategory::DamageReceived);
    curse->buffType = BuffType::Debuff;
    EXPECT_EQ(rig.Apply(a, x, curse), nullptr);
    // The list holds a single "Buff", so the refused Hex shows only as "Immune" and is not logged
    // as a buff.
    EXPECT_EQ(rig.TextsOver(x), (std::vector<std::string>{"Buff", "Immune", "Immune"}));
    // A buff is not a debuff.
    EXPECT_NE(rig.Apply(a, x, BuffSpell("Blessing", BuffCategory::DamageReduction)), nullptr);
}

// Each immunity stops its own kind of buff. The cases also differ on a missed projectile: the
// buffs with a class of their own, and the damage over time, stay silent, while a plain buff of
// the Freeze or Chill category shows "Immune" even then.
TEST_F(Buffs, ImmunitiesByKind) {
    struct Case {
        std::shared_ptr<SpellData> spell;
        const char* immunity;
        bool immuneWhenMissed;
    };
    // The class is the same for the four kinds; only the category tells a poison from a bleed, and
    // that is what the immunity is matched with.
    auto dot = [](BuffCategory c) { return BuffSpell<DotBuff>("Dot", c); };
    const Case cases[] = {
        {BuffSpell<ChillBuff>("Chill", BuffCategory::Chill), "ImmuneToChill", false},
        {BuffSpell<FreezeBuff>("Freeze", BuffCategory::Freeze), "ImmuneToFreeze", false},
        {BuffSpell<RootBuff>("Root", BuffCategory::Root), "ImmuneToRoot", false},
        {BuffSpell<StunBuff>("Stun", BuffCategory::Stun), "ImmuneToStun", false},
        {BuffSpell<FearBuff>("Fear", BuffCategory::Fear), "ImmuneToFear", false},
        {dot(BuffCategory::Poison), "ImmuneToPoison", false},
        {dot(BuffCategory::Bleed), "ImmuneToBleed", false},
        {dot(BuffCategory::Burn), "ImmuneToBurn", false},
        {dot(BuffCategory::Curse), "ImmuneToCurse", false},
        {BuffSpell("Frost", BuffCategory::Freeze), "ImmuneToFreeze", true},
        {BuffSpell("Cold", BuffCategory::Chill), "ImmuneToChill", true},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that the texts are counted from zero and the target carries
        // just the one immunity.
        SpellRig fresh;
        BattleUnit& caster = fresh.Hero(0);
        BattleUnit& target = fresh.Enemy(0);
        target.items.push_back(ItemWithSkills({c.immunity}));
        ProjectilePtr missed = fresh.Shot(caster, target, c.spell);
        missed->isMiss = true;
        c.spell->buffComponents[0]->OnSpellCollision(*missed);
        // Checked before the second shot, which adds an "Immune" of its own in each case.
        EXPECT_EQ(fresh.TextsOver(target).size(), c.immuneWhenMissed ? 1u : 0u) << c.immunity;
        c.spell->buffComponents[0]->OnSpellCollision(*fresh.Shot(caster, target, c.spell));
        EXPECT_TRUE(target.GetUnitData()->buffs.empty()) << c.immunity;
        EXPECT_EQ(fresh.TextsOver(target).back(), "Immune") << c.immunity;
        // The same spell lands on a unit without the item.
        c.spell->buffComponents[0]->OnSpellCollision(*fresh.Shot(caster, fresh.Enemy(1), c.spell));
        // The control: the spell itself works, so it was the item that kept it off the first
        // target.
        EXPECT_EQ(fresh.Enemy(1).GetUnitData()->buffs.size(), 1u) << c.immunity;
    }
    // A poison does not care about an immunity to bleeding.
    x.items.push_back(ItemWithSkills({"ImmuneToBleed"}));
    EXPECT_NE(rig.Apply(a, x, dot(BuffCategory::Poison)), nullptr);
}

// Fear both marks the unit and changes a stat: -50 % of speed 10 takes off 5.
TEST_F(Buffs, FearChangesItsStatUntilItEnds) {
    rig.Data(x).speed = 10;
    auto fear = BuffSpell<FearBuff>("Dread", BuffCategory::Fear, 2, -50);
    fear->buffStatChange = BuffStatChange::speed;
    Buff* buff = rig.Apply(a, x, fear);
    EXPECT_TRUE(x.IsFeared());
    EXPECT_EQ(rig.Data(x).speed, 5);
    rig.Apply(a, x, fear);
    // A refresh does not cut the speed a second time; the removal then gives back the one 5 and
    // returns it to 10.
    EXPECT_EQ(rig.Data(x).speed, 5);
    buff->RemoveBuff();
    EXPECT_EQ(rig.Data(x).speed, 10);
    EXPECT_FALSE(x.IsFeared());
}

// The spell only converts: on a unit without a chill it leaves no buff and not even a text.
TEST_F(Buffs, ChillTurnsIntoFreeze) {
    auto freeze = BuffSpell<ReplaceChillWithFreeze>("Deep Freeze", BuffCategory::Freeze);
    EXPECT_EQ(rig.Apply(a, x, freeze), nullptr);
    EXPECT_TRUE(rig.TextsOver(x).empty());
    rig.Apply(a, x, BuffSpell<ChillBuff>("Chill", BuffCategory::Chill));
    rig.Apply(a, x, BuffSpell<ChillBuff>("Frostbite", BuffCategory::Chill));
    rig.Apply(a, x, BuffSpell("Ward", BuffCategory::DamageReduction));
    ASSERT_TRUE(x.IsChilled());
    EXPECT_NE(rig.Apply(a, x, freeze), nullptr);
    EXPECT_FALSE(x.IsChilled());
    EXPECT_TRUE(x.IsFrozen());
    // Of the three buffs both chills go, whatever their names, the Ward stays and one freeze
    // comes: 3 - 2 + 1 = 2.
    EXPECT_EQ(CountBuffs(x), 2u);
}

// A tick goes through the damage calculation, so effects on the target count: the poison's 8 is
// raised by half to 12, and 50 - 12 leaves 38.
TEST_F(Buffs, TicksPassTheCalculationAndChangeLife) {
    // No armor, so that only the Weak debuff changes the number.
    rig.Data(x).armor = 0;
    rig.Data(x).currentLife = 50;
    auto poison = BuffSpell<DotBuff>("Venom", BuffCategory::Poison, 2, 8);
    rig.Apply(a, x, poison);
    rig.Apply(a, x, BuffSpell("Weak", BuffCategory::DamageReceived, 2, 50));
    rig.Spells().PerformBuffs(x, BuffPerformTime::StartTurn);
    EXPECT_EQ(rig.Data(x).currentLife, 38);
    const BattleLogTarget& text = rig.Log().back().targets.at(0);
    EXPECT_EQ(text.text, "12");
    EXPECT_FALSE(text.isCritical);
    EXPECT_TRUE(SameColor(text.textColor, kDamageRed));
    // The tick is logged under the unit that cast the poison, not the one that suffers it.
    EXPECT_EQ(rig.Log().back().casterName, "A");

    rig.Data(b).currentLife = 10;
    rig.Apply(a, b, BuffSpell<RegenBuff>("Mend", BuffCategory::Regen, 2, 7));
    rig.Spells().PerformBuffs(b, BuffPerformTime::StartTurn);
    // Healing adds the plain 7 to 10.
    EXPECT_EQ(rig.Data(b).currentLife, 17);
    EXPECT_EQ(rig.Log().back().targets.at(0).text, "7");
    EXPECT_TRUE(SameColor(rig.Log().back().targets.at(0).textColor, kHealingGreen));
}

// A poison tick draws for a critical strike only if the side facing the poisoned unit has the
// skill. A draw of 49 fails and 50 strikes; the strike adds the caster's 50 % critical damage, so
// 10 becomes 15.
TEST_F(Buffs, PoisonMayStrikeCriticallyOnlyWithTheSkillOpposite) {
    rig.Data(x).armor = 0;
    rig.Data(a).critDamage = 50;
    // Five turns, because the poison has to last through the four ticks below.
    rig.Apply(a, x, BuffSpell<DotBuff>("Venom", BuffCategory::Poison, 5, 10));
    rig.Spells().PerformBuffs(x, BuffPerformTime::StartTurn);  // no draw without the skill
    EXPECT_FALSE(rig.Log().back().targets.at(0).isCritical);
    // The skill on the poisoned unit's own side does not count; on the other side it does.
    auto crit = [&] {
        auto skill = std::make_unique<PassiveSkill>();
        skill->skillId = "PoisonDotCanCrit";
        return skill;
    };
    rig.Enemy(1).passiveSkills.push_back(crit());
    // No draw is pushed for this tick either, as the skill on x's own side asks for none.
    rig.Spells().PerformBuffs(x, BuffPerformTime::StartTurn);
    // The holder need not be the caster: a cast the poison, and its ally b brings the skill.
    b.passiveSkills.push_back(crit());
    rig.random.Push(49);
    rig.Spells().PerformBuffs(x, BuffPerformTime::StartTurn);
    EXPECT_FALSE(rig.Log().back().targets.at(0).isCritical);
    rig.random.Push(50);
    rig.Spells().PerformBuffs(x, BuffPerformTime::StartTurn);
    EXPECT_TRUE(rig.Log().back().targets.at(0).isCritical);
    EXPECT_EQ(rig.Log().back().targets.at(0).text, "15");
    EXPECT_EQ(rig.random.Remaining(), 0u);
}

// A container takes four icons, filled in the order of the unit's buff list: places 0 to 3 go to
// the first, 4 to 7 to the second and 8 to the third.
TEST_F(Buffs, IconsFillTheContainersByListOrder) {
    std::vector<Buff*> buffs;
    // Nine different names, since a repeated one would refresh the earlier buff instead of adding
    // another.
    for (int i = 0; i < 9; ++i)
        buffs.push_back(rig.Apply(a, x, BuffSpell("B" + std::to_string(i), BuffCategory::None)));
    auto row = [&](int i) {
        return IconOf(x, *buffs[static_cast<size_t>(i)])->GetNode()->Parent();
    };
    EXPECT_EQ(row(3), test::CardOf(x)->buffsContainer1);
    EXPECT_EQ(row(4), test::CardOf(x)->buffsContainer2);
    EXPECT_EQ(row(8), test::CardOf(x)->buffsContainer3);
    // The rest move up one place: B4 goes from place 4 to 3, the last of the first container, and
    // B8 from 8 to 7, into the second.
    buffs[0]->RemoveBuff();
    EXPECT_EQ(row(4), test::CardOf(x)->buffsContainer1);
    EXPECT_EQ(IconOf(x, *buffs[4])->GetNode()->SiblingIndex(), 3);
    EXPECT_EQ(row(8), test::CardOf(x)->buffsContainer2);
    EXPECT_EQ(IconOf(x, *buffs[0]), nullptr);
    buffs[1]->RemoveBuff();
    buffs[1]->RemoveBuff();  // a second removal does nothing
    // Nine less two: the repeated removal must not take another buff off the list.
    EXPECT_EQ(CountBuffs(x), 7u);
    // Called by hand because no engine frame runs in this test to bring the icons up to date.
    test::CardOf(x)->SyncBuffIcons();
    EXPECT_EQ(test::CardOf(x)->GetBuffIcons().size(), 7u);
}

TEST_F(Buffs, TheCardsIconsFollowItsUnitsBuffsFromFrameToFrame) {
    Buff* venom = rig.Apply(a, x, BuffSpell("Venom", BuffCategory::Poison, 3));
    rig.engine->Frame(Engine::kFrameStep);
    ASSERT_EQ(test::CardOf(x)->GetBuffIcons().size(), 1u);
    // Kept across the next frame on purpose: the new turn count must appear on this same icon, not
    // on a rebuilt one.
    const BuffIcon* icon = test::CardOf(x)->GetBuffIcons()[0];
    EXPECT_EQ(&icon->GetBuff(), venom);
    EXPECT_EQ(icon->GetNode()->Parent(), test::CardOf(x)->buffsContainer1);
    EXPECT_EQ(icon->GetTurnsText()->text, "3");
    venom->SetTurns(1);
    rig.engine->Frame(Engine::kFrameStep);
    EXPECT_EQ(icon->GetTurnsText()->text, "1");
    venom->RemoveBuff();
    rig.engine->Frame(Engine::kFrameStep);
    // The icon has left the card by now, so the pointer above must not be used any more.
    EXPECT_TRUE(test::CardOf(x)->GetBuffIcons().empty());
    EXPECT_EQ(test::CardOf(x)->buffsContainer1->ChildCount(), 0u);
}

TEST_F(Buffs, PressingAnIconShowsItsText) {
    auto spell = BuffSpell("Ward", BuffCategory::DamageReduction, 3, 25);
    // The first three signs are the placeholder %dmg% and the last is a plain percent sign, which
    // gives "25%".
    spell->buffDescription = "Takes %dmg%% less damage for %turns% turns";
    BuffIcon* icon = IconOf(x, *rig.Apply(a, x, spell));
    icon->OnPointerDown({});
    EXPECT_TRUE(test::CardOf(x)->buffPopup->ActiveSelf());
    EXPECT_EQ(test::CardOf(x)->buffPopupText->text, "Takes 25% less damage for 3 turns");
    icon->OnPointerUp({});
    // The text shows only while the icon is held down.
    EXPECT_FALSE(test::CardOf(x)->buffPopup->ActiveSelf());
}

// The stun counts down at the end of the turns it costs: 2 to 1 on A's first turn, 1 to 0 on the
// second, and A is asked for a command on the third.
TEST(BuffTurns, AStunnedHeroLosesItsTurnsUntilTheStunEnds) {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    auto stun = BuffSpell<StunBuff>("Bash", BuffCategory::Stun, 2);
    stun->buffPerformTime = BuffPerformTime::EndTurn;
    // Cast before the clock runs, so the stun is already on A when the stage title ends and the
    // first turn begins.
    rig.Apply(rig.Enemy(0), a, stun);
    BattleManager& battle = rig.Battle();
    rig.engine->Advance(BattleManager::kStageTitleSeconds + 0.05);
    // A's first turn passed at once; its end took one turn off.
    EXPECT_EQ(battle.GetSelectedUnit(), &rig.Hero(1));
    EXPECT_EQ(SpellRig::FindBuff(a, "Bash")->GetTurns(), 1);
    // A failed ASSERT leaves only this lambda, not the test, so the checks after the calls still
    // run. It also needs a function that returns nothing, which this one is.
    auto pass = [&] {
        ASSERT_TRUE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
        rig.engine->Advance(1.0);
    };
    // Three passes complete the round, B's among them; A's turn then goes by with no command, and
    // B is up again.
    for (int i = 0; i < 3; ++i)
        pass();
    // The second lost turn used the stun up.
    EXPECT_EQ(battle.GetSelectedUnit(), &rig.Hero(1));
    EXPECT_FALSE(a.IsStunned());
    for (int i = 0; i < 3; ++i)
        pass();
    EXPECT_EQ(battle.GetSelectedUnit(), &a);
    EXPECT_TRUE(battle.AwaitingCommand());
}

// A buff stays on its target when the next wave removes the card that cast it. From then on the
// caster reads as null rather than as a stale pointer, and the ticks go on.
TEST(BuffCasters, ABuffOutlivesTheCardThatCastIt) {
    BattleSetup setup = SpellRig::Standard();
    // Without a second wave, the death of all enemies would end the battle instead of replacing
    // the cards.
    setup.waves.push_back({{test::At(test::Unit("Z", 1))}});
    SpellRig rig(setup);
    rig.engine->Advance(BattleManager::kStageTitleSeconds + 0.1);
    BattleUnit& a = rig.Hero(0);
    // With no armor the tick of 5 comes off in full.
    rig.Data(a).armor = 0;
    // Refers to a card of the first wave, so it must not be used once the next wave has come; the
    // later check asks the rig for Enemy(0) again.
    BattleUnit& x = rig.Enemy(0);
    Buff* poison = rig.Apply(x, a, BuffSpell<DotBuff>("Venom", BuffCategory::Poison, 3, 5));
    ASSERT_EQ(poison->GetCasterCard(), &x);
    BattleManager& battle = rig.Battle();
    for (BattleUnit* enemy : battle.Model().rightUnits)
        enemy->UpdateHealth(&a, -1000, DamageType::None);
    battle.Model().CheckForEndGame();  // the next wave replaces the enemy cards
    rig.engine->Advance(BattleManager::kStageTitleSeconds + 0.1);
    EXPECT_EQ(rig.Enemy(0).DisplayName(), "Z");
    EXPECT_EQ(poison->GetCasterCard(), nullptr);
    EXPECT_EQ(rig.Data(a).currentLife, 95);  // A's turn began and the poison ticked
    EXPECT_EQ(poison->GetTurns(), 2);
}

// The rule object on its own: no engine, no scene, no card.
struct CountingRemoval : BuffComponent {
    // Must be set before the buff is removed, as the override writes through it without a check.
    int* removals = nullptr;
    void OnBuffRemove() override { ++*removals; }
};

// The list shows what is on the unit now, while the buff objects themselves live on after leaving
// it. Ids rise with each new buff, so they also tell which of two buffs is older.
TEST(BuffRules, TheUnitKeepsEveryBuffItGotAndListsTheOnesOnIt) {
    UnitDataTemplate unitTemplate;
    UnitData unit(unitTemplate, 1, {});
    // These references are held while many more buffs are added, so the unit must not move its
    // buffs in memory as it grows.
    Buff& first = unit.AddBuff();
    Buff& second = unit.AddBuff();
    Buff& third = unit.AddBuff();
    EXPECT_EQ(unit.buffs, (std::vector<Buff*>{&first, &second, &third}));
    EXPECT_LT(first.Id(), second.Id());
    EXPECT_LT(second.Id(), third.Id());
    // Taken off the list by hand, as a removal does: the object stays readable, and no later
    // buff reuses its address or id.
    second.SetTurns(5);
    unit.buffs.erase(unit.buffs.begin() + 1);
    for (int i = 0; i < 20; ++i) {
        Buff& later = unit.AddBuff();
        EXPECT_NE(&later, &second);
        EXPECT_GT(later.Id(), third.Id());
    }
    EXPECT_EQ(second.GetTurns(), 5);
    // Two left after the erase, plus the twenty new ones.
    EXPECT_EQ(unit.buffs.size(), 22u);
    // Units apart share no ids.
    UnitData other(unitTemplate, 1, {});
    // The other unit's first buff already has a higher id than the newest one here, so the count
    // does not start again for each unit.
    EXPECT_GT(other.AddBuff().Id(), unit.buffs.back()->Id());
}

TEST(BuffRules, TicksRemovalAndDescriptionWithoutACard) {
    Buff plain;
    plain.SetTurns(2);
    // Without a component there is nothing to perform, so the result is false, yet a turn is still
    // used up.
    EXPECT_FALSE(plain.PerformBuff());
    EXPECT_EQ(plain.GetTurns(), 1);

    int removals = 0;
    auto component = std::make_shared<CountingRemoval>();
    component->removals = &removals;
    Buff buff;
    // Set directly, not copied as when a spell lands, so the test can watch the very component the
    // buff uses.
    buff.buffComponent = component;
    buff.SetTurns(3);
    buff.PerformBuff();  // the component ticks, and learns whose tick it is
    EXPECT_EQ(buff.GetTurns(), 2);
    EXPECT_EQ(component->GetBuff(), &buff);
    buff.RemoveBuff();
    buff.RemoveBuff();
    EXPECT_TRUE(buff.IsRemoved());
    // The component hears of the removal once, though RemoveBuff ran twice. A second call would
    // otherwise take a stat change back twice.
    EXPECT_EQ(removals, 1);

    auto spell = std::make_shared<SpellData>();
    // A placeholder that appears twice is filled in both places, and an unknown one is left as
    // written.
    spell->buffDescription = "%dmg% now, %dmg% later, %turns% turns; %other% stays";
    buff.spellData = spell;
    buff.SetDamage(12);
    // The 2 is what the single tick above left of 3 turns; a removed buff can still describe
    // itself.
    EXPECT_EQ(buff.GetFormatedDescription(), "12 now, 12 later, 2 turns; %other% stays");
    // A buff with no spell has no text to fill in and gives an empty one.
    EXPECT_EQ(Buff().GetFormatedDescription(), "");
}

}  // namespace
}  // namespace gh
