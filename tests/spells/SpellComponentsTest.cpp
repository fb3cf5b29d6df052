/*
 * Runs spell component kinds directly against small battles and checks what they leave behind:
 * life, buffs, positions, log texts and hook calls. A test sets the units' numbers in place,
 * queues random draws, builds a projectile and has its components handle the collision, with no
 * cast or flight between. The draws form a queue, so their order is part of a test: the dodge roll
 * comes before the critical roll. HookSpy skills write to one event list, so the order of hooks
 * across units can be compared as strings.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "spells/DamageCalculator.h"
#include "spells/PassiveSkill.h"
#include "spells/SpellTestSupport.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {
namespace {

using test::At;
using test::HitSpell;
using test::ItemWithSkills;
using test::SpellRig;
using test::Unit;

// Notes the hooks a dodge check, a hit and a move reach on its holder.
class HookSpy : public SkillKind<HookSpy, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "HookSpy";
    // The list is borrowed, so it has to outlive every hook call made on this skill.
    explicit HookSpy(std::vector<std::string>* out) : events(out) {}
    void CounterAttackAction(BattleUnit*, BattleUnit*, SpellManager*) override {
        events->push_back("counter");
    }
    void CounterAttackOnDodgeAction(BattleUnit*, BattleUnit*, SpellManager*) override {
        events->push_back("dodged");
    }
    void OnThisHeroTakeDamage(Projectile&) override { events->push_back("hit hook"); }
    void UnitsMoveAction(BattleUnit* self, BattleUnit*, BattleUnit*, SpellManager*) override {
        events->push_back("move " + self->DisplayName());
    }
    std::vector<std::string>* events;
};

// Makes a bare skill known by its id and numbers alone, for rules that look a skill up on a unit.
std::unique_ptr<PassiveSkill> WithId(const char* id, int32_t val1, int32_t val2 = 0) {
    auto skill = std::make_unique<PassiveSkill>();
    skill->skillId = id;
    skill->val1 = val1;
    skill->val2 = val2;
    return skill;
}

// Puts one component of the given kind at the end of a HitSpell. Tests reach it as
// spellComponents[0], which holds only while HitSpell brings none of its own.
template <class Kind>
std::shared_ptr<SpellData> SpellWith(DamageType type = DamageType::None,
                                     SpellType spellType = SpellType::Damage) {
    auto s = HitSpell(type, spellType);
    s->spellComponents.push_back(std::make_shared<Kind>());
    return s;
}

// The references are bound from rig, and members initialise in declaration order, so rig has to
// stay above them.
struct Components : ::testing::Test {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    BattleUnit& b = rig.Hero(1);
    BattleUnit& x = rig.Enemy(0);
    std::vector<std::string> events;

    void Spy(BattleUnit& card) { card.passiveSkills.push_back(std::make_unique<HookSpy>(&events)); }
    // One landing of the spell's components and buffs, as the spell manager runs it.
    ProjectilePtr Land(BattleUnit& caster, BattleUnit& target, SpellDataPtr spell) {
        return Land(rig, caster, target, std::move(spell));
    }
    // Static and given its rig, so tests whose units need items in their setup can pass a battle
    // of their own.
    static ProjectilePtr Land(SpellRig& in, BattleUnit& caster, BattleUnit& target,
                              SpellDataPtr spell) {
        ProjectilePtr p = in.Shot(caster, target, std::move(spell));
        // Spell components go first because they write the outcome, such as isMiss, on the
        // projectile that the buff components then receive.
        for (const auto& c : p->spellData->spellComponents)
            c->OnSpellCollision(*p);
        for (const auto& c : p->spellData->buffComponents)
            c->OnSpellCollision(*p);
        return p;
    }
};

// Each row gets its own rig, so a root, a chill or a leftover draw can't reach the next one. A
// draw under the dodge chance is a miss: 99 under 100 dodges, 30 against 30 doesn't. Rooted and
// undodgeable hits queue no draw, and the dead target reaches neither hook.
TEST_F(Components, DodgeCheckAndItsCounterattackHooks) {
    struct Case {
        const char* what;
        int32_t dodge, life;
        bool canDodge, rooted, chilledAndCantDodge;
        std::vector<int32_t> draws;
        bool miss;
        std::vector<std::string> hooks;
    };
    for (const Case& c : {
             Case{"dead target", 100, 0, true, false, false, {}, false, {}},
             Case{"rooted", 100, 50, true, true, false, {}, false, {"counter"}},
             Case{"dodge 100", 100, 50, true, false, false, {99}, true, {"dodged"}},
             Case{"dodge 30 at 30", 30, 50, true, false, false, {30}, false, {"counter"}},
             Case{"cannot dodge", 100, 50, false, false, false, {}, false, {"counter"}},
             Case{"chilled", 100, 50, true, false, true, {0}, false, {"counter"}},
         }) {
        SpellRig r;
        BattleUnit& caster = r.Hero(0);
        BattleUnit& target = r.Enemy(0);
        events.clear();
        target.passiveSkills.push_back(std::make_unique<HookSpy>(&events));
        r.Data(target).dodge = c.dodge;
        r.Data(target).currentLife = c.life;
        if (c.rooted)
            test::AddBuff(target, BuffCategory::Root, BuffPerformTime::EndTurn, 2);
        // The queued 0 would dodge at 100. The expected hit comes from the caster's skill, which
        // applies because the target is chilled, and the draw is consumed all the same.
        if (c.chilledAndCantDodge) {
            test::AddBuff(target, BuffCategory::Chill, BuffPerformTime::EndTurn, 2);
            caster.passiveSkills.push_back(WithId("FrozenOrChilledCantDodge", 0));
        }
        for (int32_t d : c.draws)
            r.random.Push(d);
        auto spell = HitSpell(DamageType::None);
        spell->canDodge = c.canDodge;
        ProjectilePtr p = r.Shot(caster, target, spell);
        EXPECT_EQ(SpellComponent::IsMiss(*p), c.miss) << c.what;
        EXPECT_EQ(events, c.hooks) << c.what;
        // A draw left over means the check skipped a roll it should have made.
        EXPECT_EQ(r.random.Remaining(), 0u) << c.what;
    }
}

// The chance is a sum compared with one draw: 10 of the caster plus 15 of the spell is 25, so 24
// is critical and 25 is not. A chilled target adds the skill's 20, which moves the edge to 45.
TEST_F(Components, CriticalChanceAddsTheSpellAndTheTargetsState) {
    rig.Data(a).critChance = 10;
    auto spell = HitSpell(DamageType::None);
    spell->additionalCritRate = 15;
    struct Case {
        bool chilled;
        int32_t draw;
        bool critical;
    };
    a.passiveSkills.push_back(WithId("IncreasedCritChanceOnChilled", 20));
    for (const Case c :
         {Case{false, 24, true}, {false, 25, false}, {true, 44, true}, {true, 45, false}}) {
        // x is shared by the rows and stays chilled once it is, so the rows without chill have to
        // come first.
        if (c.chilled && !x.IsChilled())
            test::AddBuff(x, BuffCategory::Chill, BuffPerformTime::EndTurn, 2);
        rig.random.Push(c.draw);
        EXPECT_EQ(SpellComponent::IsCritical(*rig.Shot(a, x, spell)), c.critical) << c.draw;
    }
    // Against a rooted target the rooted skill's first number adds to the chance.
    b.passiveSkills.push_back(WithId("IncreasedCritOnRooted", 30, 50));
    test::AddBuff(x, BuffCategory::Root, BuffPerformTime::EndTurn, 2);
    rig.Data(b).critChance = 0;
    rig.random.Push(29);
    EXPECT_TRUE(SpellComponent::IsCritical(*rig.Shot(b, x, HitSpell(DamageType::None))));
}

// The spell carries both a damage and a buff component, so the miss has to stop the two of them.
// The dodge answer comes before the damage hook.
TEST_F(Components, ADodgedHitChangesNothingButStillRunsTheDamageHooks) {
    Spy(x);
    rig.Data(x).dodge = 100;
    auto spell = SpellWith<DamageSpell>();
    spell->buffComponents.push_back(std::make_shared<GeneralBuff>());
    spell->buffCategory = BuffCategory::DamageReduction;
    spell->turns = 2;
    rig.random.Push(0);
    ProjectilePtr p = Land(a, x, spell);
    EXPECT_TRUE(p->isMiss);
    EXPECT_EQ(rig.Data(x).currentLife, 100);
    EXPECT_TRUE(rig.Data(x).buffs.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"dodged", "hit hook"}));
    ASSERT_EQ(rig.Log().size(), 1u);
    EXPECT_EQ(rig.Log()[0].targets[0].text, "Dodge");
    EXPECT_TRUE(SameColor(rig.Log()[0].targets[0].textColor, kWhite));
}

// Leech and drain are two separate heals from the same hit, each logged over the caster. In the
// second row 9 damage leeches 2.7, shown as 3, and then drains 50 percent, 4.5, shown as 4 because
// halves go to the even number.
TEST_F(Components, HitsLeechAndDrain) {
    // LifeLeach's record leeches 30 percent.
    BattleSetup s = SpellRig::Standard();
    s.heroes[0] = At(Unit("A", 9), {ItemWithSkills({"LifeLeach", "LifeLeach"})});
    SpellRig r(s);
    BattleUnit& caster = r.Hero(0);
    BattleUnit& target = r.Enemy(0);
    struct Case {
        std::shared_ptr<SpellData> spell;
        int32_t damage, flat;
        std::vector<std::string> casterTexts;
    };
    auto drain = SpellWith<DamageAndHealSpell>();
    // Here flatDamage is the percentage of the damage that goes back to the caster.
    drain->flatDamage = 50;
    for (const Case& c : {Case{SpellWith<DamageSpell>(), 25, 0, {"8"}},  // 7.5 to even
                          Case{drain, 9, 50, {"3", "4"}}}) {             // 2.7, then 4.5
        r.Data(caster).damage = c.damage;
        r.Data(caster).currentLife = 50;
        r.Data(target).currentLife = 100;
        r.random.Push(99);  // dodge roll
        r.random.Push(99);  // critical roll
        const size_t before = r.Log().size();
        ProjectilePtr p = r.Shot(caster, target, c.spell);
        p->spellData->spellComponents[0]->OnSpellCollision(*p);
        EXPECT_EQ(r.Data(target).currentLife, 100 - c.damage);
        std::vector<std::string> texts;
        for (size_t i = before; i < r.Log().size(); ++i) {
            const auto& t = r.Log()[i].targets[0];
            if (t.targetName == "A") {
                texts.push_back(t.text);
                EXPECT_TRUE(SameColor(t.textColor, kHealingGreen));
            }
        }
        EXPECT_EQ(texts, c.casterTexts) << "listed twice, leeches once";
        EXPECT_TRUE(SameColor(p->combatTextColor, kDamageRed));
    }
}

// The enemies stand at 3, 2, 1 and 0, so the target at 2 has neighbours at 3 and 1. A neighbour's
// share of the 30 is 8, reduced by its own resistance: 25 fire resistance leaves 6, so life ends
// at 94, while the other neighbour falls to 92.
TEST_F(Components, SplashHitsLivingNeighboursThroughTheirOwnDefences) {
    BattleSetup s = SpellRig::Standard();
    s.heroes[0] = At(Unit("A", 9), {ItemWithSkills({"LifeLeach"})});
    s.waves[0].units = {At(Unit("N1")), At(Unit("T")), At(Unit("N2")), At(Unit("Far"))};
    SpellRig r(s);
    BattleUnit& caster = r.Hero(0);
    BattleUnit& target = r.Enemy(1);  // at position 2
    r.Data(caster).damage = 30;
    r.Data(caster).currentLife = 50;
    r.Data(r.Enemy(0)).fireRes = 25;  // 8 − 2
    r.random.Push(99);
    r.random.Push(99);
    auto spell = SpellWith<SplashDamageSpell>(DamageType::Fire);
    ProjectilePtr p = r.Shot(caster, target, spell);
    spell->spellComponents[0]->OnSpellCollision(*p);
    EXPECT_EQ(r.Data(target).currentLife, 70);
    EXPECT_EQ(r.Data(r.Enemy(0)).currentLife, 94);
    EXPECT_EQ(r.Data(r.Enemy(2)).currentLife, 92);
    // After the splash the projectile has to describe the main hit again for whatever runs next.
    EXPECT_EQ(p->targetCard, &target);
    EXPECT_EQ(p->damage, 30);
    // The leech covers the sum after defences, 30 + 6 + 8 = 44, and adds 13 to the 50 life.
    EXPECT_EQ(r.Data(caster).currentLife, 63);  // 30 % of 44 = 13.2
    EXPECT_EQ(r.TextsOver(target), std::vector<std::string>{"30"});
}

TEST_F(Components, HealsAndResurrections) {
    auto heal = SpellWith<HealSpell>(DamageType::None, SpellType::Heal);
    rig.Data(a).damage = 13;
    rig.Data(b).currentLife = 10;
    rig.random.Push(0);  // dodge roll: a heal lands all the same
    rig.random.Push(0);  // critical
    ProjectilePtr p = Land(a, b, heal);
    EXPECT_FALSE(p->isMiss);
    EXPECT_TRUE(p->isCritical);
    // The critical doubles the 13 to 26, on top of the 10 life left.
    EXPECT_EQ(rig.Data(b).currentLife, 36);

    auto raise = SpellWith<ResurectSpell>(DamageType::None, SpellType::Resurrect);
    // For a resurrection flatDamage is a percentage of the maximum life: 30 percent of 95 is 28.5.
    raise->flatDamage = 30;
    rig.Data(x).maxLife = 95;
    x.UpdateHealth(&a, -1000, DamageType::None);
    rig.random.Push(99);  // critical only: a dead target rolls no dodge
    Land(a, x, raise);
    EXPECT_EQ(rig.Data(x).currentLife, 28);  // 28.5 truncated
    EXPECT_TRUE(x.IsAlive());
}

// The skill sits on two items, so it can apply twice after one heal; the healed unit must still
// end with a single buff.
TEST_F(Components, AShieldFollowsEveryHealOfItsHolder) {
    BattleSetup s = SpellRig::Standard();
    s.heroes[0] = At(Unit("A", 9), {ItemWithSkills({"ShieldOnHealSpell"}),
                                    ItemWithSkills({"ShieldOnHealSpell"})});
    SpellRig r(s);
    BattleUnit& healer = r.Hero(0);
    r.Data(r.Hero(1)).currentLife = 10;
    r.random.Push(99);
    r.random.Push(99);
    Land(r, healer, r.Hero(1), SpellWith<HealSpell>(DamageType::None, SpellType::Heal));
    ASSERT_EQ(r.Data(r.Hero(1)).buffs.size(), 1u) << "the second application refreshes the first";
    EXPECT_EQ(r.Data(r.Hero(1)).buffs[0]->GetSpellData()->spellName, "Holy Shield");

    // After a drain the heal went to the caster, and so does the shield.
    r.random.Push(99);
    r.random.Push(99);
    auto drain = SpellWith<DamageAndHealSpell>();
    drain->flatDamage = 50;
    Land(r, healer, r.Enemy(0), drain);
    EXPECT_TRUE(r.Data(r.Enemy(0)).buffs.empty());
    ASSERT_EQ(r.Data(healer).buffs.size(), 1u);
    EXPECT_EQ(r.Data(healer).buffs[0]->GetOwnerCard(), &healer);
}

TEST_F(Components, DispelsRemoveDebuffsOnly) {
    auto one = SpellWith<DispellSpell>(DamageType::None, SpellType::Dispell);
    one->canDodge = false;
    Land(a, b, one);  // nothing to remove, nothing drawn
    std::vector<Buff*> debuffs;
    for (auto category : {BuffCategory::Dot, BuffCategory::Root, BuffCategory::Stun}) {
        debuffs.push_back(test::AddBuff(b, category, BuffPerformTime::EndTurn, 2));
        // The buff's spell data is copied before the change and then swapped in, so any other
        // holder of the same data keeps its type.
        auto spell = std::make_shared<SpellData>(*debuffs.back()->GetSpellData());
        spell->buffType = BuffType::Debuff;
        debuffs.back()->spellData = spell;
    }
    test::AddBuff(b, BuffCategory::Regen, BuffPerformTime::EndTurn, 2);
    // The draw is an index into the debuffs in the order they were added: 1 is Root, so Dot, Stun
    // and Regen stay.
    rig.random.Push(1);
    Land(a, b, one);
    EXPECT_EQ(rig.Data(b).buffs.size(), 3u);
    EXPECT_FALSE(b.IsRooted());
    auto all = SpellWith<DispellAllSpell>(DamageType::None, SpellType::Dispell);
    all->canDodge = false;
    Land(a, b, all);
    ASSERT_EQ(rig.Data(b).buffs.size(), 1u);
    EXPECT_EQ(rig.Data(b).buffs[0]->GetSpellData()->buffCategory, BuffCategory::Regen);
}

// A move trades places with whoever stands on the neighbouring position, found by position and not
// by list index. The enemy list starts at 3 and falls, so going back lowers the number.
TEST_F(Components, MovesFindTheirPartnerByPosition) {
    // Takes two positions. A unit listed right behind it in the wave gets no place, which is why T
    // has index 1 in the row with the giant ahead.
    auto giant = Unit("Giant");
    giant->isDoubleSize = true;
    struct Case {
        const char* what;
        std::vector<BattleUnitSetup> wave;
        std::shared_ptr<SpellData> spell;
        int targetIndex;  // in the enemy list
        bool casterIsTarget, rootTarget;
        std::vector<int32_t> positionsAfter;  // first positions of the enemy list
        std::vector<std::string> log;
    };
    auto X = [] { return At(Unit("X")); };
    // Move texts can appear although nobody moves: a rooted target or a giant partner logs its own
    // text first, then both Move texts follow and the places stay. At the back edge, and for the
    // self move against a giant, nothing is logged. An empty place can be a partner, but gets no
    // text.
    const std::vector<Case> cases = {
        {"pushed at the back",
         {X(), X(), X(), X()},
         SpellWith<MoveBackSpell>(),
         3,
         false,
         false,
         {3, 2, 1, 0},
         {}},
        {"pushed",
         {At(Unit("P")), At(Unit("T")), At(Unit("Q"))},
         SpellWith<MoveBackSpell>(),
         1,
         false,
         false,
         {3, 1, 2, 0},
         {"Move Q", "Move T"}},
        {"rooted",
         {At(Unit("P")), At(Unit("T")), At(Unit("Q"))},
         SpellWith<MoveBackSpell>(),
         1,
         false,
         true,
         {3, 2, 1, 0},
         {"Rooted T", "Move Q", "Move T"}},
        {"giant behind",
         {At(Unit("P")), At(Unit("T")), At(giant)},
         SpellWith<MoveBackSpell>(),
         1,
         false,
         false,
         {3, 2, 1},
         {"Immune Giant", "Move Giant", "Move T"}},
        {"giant ahead",
         {At(giant), X(), At(Unit("T")), X()},
         SpellWith<MoveForwardSelf>(),
         1,
         true,
         false,
         {3, 1, 0},
         {}},
        {"into an empty place",
         {At(Unit("P")), BattleUnitSetup{}, At(Unit("T"))},
         SpellWith<MoveForwardSpell>(),
         2,
         false,
         false,
         {3, 1, 2, 0},
         {"Move T"}},
    };
    for (const Case& c : cases) {
        BattleSetup s = SpellRig::Standard();
        s.waves[0].units = c.wave;
        SpellRig r(s);
        BattleUnit& target = r.Enemy(static_cast<size_t>(c.targetIndex));
        if (c.rootTarget)
            test::AddBuff(target, BuffCategory::Root, BuffPerformTime::EndTurn, 2);
        c.spell->canDodge = false;
        BattleUnit& caster = c.casterIsTarget ? target : r.Hero(0);
        ProjectilePtr p = r.Shot(caster, target, c.spell);
        c.spell->spellComponents[0]->OnSpellCollision(*p);
        std::vector<int32_t> after;
        for (BattleUnit* card : r.Battle().Model().rightUnits)
            after.push_back(card->GetSinglePosition());
        EXPECT_EQ(after, c.positionsAfter) << c.what;
        std::vector<std::string> log;
        for (const auto& record : r.Log())
            log.push_back(record.targets[0].text + " " + record.targets[0].targetName);
        EXPECT_EQ(log, c.log) << c.what;
    }
}

// The caster pulls itself, so a is both ends of the shot and b is displaced without being
// targeted. Even x on the other side is told, and each unit once although two of them moved.
TEST_F(Components, ASwapTellsEveryUnitOnce) {
    for (BattleUnit* card : {&a, &b, &x})
        Spy(*card);
    auto pull = SpellWith<MoveForwardSpell>();
    pull->canDodge = false;
    pull->targetTeam = TargetTeam::Own;
    Land(a, a, pull);
    EXPECT_EQ(a.GetSinglePosition(), 1);
    EXPECT_EQ(b.GetSinglePosition(), 0);
    // The target's dodge check answers first; then the move hooks of every unit.
    EXPECT_EQ(events, (std::vector<std::string>{"counter", "move A", "move B", "move X"}));
}

}  // namespace
}  // namespace gh
