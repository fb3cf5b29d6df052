/*
 * Checks how the battle AI judges a spell, draws a target and spends its turn by casting, moving
 * or passing. Two tests put questions to the AI directly; the others run a battle on a CommandRig
 * and read the outcome from the log, the positions and the recorded landings. Waves are listed
 * front first, so in a full wave the first entry is Enemy(3) and the last Enemy(0). Time passes
 * only through Wait, which makes the AI's delays testable to a fraction of a second.
 */
#include <gtest/gtest.h>

#include "battle/AIManager.h"
#include "battle/CommandRig.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::CommandRig;
using test::Entry;
using test::LandingRecorder;
using test::MakeUnit;

std::shared_ptr<SpellData> SpellOf(const char* name, SpellType type,
                                   BuffType buffType = BuffType::None) {
    auto s = test::NewSpell(name);
    s->spellType = type;
    s->buffType = buffType;
    return s;
}

// A buff that names the spell it came from.
void Carry(BattleUnit& owner, const char* spellName, BuffCategory category, BuffType type) {
    // The spell data is copied before it is renamed, so the data the buff was created with stays
    // unchanged. The name matters because the stacking cases below compare a spell with the buffs
    // already on its target.
    Buff* buff = test::AddBuff(owner, category, BuffPerformTime::EndTurn, 3);
    auto spell = std::make_shared<SpellData>(*buff->GetSpellData());
    spell->spellName = spellName;
    spell->buffType = type;
    buff->spellData = spell;
}

TEST(AIManager, WorthTestsInTheirOrder) {
    // Case::spell is an index into this list, so a new spell belongs at the end or the cases have
    // to be renumbered.
    const std::vector<SpellDataPtr> spells = {
        SpellOf("Heal", SpellType::Heal),
        SpellOf("Hit", SpellType::Damage),
        SpellOf("Hex", SpellType::DamageAndDebuff, BuffType::Debuff),
        SpellOf("Shove", SpellType::DamageAndMoveBack),
        SpellOf("Smash", SpellType::DoubleDamageOnFrozen),
        SpellOf("Push", SpellType::MoveBack),
        SpellOf("Pull", SpellType::MoveForward),
        SpellOf("Cleanse", SpellType::Dispell),
        SpellOf("Ward", SpellType::Buff, BuffType::Buff),
        SpellOf("Trip", SpellType::DamageAndMoveBack, BuffType::Debuff),
    };
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 9, 50, spells));
    s.waves.push_back({{Entry(MakeUnit("Front", 1)), Entry(MakeUnit("Mid", 1)),
                        Entry(MakeUnit("Hurt", 1)), Entry(MakeUnit("Back", 1))}});
    CommandRig rig(s, {.fullUnitsControll = true});
    BattleManager& b = rig.Start();
    BattleUnit* front = rig.Enemy(3);
    BattleUnit* mid = rig.Enemy(2);
    BattleUnit* hurt = rig.Enemy(1);
    BattleUnit* back = rig.Enemy(0);
    // One point of damage makes this the only wounded unit, the one target a heal is worth casting
    // on.
    hurt->GetUnitData()->currentLife -= 1;
    // Mid is both immune and already carries "Trip", while Back carries "Ward". These buffs decide
    // the cases for damage, dispel and stacking.
    Carry(*mid, "Shield", BuffCategory::Immune, BuffType::Buff);
    Carry(*mid, "Trip", BuffCategory::Root, BuffType::Debuff);
    Carry(*back, "Ward", BuffCategory::Barrier, BuffType::Buff);

    struct Case {
        int spell;
        BattleUnit* target;
        bool worth;
    };
    for (const Case& c : {
             Case{0, hurt, true},
             {0, front, false},  // heal only the hurt
             {1, front, true},
             {1, mid, false},  // never damage the immune
             {2, mid, true},   // …but its debuff is still new
             {3, front, false},
             {4, front, false},  // other damaging types need a buff
             {5, front, true},
             {5, back, false},  // nothing behind the back
             {6, back, true},
             {6, front, false},  // nothing before the front
             {7, mid, true},
             {7, front, false},  // a dispel needs a debuff
             {8, front, true},
             {8, back, false},  // no stacking
             {9, front, true},
             {9, mid, false},  // a move with a debuff
         }) {
        // The spell is taken from the hero rather than from the list, since the AI judges the
        // unit's own Spell objects.
        const Spell& spell = *rig.Hero(0)->GetSpells()[static_cast<size_t>(c.spell)];
        EXPECT_EQ(b.Model().AI().IsItWorthCasting(spell, *rig.Hero(0), *c.target), c.worth)
            << spell.GetSpellData()->spellName << " on " << c.target->DisplayName();
    }
}

