/*
 * Checks how long a spell is in the air and where it starts from. The duration comes from the
 * distance between two marker centres on the board, so the tests first check the formula, then
 * that the rule for marker centres agrees with the laid-out screen. The last test joins the two in
 * a running battle, where a cast made during a slide has to land at the time given by the board
 * positions.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/BoardGeometry.h"
#include "spells/Flight.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::Entry;
using test::MakeSpell;
using test::MakeUnit;

constexpr double kFrame = Engine::kFrameStep;

// Flight time is distance ÷ 2500, held between a minimum and a maximum. Two slots are 2 × 232 =
// 464 apart, which gives 0.1856 seconds. The right side is mirrored, so the two slots 3 are
// neighbours and the two slots 0 lie furthest apart. An instant spell ignores the distance.
TEST(Flight, SecondsFollowTheBoardWithinTheirBounds) {
    const auto at = [](UnitSide side, int32_t slot) {
        const float x = side == UnitSide::Left ? 232.0f * static_cast<float>(slot)
                                               : 232.0f * static_cast<float>(3 - slot);
        return board::MarkerCentre(side, x, false);
    };
    struct Case {
        Vec2 from, to;
        bool instant;
        double seconds;
    };
    const Case cases[] = {
        {at(UnitSide::Left, 1), at(UnitSide::Left, 3), false, 464.0 / 2500.0},
        {at(UnitSide::Left, 0), at(UnitSide::Left, 0), false, flight::kMinSeconds},  // self
        {at(UnitSide::Left, 3), at(UnitSide::Right, 3), false, flight::kMinSeconds},
        {at(UnitSide::Left, 0), at(UnitSide::Right, 0), false, flight::kMaxSeconds},
        {at(UnitSide::Left, 0), at(UnitSide::Right, 0), true, flight::kInstantSeconds},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(flight::Seconds(c.from, c.to, c.instant), c.seconds, 1e-6);
}

struct Board {
    Board() : rig(Setup()) { rig.Start(); }
    static BattleSetup Setup() {
        BattleSetup s;
        for (int i = 0; i < 4; ++i)
            s.heroes[static_cast<size_t>(i)] = Entry(MakeUnit("Hero" + std::to_string(i), 9 - i));
        // A double-size enemy in front, then one more.
        s.waves.push_back({{Entry(MakeUnit("Big", 1, 50, {}, true)), Entry(MakeUnit("Foe", 1))}});
        return s;
    }
    test::BattleRig rig;
};

TEST(Flight, TheBoardIsWhereTheScreenDrawsTheMarkers) {
    Board b;
    b.rig.Wait(kFrame);
    for (BattleUnit* card : b.rig.Battle().GetAllUnits()) {
        Node* marker = test::CardOf(card)->GetSpellTarget();
        // The marker is laid out against its parent's current rectangle before its own is read, so
        // the comparison uses up-to-date coordinates.
        marker->Layout(marker->Parent()->WorldRect());
        const Vec2 drawn = marker->WorldRect().Center();
        const Vec2 rule =
            board::MarkerCentre(card->GetSide(), card->boardX, card->IsDoubleSizeUnit());
        // The comparison is exact, so both calculations must give identical coordinates, not just
        // close ones.
        EXPECT_EQ(drawn.x, rule.x) << card->DisplayName();
        EXPECT_EQ(drawn.y, rule.y) << card->DisplayName();
    }
}

// A card that has just swapped places still slides on the screen; a spell it casts flies from
// where it now stands, so the landing never depends on the animation or the frame rate.
TEST(Flight, ACastRightAfterAMoveFliesFromTheNewPlace) {
    Board b;
    b.rig.PastTitle();
    BattleManager& battle = b.rig.Battle();
    BattleUnit* mover = battle.Model().leftUnits[0];
    BattleUnit* ally = battle.Model().leftUnits[3];
    battle.Model().ExchangePlaces(mover, battle.Model().leftUnits[1]);
    ASSERT_TRUE(test::CardOf(mover)->move);  // still on its way
    b.rig.Spells().CastSpellFromSpellData(ally, mover, MakeSpell("Mend"));
    const double seconds = 464.0 / 2500.0;  // from position 1 to position 3
    // The cast rounds down to the last whole frame before landing, so the effect is still flying
    // after the loop and one more frame brings it down. From the old position 0 the flight would
    // take 696 ÷ 2500 = 0.2784 seconds instead.
    const auto frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i)
        b.rig.engine->Frame(kFrame);
    EXPECT_EQ(b.rig.Spells().EffectsInFlight(), 1u);
    b.rig.engine->Frame(kFrame);
    EXPECT_EQ(b.rig.Spells().EffectsInFlight(), 0u);
}

}  // namespace
}  // namespace gh
