// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/CommandRig.h"
#include "spells/SpellButton.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::CommandRig;
using test::EmptySlot;
using test::Entry;
using test::LandingRecorder;
using test::MakeUnit;

// A spell whose landings are noted in `landings`.
std::shared_ptr<SpellData> Noted(std::vector<BattleUnit*>* landings,
                                 TargetType type = TargetType::Single, int32_t projectiles = 1) {
    auto s = test::NewSpell("Noted", type, projectiles);
    // The recorder keeps a raw pointer, so the vector must outlive the landings. Tests declare it
    // before their rig, which is therefore destroyed first.
    s->spellComponents.push_back(std::make_shared<LandingRecorder>(landings));
    return s;
}

// Heroes A (slot 0, fastest) and B; enemies at the positions given by the entries.
BattleSetup TwoHeroes(std::vector<SpellDataPtr> heroSpells, std::vector<BattleUnitSetup> wave) {
    BattleSetup s;
    // Speeds 9 and 8 put A's turn first and B's second, ahead of the speed 1 enemies from Foes.
    // Slots 2 and 3 stay empty.
    s.heroes[0] = Entry(MakeUnit("A", 9, 50, heroSpells));
    s.heroes[1] = Entry(MakeUnit("B", 8));
    s.waves.push_back({std::move(wave)});
    return s;
}

// Entries fill the enemy side from position 3 downwards: E0 stands at 3, E1 at 2, and so on.
// Foes(2) therefore leaves positions 1 and 0 without a fighter.
std::vector<BattleUnitSetup> Foes(int n) {
    std::vector<BattleUnitSetup> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Entry(MakeUnit("E" + std::to_string(i), 1)));
    return out;
}

// Spell indexes follow the order given to TwoHeroes: 0 is Far, 1 is Slow and 2 is Ready. Only the
// last may be chosen while A acts from slot 0.
TEST(PlayerCommands, SpellChoiceAcceptsOnlyAReadyCastableSpellOfTheActingHero) {
    auto far = test::NewSpell("Far");
    far->unitLocation = {0, 0, 1, 1};  // not from slot 0
    auto slow = test::NewSpell("Slow");
    auto ready = test::NewSpell("Ready");
    CommandRig rig(TwoHeroes({far, slow, ready}, Foes(2)), {.fullUnitsControll = true});
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    ASSERT_EQ(b.GetSelectedUnit(), a);
    // The cooldown is set on the unit's own spell once the battle runs, which makes Slow unready
    // without having to cast it first.
    a->GetSpells()[1]->cooldown = 2;

    // Three refusals in a row: wrong caster location, spell on cooldown, and a spell of B while A
    // is acting. Selection must still be null after them.
    b.SpellClick(a->GetSpells()[0]);
    b.SpellClick(a->GetSpells()[1]);
    b.SpellClick(rig.Hero(1)->GetSpells()[0]);
    EXPECT_EQ(b.selectedSpell, nullptr);

    // Move mode is entered first to show that choosing a spell leaves it, so the two ways of
    // marking cards are not active together.
    b.MoveButtonClick();
    EXPECT_TRUE(b.moveButtonEnabled);
    b.SpellClick(a->GetSpells()[2]);
    EXPECT_EQ(b.selectedSpell, a->GetSpells()[2]);
    EXPECT_FALSE(b.moveButtonEnabled);
    EXPECT_TRUE(test::CardOf(rig.Enemy(3))->IsAvailableTarget());
    EXPECT_TRUE(test::CardOf(a)->GetSpellButtons()[2]->IsSelected());

    b.SpellClick(a->GetSpells()[2]);  // a second click cancels
    EXPECT_EQ(b.selectedSpell, nullptr);
    EXPECT_FALSE(test::CardOf(rig.Enemy(3))->IsAvailableTarget());
    EXPECT_FALSE(test::CardOf(a)->GetSpellButtons()[2]->IsSelected());
}