// A draw picks an index into a list where each target fills as many entries as its weight, so the
// scripted numbers test the edges of each share.
TEST(AIManager, TargetsAreWeightedTowardTheFront) {
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 9));
    // The giant takes places 3 and 2 and so displaces "X". Enemy(1) is therefore "Mid", with a
    // weight of 10.
    s.waves.push_back({{Entry(MakeUnit("Giant", 1, 80, {}, true)), Entry(MakeUnit("X", 1)),
                        Entry(MakeUnit("Mid", 1)), Entry(MakeUnit("Back", 1))}});
    CommandRig rig(s, {.fullUnitsControll = true});
    BattleManager& b = rig.Start();
    BattleUnit* giant = rig.Enemy(3);
    BattleUnit* back = rig.Enemy(0);
    // Weights 20 (the giant holds 3 and 2, counted at 3) and 5: 25 entries.
    rig.random.Script({0, 19, 20, 24});
    std::vector<BattleUnit*> drawn;
    // 0 and 19 are the first and last entries of the giant's 20, and 20 and 24 those of the back
    // unit's 5.
    for (int i = 0; i < 4; ++i)
        drawn.push_back(b.Model().AI().GetSemiRandomTarget({giant, back}));
    EXPECT_EQ(drawn, (std::vector<BattleUnit*>{giant, giant, back, back}));
    // 20 + 10 + 5: the third entry's share starts at 30.
    rig.random.Script({29, 30});
    // The giant holds entries 0 to 19 and Mid 20 to 29, so 29 is the last draw that still picks
    // Mid.
    EXPECT_EQ(b.Model().AI().GetSemiRandomTarget({giant, rig.Enemy(1), back}), rig.Enemy(1));
    EXPECT_EQ(b.Model().AI().GetSemiRandomTarget({giant, rig.Enemy(1), back}), back);
}

// Hero A passes; then the enemy at `acting` decides.
struct Duel {
    // Hero A, with speed 9, is faster than the units in these tests and opens each battle. The
    // title is waited out here because commands are refused while it shows.
    explicit Duel(std::vector<BattleUnitSetup> wave) {
        BattleSetup s;
        s.heroes[0] = Entry(MakeUnit("A", 9));
        s.waves.push_back({std::move(wave)});
        rig = std::make_unique<CommandRig>(s);
        rig->StartPastTitle();
    }
    void HeroPasses() {
        // A failed ASSERT leaves only this function, not the test that called it, so the test
        // carries on to its own checks.
        BattleManager& b = rig->Battle();
        ASSERT_TRUE(b.Execute(BattleCommand::Skip(rig->Hero(0))));
    }
    std::unique_ptr<CommandRig> rig;
};

TEST(AIManager, WithNothingUsefulItPasses) {
    auto slow = SpellOf("Slow", SpellType::Damage);
    // The 3 belongs to the spell's data; the 2 set below is the turns still to wait on the unit's
    // own copy. That leaves E without a spell it can cast.
    slow->cooldown = 3;
    Duel d({Entry(MakeUnit("E", 5, 50, {slow}))});
    BattleUnit* e = d.rig->Enemy(3);
    e->GetSpells()[0]->cooldown = 2;
    d.HeroPasses();
    // Just over the 0.5 s an enemy waits before it acts. A pass needs no attack wait on top.
    d.rig->Wait(0.6);
    // Passing still counts as a turn for the cooldown: 2 becomes 1.
    EXPECT_EQ(e->GetSpells()[0]->GetCooldown(), 1);
    EXPECT_EQ(d.rig->Log().back().casterName, "E");
    EXPECT_EQ(d.rig->Log().back().targets.at(0).text, "Skip");
    EXPECT_EQ(d.rig->Battle().GetSelectedUnit(), d.rig->Hero(0));
}

TEST(AIManager, APushedUnitWalksBackUnlessRooted) {
    for (bool rooted : {false, true}) {
        auto heal = SpellOf("Mend", SpellType::Heal);
        heal->targetTeam = TargetTeam::Own;
        // E starts at position 1 with Y in front of it at 2. Nobody is hurt, so its only spell is
        // of no use and the turn is free for walking.
        Duel d({Entry(MakeUnit("X", 1)), Entry(MakeUnit("Y", 1)),
                Entry(MakeUnit("E", 5, 50, {heal})), Entry(MakeUnit("Z", 1))});
        BattleManager& b = d.rig->Battle();
        BattleUnit* e = d.rig->Enemy(1);
        BattleUnit* y = d.rig->Enemy(2);
        b.Model().SwitchUnits(e, y);  // pulled forward from 1 to 2
        ASSERT_EQ(e->GetSinglePosition(), 2);
        // The root goes on Y, not on E. Walking back means changing places with Y, so a held
        // neighbour is enough to stop it.
        if (rooted)
            test::AddBuff(*y, BuffCategory::Root, BuffPerformTime::EndTurn, 3);
        const size_t logged = d.rig->Log().size();
        d.HeroPasses();
        d.rig->Wait(0.6);
        EXPECT_EQ(e->GetSinglePosition(), rooted ? 2 : 1) << rooted;
        // At least two new entries, the hero's pass and the enemy's own action, so the last one is
        // not A's.
        ASSERT_GT(d.rig->Log().size(), logged + 1);
        EXPECT_EQ(d.rig->Log().back().targets.at(0).text, rooted ? "Skip" : "Move");
        EXPECT_EQ(b.GetSelectedUnit()->DisplayName(), "X") << "the turn passed";
    }
}

