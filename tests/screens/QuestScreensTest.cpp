/*
 * Fills the global quest data by hand, loads the quests scene and checks the reset countdowns and
 * both tabs, then draws the tutorials over two more scenes. The data is set before Load, since the
 * texts expected afterwards come from it. Each shot goes through CheckScreen, which runs one
 * frame, measures the single-line texts and writes the pictures.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Fonts.h"
#include "progression/QuestsData.h"
#include "progression/ui/TutorialManager.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// The quests screen in each of a row's states, and the tutorial over the home screen, at the
// reference size and at 1280×720, on the game's own content.
struct QuestScreens : ShellFixture {
    QuestScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    void Check(const std::string& shot) { CheckScreen(engine, resources, fonts, shot); }
    static QuestData Quest(QuestType type, const std::string& title, int32_t done, int32_t required,
                           bool claimed = false) {
        QuestData quest(type, title, "Reward: Legendary item", required);
        quest.amountDone = done;
        quest.claimed = claimed;
        quest.SetRandomItemReward();
        return quest;
    }
    FontLibrary fonts;
};

TEST_F(QuestScreens, QuestsAndTutorials) {
    auto& q = *GlobalData::questsData;
    q.nextDailyQuestsUpdate = calendar.Now().AddHours(3);
    q.nextWeeklyQuestsUpdate = calendar.Now().AddDays(4);
    // Built without Quest(), which would give it the item reward text and a random item instead of
    // 500 gold.
    QuestData gold(QuestType::LevelUp, "Level up a Hero", "Reward: Gold", 5);
    gold.SetGoldReward(500);
    gold.amountDone = 3;
    // The rows cover claimed (20 of 20), complete but unclaimed (10 of 10), untouched (0 of 5 and
    // 0 of 1) and part done with a gold reward (3 of 5).
    q.dailyQuestsData = {Quest(QuestType::Kill, "Kill Nightmares", 20, 20, true),
                         Quest(QuestType::Cast, "Cast Nature spells", 10, 10),
                         Quest(QuestType::Craft, "Craft items", 0, 5),
                         Quest(QuestType::EnterRaid, "Enter a Raid", 0, 1), gold};
    q.weeklyQuestsData = {Quest(QuestType::DailyQuests, "Complete daily quests", 13, 20)};
    GlobalData::gold = 1234567;
    Load("QuestsScene");
    EXPECT_EQ(TextOf("dailyNextUpdateText"), "Resets in: 03h 00m 00s");
    Check("quests-daily");
    Click("WeeklyTabClick");
    EXPECT_EQ(TextOf("weeklyNextUpdateText"), "Resets in: 4d 00h 00m 00s");
    Check("quests-weekly");

    TutorialManager::InstallHooks();
    GlobalData::guildName = "Ravens";
    Load("HomeScene");
    TutorialManager::Of(*engine.CurrentScene())
        ->HomePageTutorial(engine.FindObject("GoToHeroesScene"));
    Check("tutorial-home");
    Load("DungeonSelectScene");
    Check("tutorial-dungeons");
}

}  // namespace
}  // namespace gh::test