// Covers the click route to a cast: SpellClick marks the legal targets, and UnitClick starts the
// cast only on a marked card. Clicking again before the landing must not add a second cast.
TEST(PlayerCommands, OnlyAMarkedCardStartsACastAndOnlyOnce) {
    std::vector<BattleUnit*> landings;
    auto front = Noted(&landings);
    front->targetLocation = {1, 0, 0, 0};  // the enemy front only
    CommandRig rig(TwoHeroes({front}, Foes(2)), {.fullUnitsControll = true});
    BattleManager& b = rig.StartPastTitle();
    b.SpellClick(rig.Hero(0)->GetSpells()[0]);
    b.UnitClick(rig.Enemy(2));  // not marked
    EXPECT_FALSE(b.Model().castingSpell);
    b.UnitClick(rig.Enemy(3));
    EXPECT_TRUE(b.Model().castingSpell);
    b.UnitClick(rig.Enemy(3));  // still in flight
    // Long enough for the projectile to land and the turn to pass. A second entry in landings
    // would mean that the extra click had also fired.
    rig.Wait(1.0);
    EXPECT_EQ(landings, (std::vector<BattleUnit*>{rig.Enemy(3)}));
    EXPECT_EQ(b.GetSelectedUnit(), rig.Hero(1));
    EXPECT_EQ(b.selectedSpell, nullptr);
}

// Each case should produce three landings, but for different reasons: one projectile at each of
// three enemies, three at the only legal enemy, or three at the enemy that was chosen.
TEST(PlayerCommands, ProjectilesGoWhereTheTargetTypeSays) {
    struct Case {
        TargetType type;
        int32_t projectiles;
        std::vector<int> front;  // targetLocation
        std::vector<int> expected;
    };
    // Multiple: enemies placed at 3, 2, 0 are each hit once. Random with one target:
    // every projectile on it. Single: all on the clicked one.
    for (const Case& c : {Case{TargetType::Multiple, 1, {1, 1, 1, 1}, {0, 2, 3}},
                          Case{TargetType::Random, 3, {1, 0, 0, 0}, {3, 3, 3}},
                          Case{TargetType::Single, 3, {1, 1, 1, 1}, {3, 3, 3}}}) {
        std::vector<BattleUnit*> landings;
        auto spell = Noted(&landings, c.type, c.projectiles);
        spell->targetLocation = c.front;
        auto foes = Foes(4);
        // Index 2 of the wave corresponds to position 1, so the occupied positions are 3, 2 and 0,
        // matching the Multiple case's expected list.
        foes[2] = EmptySlot();  // nobody at position 1
        CommandRig rig(TwoHeroes({spell}, foes), {.fullUnitsControll = true});
        BattleManager& b = rig.StartPastTitle();
        // Goes through Execute directly, with no spell click beforehand; the 0 is the index of the
        // spell in the caster's list.
        ASSERT_TRUE(b.Execute(BattleCommand::Cast(rig.Hero(0), 0, rig.Enemy(3))));
        // The number of projectiles is known as soon as the cast is accepted, before one has
        // landed.
        EXPECT_EQ(b.Model().castedProjectiles, static_cast<int32_t>(c.expected.size()));
        rig.Wait(0.05);
        EXPECT_EQ(landings.size(), 0u) << "projectiles fly";
        rig.Wait(1.5);
        std::vector<BattleUnit*> expected;
        for (int p : c.expected)
            expected.push_back(rig.Enemy(p));
        // Nearer targets are reached first, so only which cards are hit is fixed.
        std::sort(landings.begin(), landings.end());
        // Both lists are ordered by pointer value, which has no meaning here beyond making them
        // comparable. Repeated hits stay as repeated entries, so the number of hits per card is
        // checked too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(landings, expected) << static_cast<int>(c.type);
        EXPECT_EQ(b.GetSelectedUnit(), rig.Hero(1)) << "the last landing ends the turn";
    }
}