TEST(AIManager, HealsOnlyTheHurtAndCastsAfterItsWaits) {
    // The recorder keeps this address and the spell is shared by both rounds, so the list lives
    // outside the loop and is cleared for each round.
    std::vector<BattleUnit*> landings;
    auto heal = SpellOf("Mend", SpellType::Heal);
    heal->targetTeam = TargetTeam::Own;
    heal->spellComponents.push_back(std::make_shared<LandingRecorder>(&landings));
    for (bool anyHurt : {false, true}) {
        landings.clear();
        // F stands at 3, E at 2 and G at 1, so the unit wounded below is G and not the caster.
        Duel d({Entry(MakeUnit("F", 1)), Entry(MakeUnit("E", 5, 50, {heal})),
                Entry(MakeUnit("G", 1))});
        BattleManager& b = d.rig->Battle();
        if (anyHurt)
            d.rig->Enemy(1)->GetUnitData()->currentLife = 10;
        d.HeroPasses();
        if (!anyHurt) {
            d.rig->Wait(0.6);
            EXPECT_EQ(d.rig->Log().back().targets.at(0).text, "Skip");
            continue;
        }
        // The cast is due at 0.5 + 0.75 = 1.25 s: at 1.2 s nothing has begun, and at 1.3 s the
        // spell is on its way.
        d.rig->Wait(1.2);  // 0.5 s before an enemy acts, 0.75 s before its attack
        EXPECT_FALSE(b.Model().castingSpell);
        EXPECT_EQ(b.selectedSpell, nullptr);
        d.rig->Wait(0.1);
        EXPECT_TRUE(b.Model().castingSpell);
        EXPECT_TRUE(test::CardOf(d.rig->Enemy(1))->IsAvailableTarget())
            << "the player sees where it lands";
        d.rig->Wait(1.0);
        // Exactly one landing, on the wounded G: neither the caster nor the healthy F was healed.
        EXPECT_EQ(landings, std::vector<BattleUnit*>{d.rig->Enemy(1)});
        EXPECT_EQ(b.GetSelectedUnit()->DisplayName(), "F") << "the turn passed";
    }
}

TEST(AIManager, AutoBattleAimsTheSameAIAtTheOtherSide) {
    std::vector<BattleUnit*> landings;
    auto hit = SpellOf("Hit", SpellType::Damage);
    hit->spellComponents.push_back(std::make_shared<LandingRecorder>(&landings));
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 9, 50, {hit}));
    s.waves.push_back({{Entry(MakeUnit("E", 1, 50, {hit}))}});
    CommandRig rig(s);
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    BattleUnit* e = rig.Enemy(3);
    b.SetAutoBattle(true);  // the hero waiting for the player is handed over at once
    // A hero skips the 0.5 s an enemy waits and has only the 0.75 s before its attack: nothing at
    // 0.7 s, casting at 0.8 s.
    rig.Wait(0.7);
    EXPECT_FALSE(b.Model().castingSpell);
    rig.Wait(0.1);
    EXPECT_TRUE(b.Model().castingSpell);
    // Polls for at most 100 * 0.05 = 5 s, so a battle that stalls fails the check below instead of
    // hanging.
    for (int i = 0; i < 100 && landings.size() < 2; ++i)
        rig.Wait(0.05);
    // Both units carry the same spell, and each side's AI aims it at the other: first the hero's
    // hit on E, then E's on the hero.
    ASSERT_EQ(landings, (std::vector<BattleUnit*>{e, a}));
    // Back to the player: the attack the AI is choosing for the hero is dropped.
    ASSERT_EQ(b.GetSelectedUnit(), a);
    b.SetAutoBattle(false);
    // Far longer than the 0.75 s attack wait, so an attack that was not dropped would have landed
    // by now.
    rig.Wait(2.0);
    EXPECT_EQ(landings.size(), 2u);
    EXPECT_TRUE(b.AwaitingCommand());
    EXPECT_EQ(b.GetSelectedUnit(), a);
}

