// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::BattleRig;
using test::Entry;
using test::MakeSpell;
using test::MakeUnit;

// A, B and C share speed 8 so that the order has to break a tie between heroes and enemies; D at 3
// is plainly last.
BattleSetup TwoOnTwo() {
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 8));
    s.heroes[1] = Entry(MakeUnit("B", 8));
    s.waves.push_back({{Entry(MakeUnit("C", 8)), Entry(MakeUnit("D", 3))}});
    return s;
}

TEST(BattleFlow, PassingGoesRoundTheOrder) {
    BattleRig rig(TwoOnTwo());
    BattleManager& battle = rig.Start();
    EXPECT_EQ(rig.Names(battle.Model().unitsOrder), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "A");
    // Commands are refused while the wave's title shows, even for the unit whose turn it is.
    EXPECT_FALSE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    rig.PastTitle();
    std::vector<std::string> acted;
    // Six passes among four units go once round and two places further, so the order has to wrap
    // from D back to A.
    for (int i = 0; i < 6; ++i) {
        acted.push_back(battle.GetSelectedUnit()->DisplayName());
        ASSERT_TRUE(rig.Pass());
    }
    EXPECT_EQ(acted, (std::vector<std::string>{"A", "B", "C", "D", "A", "B"}));
    // Turns count from 1, so after six passes the seventh is running, and the third log entry
    // carries turn 3.
    EXPECT_EQ(battle.GetCurrentTurn(), 7);
    EXPECT_EQ(rig.Log().size(), 6u);
    EXPECT_EQ(rig.Log()[2].targets.at(0).text, "Skip");
    EXPECT_EQ(rig.Log()[2].turnId, 3);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

using test::AddBuff;

// An entry's index is its slot, and a default entry leaves that slot empty. There may be no more
// entries than s.heroes has slots.
BattleSetup MakeSetup(std::vector<BattleUnitSetup> heroes, std::vector<BattleWave> waves) {
    BattleSetup s;
    for (size_t i = 0; i < heroes.size(); ++i)
        s.heroes[i] = heroes[i];
    s.waves = std::move(waves);
    return s;
}

TEST(BattleFlow, EmptySlotsNeverEnterTheOrder) {
    BattleRig rig(MakeSetup({{}, {}, Entry(MakeUnit("Solo", 4))}, {{{Entry(MakeUnit("Rat", 2))}}}));
    BattleManager& battle = rig.Start();
    ASSERT_EQ(battle.Model().leftUnits.size(), 4u);
    // Empty slots still get a unit object, so both sides always count four: 4 + 4 = 8. Only the
    // turn order leaves them out.
    EXPECT_EQ(battle.Model().allUnits.size(), 8u);
    for (int slot : {0, 1, 3})
        EXPECT_TRUE(battle.Model().leftUnits[static_cast<size_t>(slot)]->IsEmpty()) << slot;
    // Solo keeps the position of its slot and doesn't move up to fill the gaps.
    EXPECT_EQ(battle.Model().leftUnits[2]->GetSinglePosition(), 2);
    EXPECT_EQ(rig.Names(battle.Model().GetAllUnitsOrder()),
              (std::vector<std::string>{"Solo", "Rat"}));
    // The order bar has a child for each unit in the order, not for each slot.
    EXPECT_EQ(rig.Find("unitsOrderContainer")->ChildCount(), 2u);
}

TEST(BattleFlow, DoubleSizeFrontEntryTakesTwoPlaces) {
    // The giant covers the place of the entry after it, so "Never" is dropped and the side has
    // three units instead of four.
    BattleWave wave{{Entry(MakeUnit("Giant", 1, 200, {}, true)), Entry(MakeUnit("Never", 1)),
                     Entry(MakeUnit("Mid", 1)), Entry(MakeUnit("Back", 1))}};
    BattleRig rig(MakeSetup({Entry(MakeUnit("Hero", 5))}, {wave}));
    BattleManager& battle = rig.Start();
    ASSERT_EQ(battle.Model().rightUnits.size(), 3u);
    EXPECT_EQ(rig.Names(battle.Model().rightUnits),
              (std::vector<std::string>{"Giant", "Mid", "Back"}));
    // The first number is the front place. Mid and Back keep 1 and 0, the places they would have
    // behind two ordinary units.
    EXPECT_EQ(battle.Model().rightUnits[0]->GetPositions(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(battle.Model().rightUnits[1]->GetPositions(), (std::vector<int32_t>{1}));
    EXPECT_EQ(battle.Model().rightUnits[2]->GetPositions(), (std::vector<int32_t>{0}));
    // The flag that skips the entry after a double-size unit has to be down again, or it would
    // swallow an entry of the next wave.
    EXPECT_FALSE(battle.Model().skipNextEnemy);
}

// With three units a slower one may overtake its equal. For speeds 5, 5 and 7 a stable sort would
// give E0, H0, H1, but E0 trades places with H0, which leaves H0 behind H1.
TEST(BattleFlow, TurnOrdersBySpeedWithTheThreeUnitQuirk) {
    struct Case {
        std::vector<int32_t> heroes, enemies;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{8, 8}, {8, 3}, {"H0", "H1", "E0", "E1"}},  // ties: heroes, lower slots, front first
        {{5, 5}, {7}, {"E0", "H1", "H0"}},           // three units: three compare-and-swaps
        {{5}, {5, 7}, {"E1", "E0", "H0"}},
        {{2, 9, 4}, {9, 1}, {"H1", "E0", "H2", "H0", "E1"}},
        {{6}, {6}, {"H0", "E0"}},
    };
    for (const auto& c : cases) {
        std::vector<BattleUnitSetup> heroes;
        // Units are named by side and slot, so the expected orders can be read against the speeds:
        // "H1" is the second hero, "E0" the front enemy.
        for (size_t i = 0; i < c.heroes.size(); ++i)
            heroes.push_back(Entry(MakeUnit("H" + std::to_string(i), c.heroes[i])));
        BattleWave wave;
        for (size_t i = 0; i < c.enemies.size(); ++i)
            wave.units.push_back(Entry(MakeUnit("E" + std::to_string(i), c.enemies[i])));
        BattleRig rig(MakeSetup(heroes, {wave}));
        BattleManager& battle = rig.Start();
        EXPECT_EQ(rig.Names(battle.Model().unitsOrder), c.order);
        EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), c.order.front());
    }
}

