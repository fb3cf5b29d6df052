/*
 * Works the home screen by node name: the first start, the badges, naming the guild, the buttons
 * to the other scenes and the stacked warnings. Guild data goes into the static GlobalData before
 * Load, which fills the header and badges and asks for a name if there is none. Hooks installed
 * before Load record the order of loading and migrating, and which tutorial is offered.
 */
#include "shell/HomeManager.h"

#include "ShellFixture.h"
#include "progression/TutorialIds.h"
#include "shell/GuildNamePopup.h"

namespace gh::test {
namespace {

struct HomeScene : ShellFixture {};

TEST_F(HomeScene, FirstStartLoadsMigratesAndAsksForTheName) {
    std::vector<std::string> order;
    // Both hooks write into one list, so the check below covers their order as well as the fact
    // that each ran once.
    GlobalData::loadHook = [&] { order.push_back("load"); };
    ShellHooks::updateGame = [&] {
        order.push_back("migrate");
        GlobalData::gold += 1000;
    };
    Load("HomeScene");
    EXPECT_EQ(order, (std::vector<std::string>{"load", "migrate"}));
    EXPECT_TRUE(Shown("guildNamePopup"));
    EXPECT_EQ(TextOf("guildLevel"), "1");
    EXPECT_EQ(TextOf("guildXp"), "0/27");
    EXPECT_FLOAT_EQ(FindAs<Slider>("guildXpSlider")->value, 0.0f);
    EXPECT_TRUE(Shown("guildPassNotify"));
    EXPECT_EQ(TextOf("guildPassCount"), "2");
    EXPECT_TRUE(Shown("newsNotify"));
    EXPECT_EQ(TextOf("newsCount"), "7");
    EXPECT_FALSE(Shown("questsNotify"));
    // Includes the 1000 added by the migration, so the header shows the gold as it stands after
    // that step.
    EXPECT_EQ(TextOf("goldAmount"), "3000");
    EXPECT_FALSE(Shown("homeButton"));
}

TEST_F(HomeScene, BadgesCountWhatWaits) {
    GlobalData::guildLevel = 2;
    GlobalData::guildXp = 30;
    GlobalData::guildName = "Ravens";
    // Two of the seven news are read, which leaves 5. The third entry matches no news and takes
    // nothing off the count.
    GlobalData::readNews = {"0.4.5", "0.3.2", "not a news id"};
    GlobalData::claimedFreePassRewards = {1};
    auto& daily = GlobalData::questsData->dailyQuestsData;
    // The last argument is the amount needed. The first quest, 3 of 3, waits to be claimed; the
    // second is done but claimed; the third stands at 0 of 1.
    daily = {QuestData(QuestType::Kill, "a", "", 3), QuestData(QuestType::Craft, "b", "", 1),
             QuestData(QuestType::Cast, "c", "", 1)};
    daily[0].amountDone = 3;
    daily[1].amountDone = 1;
    daily[1].claimed = true;
    // Needs 0 and so is complete at once. With the first daily quest that makes the 2 on the
    // badge.
    GlobalData::questsData->weeklyQuestsData = {QuestData(QuestType::LevelUp, "d", "", 0)};
    // Quests whose renewal is due are not counted: these run until the coming midnight.
    GlobalData::questsData->nextDailyQuestsUpdate = calendar.Now().AddHours(1);
    GlobalData::questsData->nextWeeklyQuestsUpdate = calendar.Now().AddHours(1);
    Load("HomeScene");
    EXPECT_FALSE(Shown("guildNamePopup"));
    EXPECT_EQ(TextOf("guildName"), "Ravens");
    EXPECT_EQ(TextOf("guildXp"), "30/80");
    EXPECT_EQ(TextOf("guildPassCount"), "3");
    EXPECT_EQ(TextOf("newsCount"), "5");
    EXPECT_EQ(TextOf("questsCount"), "2");
}

TEST_F(HomeScene, GuildNameIsOneToTwentyCharactersInAnyScript) {
    std::string offered;
    ShellHooks::offerTutorial = [&](Scene&, const std::string& id, Node* highlight) {
        offered = id;
        // This runs just when the hook is called, so the check of offered further down is what
        // proves that it was.
        EXPECT_EQ(highlight, engine.FindObject("GoToHeroesScene"));
    };
    Load("HomeScene");
    // The path is needed because the page has a label called guildName too.
    auto* input = FindAs<InputField>("guildNamePopup/guildName");
    struct Case {
        const char* name;
        const char* error;  // null: accepted
    };
    // The field stops at the limit, counted in characters.
    input->SetText("Twenty-one letters!!!");
    EXPECT_EQ(input->text, "Twenty-one letters!!");
    const Case cases[] = {
        {"", "errorEmpty"},
        {"   ", "errorEmpty"},              // spaces alone are no name
        {"Гильдия Воронов Севе", nullptr},  // 20 letters, 38 bytes
    };
    // All cases share one loaded scene, so the order counts: the refused names come first, while
    // the popup is open and the guild nameless. The accepted one closes the popup and has to stay
    // last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int savesBefore = globalSaves;
        input->SetText(c.name);
        Click("confirmButton");
        if (c.error != nullptr) {
            EXPECT_TRUE(Shown(c.error));
            EXPECT_TRUE(Shown("guildNamePopup"));
            EXPECT_TRUE(GlobalData::guildName.empty());
            EXPECT_EQ(globalSaves, savesBefore);
            EXPECT_TRUE(offered.empty());
        } else {
            EXPECT_FALSE(Shown("guildNamePopup"));
            EXPECT_EQ(GlobalData::guildName, c.name);
            EXPECT_EQ(TextOf("guildName"), c.name);
            // One save for the accepted name, and the tutorial is offered after it and not while
            // the popup was asking.
            EXPECT_EQ(globalSaves, savesBefore + 1);
            EXPECT_EQ(offered, tutorial_ids::kHomePage);
        }
    }
}

TEST_F(HomeScene, ReturnConfirmsAndEscapeClosesThePopup) {
    Load("HomeScene");
    FindAs<InputField>("guildNamePopup/guildName")->SetText("Ravens");
    Key("Return");
    EXPECT_EQ(GlobalData::guildName, "Ravens");
    // With a name set the popup no longer opens by itself, so it is opened through the component
    // to try Escape.
    engine.FindObject("HomeManager")->Get<HomeManager>()->ShowGuildNamePopup();
    EXPECT_TRUE(Shown("guildNamePopup"));
    Key("Escape");
    EXPECT_FALSE(Shown("guildNamePopup"));
}

TEST_F(HomeScene, EveryButtonLeadsToItsScene) {
    const std::pair<const char*, const char*> buttons[] = {
        {"GoToHeroesScene", "HeroesScene"},       {"GoToInventoryScene", "InventoryScene"},
        {"GoToCraftingScene", "CraftingScene"},   {"GoToDungeonSelectScene", "DungeonSelectScene"},
        {"GoToGuildPassScene", "GuildPassScene"}, {"GoToMerchantScene", "MerchantScene"},
        {"GoToEnchantScene", "EnchantScene"},     {"GoToQuestsScene", "QuestsScene"},
        {"GoToNewsScene", "NewsScene"},
    };
    // A guild without a name would be met by the name popup on each visit.
    GlobalData::guildName = "Ravens";
    // A merchant with stock until next year draws nothing on the visit.
    GlobalData::merchantSlotsData = {{std::make_shared<ItemData>(), 10, false}};
    GlobalData::nextMerchantUpdate = DateTime::FromCivil(2099, 1, 1);
    QuestsDrawn();
    for (const auto& [button, scene] : buttons) {
        // Each round starts from a fresh home scene and ends with the way back, so a scene without
        // a working home button fails under its own name.
        Load("HomeScene");
        Click(button);
        EXPECT_EQ(engine.CurrentScene()->Name(), scene);
        Click("homeButton");
        EXPECT_EQ(engine.CurrentScene()->Name(), "HomeScene") << scene;
    }
}

TEST_F(HomeScene, RefusalsShowStackedWarnings) {
    GlobalData::guildName = "Ravens";
    GlobalData::gold = 10;
    Load("HomeScene");
    // Both amounts are above the 10 gold there is. Each refusal returns false and puts up a
    // warning of its own, even with the same text, hence the count of 2.
    EXPECT_FALSE(GlobalData::RemoveGold(11));
    EXPECT_FALSE(GlobalData::RemoveGold(12));
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(WarningCount(), 2);
    EXPECT_EQ(LastWarning(), "Not enough Gold");
    // Escape closes one warning and the button the other, so both ways out are covered.
    Key("Escape");
    Click("WarningPopup/panel/ClosePopup");
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(WarningCount(), 0);
    // A refused payment takes nothing, not even the part that was there.
    EXPECT_EQ(GlobalData::gold, 10);
}

}  // namespace
}  // namespace gh::test
