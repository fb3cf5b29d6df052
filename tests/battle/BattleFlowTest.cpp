#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"

namespace gh {
namespace {

using test::BattleRig;
using test::Entry;
using test::MakeSpell;
using test::MakeUnit;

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
    EXPECT_EQ(rig.Names(battle.unitsOrder), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(battle.GetSelectedUnit()->DisplayName(), "A");
    EXPECT_FALSE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    rig.PastTitle();
    std::vector<std::string> acted;
    for (int i = 0; i < 6; ++i) {
        acted.push_back(battle.GetSelectedUnit()->DisplayName());
        ASSERT_TRUE(rig.Pass());
    }
    EXPECT_EQ(acted, (std::vector<std::string>{"A", "B", "C", "D", "A", "B"}));
    EXPECT_EQ(battle.GetCurrentTurn(), 7);
    EXPECT_EQ(rig.Log().size(), 6u);
    EXPECT_EQ(rig.Log()[2].targets.at(0).text, "Skip");
    EXPECT_EQ(rig.Log()[2].turnId, 3);
}

}  // namespace
}  // namespace gh