TEST(BattleFlow, DeadUnitsKeepTheirPlaceInTheOrder) {
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 9)), Entry(MakeUnit("B", 7))},
                            {{{Entry(MakeUnit("C", 8)), Entry(MakeUnit("D", 3))}}}));
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    ASSERT_TRUE(rig.Pass());
    BattleUnit* c = battle.GetSelectedUnit();
    ASSERT_EQ(c->DisplayName(), "C");
    // The damage is applied directly, with no cast behind it, so C's turn is still open and the
    // test has to pass it.
    c->UpdateHealth(c, -1000, DamageType::None);  // dies in its own turn
    ASSERT_TRUE(rig.Pass());
    // Removing C from the running order must not shift the turn past B to D.
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "B");
    // The two lists differ on purpose: unitsOrder holds only those who can still act, while
    // GetAllUnitsOrder keeps the dead C between A and B.
    EXPECT_EQ(rig.Names(battle.Model().unitsOrder), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(rig.Names(battle.Model().GetAllUnitsOrder()),
              (std::vector<std::string>{"A", "C", "B", "D"}));
}

TEST(BattleFlow, NewWaveStartsWithTheFirstLivingUnit) {
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 9)), Entry(MakeUnit("B", 5))},
                            {{{Entry(MakeUnit("E", 1, 1))}}, {{Entry(MakeUnit("F", 3))}}}));
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    BattleUnit* a = battle.GetSelectedUnit();
    // A is faster but dead when the new wave begins, so the first turn has to go to B.
    a->UpdateHealth(a, -1000, DamageType::None);
    battle.Model().rightUnits[0]->UpdateHealth(a, -1, DamageType::None);
    // Taken before the wave changes, because rightUnits then holds the new enemies.
    Node* oldEnemy = test::CardOf(battle.Model().rightUnits[0])->GetNode();
    battle.Model().CheckForEndGame();
    // Stages count from 0, so the second wave is stage 1 while the title reads "Wave 2 of 2".
    EXPECT_EQ(battle.Model().currentStage, 1);
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "B");
    // The new wave fills only the front slot; the other three are empty units with empty names.
    EXPECT_EQ(rig.Names(battle.Model().rightUnits), (std::vector<std::string>{"F", "", "", ""}));
    EXPECT_TRUE(oldEnemy->IsDestroyed());
    auto* title = rig.Find("stageText");
    EXPECT_EQ(static_cast<Text*>(title)->text, "Wave 2 of 2");
    EXPECT_TRUE(rig.Find("stageTitle")->ActiveSelf());
    EXPECT_FALSE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    // The title lasts 2 s: it still shows at 1.9 s and is gone at 2.05 s, when the battle takes
    // commands again.
    rig.Wait(1.9);
    EXPECT_TRUE(rig.Find("stageTitle")->ActiveSelf());
    rig.Wait(0.15);
    EXPECT_FALSE(rig.Find("stageTitle")->ActiveSelf());
    EXPECT_TRUE(battle.AwaitingCommand());
}