// The acting enemy has speed 20 against 2 for the hero, so it gets the first turn and the move
// button applies to it. The last field of a case lists the positions that must be marked.
TEST(PlayerCommands, MoveTargetsAreSingleSizeNeighbours) {
    // The player commands the enemies too, so a double-size neighbour can be tried.
    struct Case {
        std::vector<BattleUnitSetup> wave;
        int actingPosition;
        std::vector<int> marked;
    };
    // The final argument makes the unit double-size. As the first wave entry it covers positions 3
    // and 2, so the entry after it has no place of its own.
    auto giant = [](int32_t speed) { return Entry(MakeUnit("Giant", speed, 80, {}, true)); };
    auto fast = [](const char* n) { return Entry(MakeUnit(n, 20)); };
    auto slow = [](const char* n) { return Entry(MakeUnit(n, 1)); };
    for (const Case& c : {
             Case{{fast("F"), slow("G"), slow("H"), slow("I")}, 3, {2}},  // no position 4
             Case{{giant(20), slow("X"), slow("G"), slow("H")}, 3, {}},   // a giant never moves
             Case{{slow("X"), slow("Y"), fast("F"), slow("H")}, 1, {0, 2}},
             Case{{giant(1), slow("X"), fast("F"), slow("H")}, 1, {0}},  // not with a giant
         }) {
        BattleSetup s;
        s.heroes[0] = Entry(MakeUnit("A", 2));
        s.waves.push_back({c.wave});
        CommandRig rig(s, {.fullUnitsControll = true});
        BattleManager& b = rig.StartPastTitle();
        // Guards the setup: if another unit had the turn, the marks checked below would belong to
        // the wrong actor.
        ASSERT_EQ(b.GetSelectedUnit(), rig.Enemy(c.actingPosition));
        b.MoveButtonClick();
        std::vector<int> marked;
        for (int p = 0; p < 4; ++p) {
            // A card spanning two positions is returned for both, so comparing with
            // GetSinglePosition counts it once at most.
            if (rig.Enemy(p) != nullptr && test::CardOf(rig.Enemy(p))->IsAvailableTarget() &&
                rig.Enemy(p)->GetSinglePosition() == p)
                marked.push_back(p);
        }
        EXPECT_EQ(marked, c.marked) << "acting at " << c.actingPosition;
        // Moving is within one's own side; the hero must not be offered as a place to swap with.
        EXPECT_FALSE(test::CardOf(rig.Hero(0))->IsAvailableTarget());
    }
}

// A rooted ally is still marked as a move target and the click is accepted. The positions stay as
// they were, one log entry says "Rooted" about the ally, and the turn is spent. This differs from
// a rooted actor, whose command is refused outright.
TEST(PlayerCommands, SwappingWithARootedAllyMovesNobodyButPassesTheTurn) {
    CommandRig rig(TwoHeroes({}, Foes(1)), {.fullUnitsControll = true});
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    BattleUnit* ally = rig.Hero(1);
    test::AddBuff(*ally, BuffCategory::Root, BuffPerformTime::EndTurn, 3);
    b.MoveButtonClick();
    ASSERT_TRUE(test::CardOf(ally)->IsAvailableTarget());
    b.UnitClick(ally);
    EXPECT_EQ(a->GetPositions(), std::vector<int32_t>{0});
    EXPECT_EQ(ally->GetPositions(), std::vector<int32_t>{1});
    ASSERT_EQ(rig.Log().size(), 1u);
    EXPECT_EQ(rig.Log()[0].targets.at(0).text, "Rooted");
    // The entry names the unit that held the move back, not the one that ordered it.
    EXPECT_EQ(rig.Log()[0].targets.at(0).targetName, "B");
    EXPECT_FALSE(b.moveButtonEnabled);
    EXPECT_EQ(b.GetSelectedUnit(), ally);
}

