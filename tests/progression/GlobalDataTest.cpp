/*
 * Checks the guild-wide state: gold, quest progress and guild experience, along with the helpers
 * that turn version texts into numbers and attribute names into readable words. The state is
 * static and shared by the whole process, so the fixture resets it to a fixed time before each of
 * its tests and points the save and warning hooks at its own counters. The tests then change the
 * state directly or through the methods, and tell from the counters whether a change was saved.
 * Tests of functions that need no state do without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/GlobalData.h"

namespace gh {
namespace {

class GlobalDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resetting before the hooks are set keeps whatever the reset itself reports out of the
        // counters, so both start empty.
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1, 12));
        GlobalData::saveHook = [this] { ++saves; };
        GlobalData::warningHook = [this](const std::string& text) { warnings.push_back(text); };
    }
    // The hooks capture this fixture and outlive it, being static. Left in place, the next save or
    // warning would write into a destroyed object.
    void TearDown() override {
        GlobalData::saveHook = nullptr;
        GlobalData::warningHook = nullptr;
    }
    int saves = 0;
    std::vector<std::string> warnings;
};

TEST_F(GlobalDataTest, StartsWithTheInitialValues) {
    EXPECT_EQ(GlobalData::gold, 2000);
    EXPECT_EQ(GlobalData::guildLevel, 1);
    EXPECT_EQ(GlobalData::maxHeroes, 5);
    EXPECT_EQ(GlobalData::dungeonToLoad, "1");
    // The first merchant update is set to the reset time itself, with no delay added.
    EXPECT_EQ(GlobalData::nextMerchantUpdate, DateTime::FromCivil(2024, 3, 1, 12));
    EXPECT_EQ(GlobalData::newsIds.front(), "0.4.5");
    EXPECT_EQ(GlobalData::newsIds.size(), 7u);
}

TEST_F(GlobalDataTest, RemoveGoldRefusesWhenShort) {
    // Spending the exact balance is allowed. The refusal that follows leaves the gold alone and
    // warns without saving, so saves stays at 1.
    EXPECT_TRUE(GlobalData::RemoveGold(2000));
    EXPECT_EQ(GlobalData::gold, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(GlobalData::RemoveGold(1));
    EXPECT_EQ(GlobalData::gold, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Not enough Gold"});
    GlobalData::AddGold(5);
    EXPECT_EQ(GlobalData::gold, 5);
    EXPECT_EQ(saves, 2);
}

TEST_F(GlobalDataTest, UpdateQuestAdvancesOpenQuestsOfThatType) {
    // A reference to the live quests: lists assigned here are the ones UpdateQuest walks.
    auto& quests = *GlobalData::questsData;
    quests.dailyQuestsData = {QuestData(QuestType::Kill, "Kill Orcs", "", 20),
                              QuestData(QuestType::LevelUp, "Level up a Hero", "", 5),
                              QuestData(QuestType::LevelUp, "Done", "", 1)};
    // Already complete at 1 of 1, so it must neither pass its goal nor cost a save.
    quests.dailyQuestsData[2].amountDone = 1;
    quests.weeklyQuestsData = {QuestData(QuestType::LevelUp, "Weekly", "", 2)};
    GlobalData::UpdateQuest(QuestType::LevelUp);
    GlobalData::UpdateQuest(QuestType::LevelUp);
    GlobalData::UpdateQuest(QuestType::LevelUp);
    EXPECT_EQ(quests.dailyQuestsData[0].amountDone, 0);
    EXPECT_EQ(quests.dailyQuestsData[1].amountDone, 3);
    EXPECT_EQ(quests.dailyQuestsData[2].amountDone, 1);
    EXPECT_EQ(quests.weeklyQuestsData[0].amountDone, 2);
    // The open daily moves three times and the weekly stops at its goal of 2 on the second call,
    // which makes 3 + 2 = 5 saves.
    EXPECT_EQ(saves, 5);  // one per quest advanced
    GlobalData::UpdateQuest(QuestType::Craft);
    EXPECT_EQ(saves, 5);
}

TEST_F(GlobalDataTest, KillAndCastQuestsMatchRaceAndDamageTypeOnDailiesOnly) {
    auto& quests = *GlobalData::questsData;
    quests.dailyQuestsData = {QuestData(QuestType::Kill, "Kill Orcs", "", 20),
                              QuestData(QuestType::Cast, "Cast Fire spells", "", 10)};
    quests.dailyQuestsData[0].SetKillQuestType(UnitRace::Orc);
    // One short of the goal of 20, so the first orc kill completes the quest and the second finds
    // nothing to advance.
    quests.dailyQuestsData[0].amountDone = 19;
    quests.dailyQuestsData[1].SetCastQuestType(DamageType::Fire);
    // The same race with plenty of room left: its staying at 0 shows that weeklies are passed over
    // here, unlike in UpdateQuest.
    quests.weeklyQuestsData = {QuestData(QuestType::Kill, "Weekly kills", "", 5)};
    quests.weeklyQuestsData[0].SetKillQuestType(UnitRace::Orc);
    GlobalData::UpdateKillQuest(UnitRace::Undead);
    EXPECT_EQ(saves, 0);
    GlobalData::UpdateKillQuest(UnitRace::Orc);
    GlobalData::UpdateKillQuest(UnitRace::Orc);
    GlobalData::UpdateCastQuest(DamageType::Cold);
    GlobalData::UpdateCastQuest(DamageType::Fire);
    EXPECT_EQ(quests.dailyQuestsData[0].amountDone, 20);
    EXPECT_EQ(quests.dailyQuestsData[1].amountDone, 1);
    EXPECT_EQ(quests.weeklyQuestsData[0].amountDone, 0);
    // One save for the orc kill that counted and one for the fire spell. The undead kill, the
    // second orc and the cold spell match no open quest and save nothing.
    EXPECT_EQ(saves, 2);
}

// The values are running totals, not the cost of a single level. The entry for a level is the
// total at which that level is left: with 27 a guild moves from level 1 to 2, and with 80 on to 3.
TEST(GuildCurve, MatchesTheCheckValues) {
    const std::vector<std::pair<int, int>> table = {
        {0, 0},     {1, 27},     {2, 80},     {3, 163},    {5, 440},   {10, 2000},
        {15, 5280}, {20, 10880}, {25, 19400}, {29, 28722}, {30, 31440}};
    for (const auto& [level, exp] : table)
        EXPECT_EQ(GlobalData::GetGuildExpByLevel(level), exp) << level;
}

TEST_F(GlobalDataTest, GuildExperienceLevelsFloorsAndCaps) {
    struct Case {
        int startLevel;
        int startXp;
        int add;
        int level;
        int xp;
    };
    // One gain can cross several levels: 80 passes both 27 and 80, so level 1 becomes 3. A loss
    // stops at the start of the current level, so level 5 falls to 282 and not below. At level 30
    // the total is pinned to 31440, whether experience is added or taken away.
    for (const Case c : {Case{1, 0, 27, 2, 27},
                         {1, 0, 80, 3, 80},
                         {5, 450, -500, 5, 282},
                         {29, 28722, 100000, 30, 31440},
                         {30, 31440, 500, 30, 31440},
                         {30, 31440, -5000, 30, 31440}}) {
        GlobalData::guildLevel = c.startLevel;
        GlobalData::guildXp = c.startXp;
        GlobalData::AddGuildExperience(c.add);
        EXPECT_EQ(GlobalData::guildLevel, c.level) << c.startLevel << " + " << c.add;
        EXPECT_EQ(GlobalData::guildXp, c.xp) << c.startLevel << " + " << c.add;
    }
    // Each of the six calls saves once, even the last two, which change nothing.
    EXPECT_EQ(saves, 6);
    // Still in the state of the last case, so the top level reads as a full bar.
    EXPECT_FLOAT_EQ(GlobalData::GetGuildExpPercentage(), 1.0f);
    GlobalData::guildLevel = 1;
    GlobalData::guildXp = 0;
    EXPECT_FLOAT_EQ(GlobalData::GetGuildExpPercentage(), 0.0f);
    GlobalData::guildLevel = 2;
    // Level 2 runs from 27 to 80, a span of 53. The integer division gives 26, so the total is 53
    // and the share is 26 of 53.
    GlobalData::guildXp = 27 + 53 / 2;
    EXPECT_FLOAT_EQ(GlobalData::GetGuildExpPercentage(), 26.0f / 53.0f);
}

TEST(GameVersion, WeighsThreePieces) {
    // The pieces weigh 10000, 100 and 1, so 1.2.3 gives 10000 + 200 + 3. Missing pieces count as
    // 0, a fourth is ignored, trailing text after the digits is dropped, and a piece without
    // digits gives 0 instead of an error.
    for (const auto& [text, number] : std::vector<std::pair<std::string, int>>{{"0.4.5", 405},
                                                                               {"1.2.3", 10203},
                                                                               {"0.3", 300},
                                                                               {"1.2.3.4", 10203},
                                                                               {"0.4.5-beta", 405},
                                                                               {"x.y", 0},
                                                                               {"", 0}}) {
        EXPECT_EQ(GlobalData::GetGameVersionNumber(text), number) << text;
    }
}

TEST(SplitCamelCase, MakesAttributeNamesReadable) {
    // A space goes before each capital inside the word, and a closing "Percentage" is removed
    // together with the space before it.
    for (const auto& [in, out] :
         std::vector<std::pair<std::string, std::string>>{{"CriticalChance", "Critical Chance"},
                                                          {"DamagePercentage", "Damage"},
                                                          {"AllResistance", "All Resistance"},
                                                          {"Speed", "Speed"},
                                                          {"", ""}}) {
        EXPECT_EQ(GlobalData::SplitCamelCase(in), out) << in;
    }
}

}  // namespace
}  // namespace gh