// With a single wave the first is also the last, so the boss title appears at once and takes the
// place of the ordinary one.
TEST(BattleFlow, BossDungeonShowsTheBossTitleOnItsLastWave) {
    BattleSetup s =
        MakeSetup({Entry(MakeUnit("A", 9))}, {{{Entry(MakeUnit("Lich", 3, 90), 5, true)}}});
    s.isBossLevel = true;
    BattleRig rig(s);
    BattleManager& battle = rig.Start();
    EXPECT_TRUE(rig.Find("bossTitle")->ActiveSelf());
    EXPECT_FALSE(rig.Find("stageTitle")->ActiveSelf());
    EXPECT_TRUE(battle.Model().rightUnits[0]->IsBoss());
    rig.PastTitle();
    EXPECT_FALSE(rig.Find("bossTitle")->ActiveSelf());
}

TEST(BattleFlow, StunnedUnitLosesItsTurnAndKeepsItsCooldowns) {
    auto slow = MakeSpell("Slow", 2);
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 9, 50, {slow}))}, {{{Entry(MakeUnit("C", 5))}}}));
    BattleManager& battle = rig.Start();
    BattleUnit* a = battle.GetSelectedUnit();
    // Puts the spell on its cooldown of 2, so the test can see whether the lost turn lowers it.
    a->GetSpells()[0]->AddCooldown();
    // Added while the title still shows, so that it already holds when A's first turn begins.
    Buff* stun = AddBuff(*a, BuffCategory::Stun, BuffPerformTime::EndTurn, 2);
    rig.PastTitle();
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "C");
    // The lost turn is counted and uses up one of the stun's two turns, but it writes nothing to
    // the log and leaves the cooldown alone.
    EXPECT_EQ(battle.GetCurrentTurn(), 2);
    EXPECT_EQ(a->GetSpells()[0]->GetCooldown(), 2);
    EXPECT_EQ(stun->GetTurns(), 1);
    EXPECT_TRUE(rig.Log().empty());
}