// A rooted acting unit is refused a move on every path, and keeps its turn; the AI never
// orders one.
TEST(PlayerCommands, ARootedActorIsRefusedAMoveAndKeepsItsTurn) {
    CommandRig rig(TwoHeroes({}, Foes(1)));
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    test::AddBuff(*a, BuffCategory::Root, BuffPerformTime::EndTurn, 3);
    // The result converts to false on refusal and carries the reason as text, which is pinned
    // exactly below.
    const CommandResult refused = b.Execute(BattleCommand::Move(a, rig.Hero(1)));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.refusal, "the unit is rooted");
    b.MoveButtonClick();
    EXPECT_FALSE(b.moveButtonEnabled);
    EXPECT_EQ(b.GetSelectedUnit(), a);
    EXPECT_TRUE(b.AwaitingCommand());
    EXPECT_TRUE(rig.Log().empty());
    EXPECT_EQ(a->GetPositions(), std::vector<int32_t>{0});
    // Passing is still accepted, so a rooted unit is not left stuck with its turn.
    EXPECT_TRUE(b.Execute(BattleCommand::Skip(a)));
}

// Empty slots have cards of their own, so Hero(1) is not null here. Stepping into one is a swap: A
// goes from position 0 to 1 and the empty card from 1 to 0.
TEST(PlayerCommands, SteppingIntoAnEmptySlotMovesAndLogsOneEntry) {
    BattleSetup s;
    s.heroes[0] = Entry(MakeUnit("A", 9));
    s.heroes[2] = Entry(MakeUnit("C", 1));
    s.waves.push_back({Foes(1)});
    CommandRig rig(s, {.fullUnitsControll = true});
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    BattleUnit* empty = rig.Hero(1);
    b.MoveButtonClick();
    b.UnitClick(empty);
    EXPECT_EQ(a->GetPositions(), std::vector<int32_t>{1});
    EXPECT_EQ(empty->GetPositions(), std::vector<int32_t>{0});
    // The lookup by position has to agree with the position stored on the unit.
    EXPECT_EQ(b.Model().GetUnitByPosition(*a, 1), a);
    ASSERT_EQ(rig.Log().size(), 1u);
    EXPECT_EQ(rig.Log()[0].casterName, "A");
    ASSERT_EQ(rig.Log()[0].targets.size(), 1u);
    EXPECT_EQ(rig.Log()[0].targets[0].text, "Move");
    // A move has no spell behind it, so the log entry carries no spell picture.
    EXPECT_FALSE(rig.Log()[0].spellSprite.has_value());
    // The cards slide at 500 canvas units a second and take their new layout index on arrival.
    const Vec2 start = test::CardOf(a)->GetNode()->Transform().position;
    const Vec2 end = test::CardOf(a)->targetToMove;
    rig.Wait(0.1);
    const float moved = test::CardOf(a)->GetNode()->Transform().position.x - start.x;
    // At 500 units a second, 0.1 seconds gives 50 units; abs drops the direction of travel.
    EXPECT_NEAR(std::abs(moved), 50.0f, 10.0f) << "still on its way";
    EXPECT_TRUE(test::CardOf(a)->move);
    rig.Wait(1.0);
    EXPECT_FALSE(test::CardOf(a)->move);
    // Compared exactly, because a finished slide must rest on its target and not slightly before
    // or beyond it.
    EXPECT_EQ(test::CardOf(a)->GetNode()->Transform().position.x, end.x);
    // The empty card now holds position 0 and A holds 1, and their sibling order must follow.
    EXPECT_LT(test::CardOf(empty)->GetNode()->SiblingIndex(),
              test::CardOf(a)->GetNode()->SiblingIndex())
        << "the cards slid";
}

TEST(PlayerCommands, MoveCommandsAreCheckedOnTheOneCommandPath) {
    CommandRig rig(TwoHeroes({}, Foes(1)));
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* a = rig.Hero(0);
    EXPECT_FALSE(b.Execute(BattleCommand::Move(a, rig.Hero(2))));  // two steps away
    EXPECT_FALSE(b.Execute(BattleCommand::Move(a, a)));
    // The same move that is accepted on the next line, so only the AI marking can be the cause of
    // the refusal.
    EXPECT_FALSE(b.Execute(BattleCommand::Move(a, rig.Hero(1)).ByAI()));  // the player's hero
    EXPECT_TRUE(b.Execute(BattleCommand::Move(a, rig.Hero(1))));
    BattleUnit* b2 = b.GetSelectedUnit();
    ASSERT_EQ(b2, rig.Hero(1));
    EXPECT_TRUE(b.Execute(BattleCommand::Skip(b2)));
    // A has moved and B has skipped, so after a short wait the turn belongs to the enemy, the
    // slowest unit.
    rig.Wait(0.6);
    // The enemy is the AI's: the player cannot choose its spell or enter move mode.
    ASSERT_EQ(b.GetSelectedUnit(), rig.Enemy(3));
    b.SpellClick(rig.Enemy(3)->GetSpells()[0]);
    b.MoveButtonClick();
    EXPECT_EQ(b.selectedSpell, nullptr);
    EXPECT_FALSE(b.moveButtonEnabled);
}