// A damage spell cast only from the two front positions on the two front targets.
SpellDataPtr FrontStrike() {
    // The two arrays run in opposite directions: unitLocation counts from the back, so its last
    // two places are the front, while targetLocation counts from the front.
    auto s = SpellOf("Strike", SpellType::Damage);
    s->unitLocation = {0, 0, 1, 1};
    s->targetLocation = {1, 1, 0, 0};
    return s;
}

// The hero in slot 0 stands at the back, the enemy at the front; neither can reach the other
// from where it stands.
TEST(AIManager, AHeroOutOfReachStepsTowardItsUseUnlessHeld) {
    // A step is a swap of two units, so it needs both of them free: the root is tried on A and
    // then on the partner B.
    enum class Hold { None, Rooted, PartnerRooted };
    for (const Hold hold : {Hold::None, Hold::Rooted, Hold::PartnerRooted}) {
        BattleSetup s;
        s.heroes[0] = Entry(MakeUnit("A", 9, 50, {FrontStrike()}));
        s.heroes[1] = Entry(MakeUnit("B", 1));  // of use anywhere, so it may be moved
        s.waves.push_back({{Entry(MakeUnit("E", 5, 50, {FrontStrike()}))}});
        CommandRig rig(s, {.autoBattle = true});
        rig.Start();
        BattleUnit* a = rig.Hero(0);
        if (hold == Hold::Rooted)
            test::AddBuff(*a, BuffCategory::Root, BuffPerformTime::EndTurn, 3);
        if (hold == Hold::PartnerRooted)
            test::AddBuff(*rig.Hero(1), BuffCategory::Root, BuffPerformTime::EndTurn, 3);
        // The title has to pass first; the 0.6 s after it is enough for a move or a pass.
        rig.Wait(BattleManager::kStageTitleSeconds + 0.6);
        ASSERT_FALSE(rig.Log().empty());
        // Reads the first entry, not the last, because others may have acted after A.
        EXPECT_EQ(rig.Log().front().casterName, "A");
        EXPECT_EQ(rig.Log().front().targets.at(0).text, hold == Hold::None ? "Move" : "Skip");
        // One swap with B takes A from 0 to 1. It still can't strike from there, but it is one
        // place nearer.
        EXPECT_EQ(a->GetSinglePosition(), hold == Hold::None ? 1 : 0);
    }
}

TEST(AIManager, AnEnemyOutOfReachStillOnlyPasses) {
    // Three empty slots in front put E at position 0, where its strike can't be cast. Unlike a
    // hero in the same spot, it doesn't step forward.
    Duel d({test::EmptySlot(), test::EmptySlot(), test::EmptySlot(),
            Entry(MakeUnit("E", 5, 50, {FrontStrike()}))});
    BattleUnit* e = d.rig->Enemy(0);
    d.HeroPasses();
    d.rig->Wait(0.6);
    EXPECT_EQ(d.rig->Log().back().casterName, "E");
    EXPECT_EQ(d.rig->Log().back().targets.at(0).text, "Skip");
    EXPECT_EQ(e->GetSinglePosition(), 0);
}

// B, with nothing to cast anywhere, would walk back to its start and undo A's step for ever.
TEST(AIManager, AHeroDoesNotUndoATeammatesStep) {
    // Nobody is hurt yet, so Mend is worth casting on no one and B is free to consider walking.
    auto mend = SpellOf("Mend", SpellType::Heal);
    mend->targetTeam = TargetTeam::Own;
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 9, 50, {FrontStrike()}));
    s.heroes[1] = Entry(MakeUnit("B", 8, 50, {mend}));
    // With speeds 9, 8 and 1 the enemy acts last, so the first two log entries belong to A and B.
    s.waves.push_back({{Entry(MakeUnit("E", 1, 500, {FrontStrike()}))}});
    CommandRig rig(s, {.autoBattle = true});
    rig.Start();
    BattleUnit* a = rig.Hero(0);
    BattleUnit* b = rig.Hero(1);
    // Small steps stop the battle right after the second entry, before a later turn can change the
    // positions.
    for (int i = 0; i < 500 && rig.Log().size() < 2; ++i)
        rig.Wait(0.01);
    ASSERT_EQ(rig.Log().size(), 2u);
    EXPECT_EQ(rig.Log()[0].casterName, "A");
    EXPECT_EQ(rig.Log()[0].targets.at(0).text, "Move");
    EXPECT_EQ(rig.Log()[1].casterName, "B");
    EXPECT_EQ(rig.Log()[1].targets.at(0).text, "Skip");
    EXPECT_EQ(a->GetSinglePosition(), 1);
    // A's step pushed B from 1 to 0. B accepts the new place and passes instead of swapping back.
    EXPECT_EQ(b->GetSinglePosition(), 0);
}

}  // namespace
}  // namespace gh