TEST(BattleFlow, ACastEndsTheTurnWhenItsLastProjectileLands) {
    // Cooldown 3 and three projectiles. The second spell is there to show what the volley does to
    // other cooldowns.
    auto volley = MakeSpell("Volley", 3, 3);
    auto other = MakeSpell("Other", 3);
    BattleRig rig(
        MakeSetup({Entry(MakeUnit("A", 9, 50, {volley, other}))}, {{{Entry(MakeUnit("C", 5))}}}));
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    BattleUnit* a = battle.GetSelectedUnit();
    a->GetSpells()[1]->AddCooldown();
    EXPECT_FALSE(battle.Execute(BattleCommand::Cast(a, 0, a)));  // not a valid target
    EXPECT_FALSE(battle.Model().castingSpell);
    ASSERT_TRUE(battle.Execute(BattleCommand::Cast(a, 0, battle.Model().rightUnits[0])));
    EXPECT_EQ(battle.Model().castedProjectiles, 3);
    // The caster can't also pass while its projectiles are in the air.
    EXPECT_FALSE(battle.Execute(BattleCommand::Skip(a)));
    int maxLanded = 0;
    // The limit of 120 frames turns a cast that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && battle.GetCurrentTurn() == 1; ++frame) {
        maxLanded = std::max(maxLanded, battle.Model().collidedProjectiles);
        rig.engine->Frame(Engine::kFrameStep);
    }
    // The third landing ends the turn and resets the counter within its own frame, so between
    // frames the count is never seen above 2.
    EXPECT_EQ(maxLanded, 2);
    EXPECT_EQ(battle.GetCurrentTurn(), 2);
    EXPECT_FALSE(battle.Model().castingSpell);
    EXPECT_EQ(battle.Model().castedProjectiles, 0);
    EXPECT_EQ(battle.Model().collidedProjectiles, 0);
    EXPECT_EQ(rig.Spells().EffectsInFlight(), 0u);
    // Each projectile lowers every cooldown once, then sets the cast spell's.
    EXPECT_EQ(a->GetSpells()[0]->GetCooldown(), 3);
    // Three projectiles lower it three times, from 3 to 0, while the volley's own cooldown is set
    // again by the last one.
    EXPECT_EQ(a->GetSpells()[1]->GetCooldown(), 0);
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "C");
}

// Calls the end check twice and the win screen once more by hand; the reward hook may run for the
// first of them only.
TEST(BattleFlow, TheWinIsGrantedOnce) {
    int rewards = 0;
    BattleHooks hooks;
    hooks.processRewards = [&] { ++rewards; };
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 9))}, {{{Entry(MakeUnit("C", 5, 1))}}}), hooks);
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    // C has a single point of life, so this kills it. The battle notices only when CheckForEndGame
    // is called.
    battle.Model().rightUnits[0]->UpdateHealth(battle.GetSelectedUnit(), -5, DamageType::None);
    battle.Model().CheckForEndGame();
    battle.Model().CheckForEndGame();
    battle.ShowWinScreen();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(battle.Model().endGame);
    EXPECT_TRUE(rig.Find("wonPanel")->ActiveSelf());
    EXPECT_FALSE(rig.Find("deadPanel")->ActiveSelf());
    // Once the battle is over, commands are refused even for the unit still selected.
    EXPECT_FALSE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
}

TEST(BattleFlow, LostWhenTheLastHeroFalls) {
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 9))}, {{{Entry(MakeUnit("C", 5))}}}));
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    BattleUnit* a = battle.GetSelectedUnit();
    a->UpdateHealth(battle.Model().rightUnits[0], -100, DamageType::None);
    // The fallen hero is still the selected unit, so its pass is accepted, and the end of that
    // turn brings out the defeat.
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(a)));
    rig.Wait(1.0);
    EXPECT_TRUE(rig.Find("deadPanel")->ActiveSelf());
    EXPECT_FALSE(battle.AwaitingCommand());
    EXPECT_FALSE(rig.Find("wonPanel")->ActiveSelf());
}

TEST(BattleFlow, EnemiesWaitBeforeTheAiActs) {
    std::vector<std::string> aiTurns;
    BattleHooks hooks;
    // The hook only notes whose turn it is and does not act, so the test has to pass the enemy's
    // turns itself.
    hooks.prepareAIAction = [&](BattleUnit& unit) { aiTurns.push_back(unit.DisplayName()); };
    BattleRig rig(MakeSetup({Entry(MakeUnit("A", 1))}, {{{Entry(MakeUnit("C", 9))}}}), hooks,
                  /*fullControl=*/false);
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    // Right after the title the first enemy is handed to the AI with no further wait.
    ASSERT_EQ(aiTurns, std::vector<std::string>{"C"});
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    rig.Wait(0.05);
    ASSERT_EQ(battle.GetSelectedUnit()->DisplayName(), "A");
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    // Later enemy turns wait 0.5 s: at 0.45 s the hook has not been called again, and at 0.55 s it
    // has. Commands are refused until then.
    rig.Wait(0.45);
    EXPECT_EQ(aiTurns.size(), 1u);
    EXPECT_FALSE(battle.AwaitingCommand());
    rig.Wait(0.1);
    EXPECT_EQ(aiTurns.size(), 2u);
    EXPECT_TRUE(battle.AwaitingCommand());
}