// Neighbours are found from the positions a card covers. With a giant first at 3 and 2, the unit
// at 1 touches the giant and the unit at 0, while the giant touches only the unit at 1.
TEST(PlayerCommands, AdjacencyFollowsPositionsNotSlots) {
    auto giant = [](const char* n) { return Entry(MakeUnit(n, 1, 80, {}, true)); };
    auto unit = [](const char* n) { return Entry(MakeUnit(n, 1)); };
    struct Case {
        std::vector<BattleUnitSetup> wave;
        int position;
        std::vector<std::string> adjacent;
    };
    for (const Case& c : {Case{{giant("G"), unit("X"), unit("S"), unit("T")}, 1, {"G", "T"}},
                          Case{{giant("G"), unit("X"), unit("S"), unit("T")}, 3, {"S"}},
                          Case{{giant("G"), unit("X"), giant("H"), unit("Y")}, 1, {"G"}},
                          Case{{unit("P"), unit("Q"), unit("R"), unit("S")}, 2, {"P", "R"}},
                          Case{{unit("P"), EmptySlot(), unit("R"), unit("S")}, 3, {""}}}) {
        BattleSetup s;
        s.heroes[0] = Entry(MakeUnit("A", 9));
        s.waves.push_back({c.wave});
        CommandRig rig(s, {.fullUnitsControll = true});
        // Only the model is queried, so there is no need to wait for the title to pass.
        BattleManager& b = rig.Start();
        std::vector<std::string> names;
        for (BattleUnit* card : b.Model().AdjacentHeroes(*rig.Enemy(c.position)))
            names.push_back(card->DisplayName());
        // The order counts as well: the neighbour at the higher position comes first, as in P
        // before R around position 2. An empty slot is still returned as a card, with an empty
        // name.
        EXPECT_EQ(names, c.adjacent) << "at " << c.position;
    }
}

// With neither a spell nor move mode active, clicking a card only looks at it. A second click on
// the same card ends the look, and the info panel falls back to the acting unit.
TEST(PlayerCommands, LookingAtOtherUnitsWithClicksAndOrderIcons) {
    CommandRig rig(TwoHeroes({}, Foes(2)), {.fullUnitsControll = true});
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* foe = rig.Enemy(3);
    b.UnitClick(foe);
    EXPECT_EQ(b.previewUnit, foe);
    EXPECT_TRUE(test::CardOf(foe)->unitPreviewFrame->ActiveSelf());
    EXPECT_EQ(b.unitBattleInfo->shownUnit, foe);
    b.UnitClick(foe);
    EXPECT_EQ(b.previewUnit, nullptr);
    EXPECT_FALSE(test::CardOf(foe)->unitPreviewFrame->ActiveSelf());
    EXPECT_EQ(b.unitBattleInfo->shownUnit, rig.Hero(0));
    b.UnitClick(rig.Hero(3));  // an empty slot shows nothing
    EXPECT_EQ(b.previewUnit, nullptr);

    b.OrderIconClick(foe);
    EXPECT_EQ(b.previewUnit, foe);
    // Choosing the acting hero's icon replaces the enemy's preview, so the enemy's frame has to go
    // off.
    b.OrderIconClick(rig.Hero(0));
    EXPECT_FALSE(test::CardOf(foe)->unitPreviewFrame->ActiveSelf());
    EXPECT_EQ(b.unitBattleInfo->shownUnit, rig.Hero(0));
}

}  // namespace
}  // namespace gh