TEST(BattleFlow, PauseAndRestart) {
    BattleRig rig(TwoOnTwo());
    BattleManager& battle = rig.Start();
    rig.PastTitle();
    ASSERT_TRUE(rig.Pass());
    rig.engine->Input().Click(*rig.Find("ShowPausePanel"));
    EXPECT_TRUE(rig.Find("pausePanel")->ActiveSelf());
    // The key is only queued here; the short wait lets a frame handle it.
    rig.engine->QueueInput(InputEvent::KeyPress("Escape"));
    rig.Wait(0.02);
    EXPECT_FALSE(rig.Find("pausePanel")->ActiveSelf());
    battle.RestartGame();
    // The manager is fetched anew after the restart. Turn, order and log all begin again, so the
    // pass made earlier leaves no trace.
    BattleManager& again = rig.Battle();
    EXPECT_EQ(again.GetCurrentTurn(), 1);
    EXPECT_EQ(again.GetSelectedUnit()->DisplayName(), "A");
    EXPECT_TRUE(rig.Log().empty());
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// With no enemies to beat, the battle must count as neither won nor begun: no reward, no
// experience at stake and no command awaited.
TEST(BattleFlow, ABattleWithoutWavesNeverStarts) {
    int rewards = 0, stakes = 0;
    BattleHooks hooks;
    hooks.processRewards = [&] { ++rewards; };
    hooks.removeSomeGuildXp = [&](const std::vector<BattleWave>&) { ++stakes; };
    BattleSetup setup;
    setup.heroes[0] = test::Entry(test::MakeUnit("A", 9));
    test::BattleRig rig(setup, hooks);
    BattleManager& battle = rig.Start();
    // Longer than the 2 s title, so a turn that was going to start would have done so.
    rig.Wait(3.0);
    battle.Model().CheckForEndGame();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(stakes, 0);
    EXPECT_FALSE(rig.Find("wonPanel")->ActiveSelf());
    EXPECT_FALSE(battle.AwaitingCommand());
    // The heroes' side is still set up with its four places, even though no wave follows.
    EXPECT_EQ(battle.Model().leftUnits.size(), 4u);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// Ends the first wave halfway through its title, so the timer of the old title is still pending
// when the second title begins.
TEST(BattleFlow, AWaveThatEndsDuringItsTitleStartsNoTurn) {
    std::vector<std::string> aiTurns;
    BattleHooks hooks;
    hooks.prepareAIAction = [&](BattleUnit& unit) { aiTurns.push_back(unit.DisplayName()); };
    BattleSetup setup;
    setup.heroes[0] = test::Entry(test::MakeUnit("A", 1));
    setup.waves = {{{test::Entry(test::MakeUnit("E", 9, 1))}},
                   {{test::Entry(test::MakeUnit("F", 9))}}};
    test::BattleRig rig(setup, hooks, /*fullControl=*/false);
    BattleManager& battle = rig.Start();
    rig.Wait(1.0);
    battle.Model().rightUnits[0]->UpdateHealth(battle.Model().leftUnits[0], -1, DamageType::None);
    battle.Model().CheckForEndGame();
    // Now 2.1 s in. The first title would have ended at 2 s, but that must neither start a turn
    // nor hide the second title, which runs until 3 s.
    rig.Wait(1.1);
    EXPECT_TRUE(aiTurns.empty());
    EXPECT_TRUE(rig.Find("stageTitle")->ActiveSelf());
    rig.Wait(1.0);
    // At 3.1 s the second title is over and only F has been handed to the AI, once; a leftover
    // timer would have added another entry.
    EXPECT_EQ(aiTurns, std::vector<std::string>{"F"});
}

}  // namespace
}  // namespace gh
