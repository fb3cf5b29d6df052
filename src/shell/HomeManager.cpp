/*
 * Fills the home screen's widgets from GlobalData when the screen starts, and answers its buttons
 * by loading other scenes. Start is the only place where the save is loaded and the badges are
 * counted. The widget pointers are filled in by the code that builds the scene, and all of them
 * must be set before Start runs. The count functions are static and only read GlobalData.
 */
#include "shell/HomeManager.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/GuildPass.h"
#include "progression/QuestBook.h"
#include "progression/TutorialIds.h"
#include "ui/NamePopup.h"
#include "ui/ShellHooks.h"

namespace gh {

namespace {

// Uses the engine's calendar service when there is one and the system clock otherwise, so quests
// can be counted in both cases.
DateTime Now(Engine& engine) {
    const CalendarClock* clock = engine.GetServices().calendar;
    return clock != nullptr ? clock->Now() : SystemCalendarClock().Now();
}

}  // namespace

void HomeManager::Start() {
    // Loading and the update hook come first because every label, slider and badge below is read
    // from the state they leave.
    GlobalData::LoadGlobalData();
    if (ShellHooks::updateGame)
        ShellHooks::updateGame();
    guildLevel->text = std::to_string(GlobalData::guildLevel);
    ShowGuildName();
    guildXp->text = std::to_string(GlobalData::guildXp) + "/" +
                    std::to_string(GlobalData::GetGuildExpByLevel(GlobalData::guildLevel));
    // The tutorial is not offered from Start; it follows when the popup accepts a name.
    if (GlobalData::guildName.empty())
        ShowGuildNamePopup();
    guildXpSlider->SetValue(GlobalData::GetGuildExpPercentage());
    ShowBadge(guildPassNotify, guildPassCount, CountClaimableGuildPassRewards());
    ShowBadge(questsNotify, questsCount, CountClaimableQuests(Now(GetEngine())));
    ShowBadge(newsNotify, newsCount, CountUnreadNews());
    // Word of a save file that could not be read or written waits for this screen.
    for (const std::string& notice : ShellHooks::TakeNotices())
        GlobalData::ShowWarningPopup(notice);
}

void HomeManager::ShowGuildName() {
    guildName->text = GlobalData::guildName;
}

// The text is written even at zero, but the marker is then hidden.
void HomeManager::ShowBadge(Image* marker, Text* count, int32_t value) {
    marker->SetActive(value > 0);
    count->text = std::to_string(value);
}

int32_t HomeManager::CountClaimableGuildPassRewards() {
    return guild_pass::CountClaimable();
}

int32_t HomeManager::CountClaimableQuests(DateTime now) {
    // Without quest data the count is 0, which hides the badge.
    return GlobalData::questsData ? QuestBook::CountClaimable(*GlobalData::questsData, now) : 0;
}

// Counts ids in newsIds that are missing from readNews: with news {a, b, c} and read {b, x} the
// result is 2. A read id that is no longer in the news has no effect.
int32_t HomeManager::CountUnreadNews() {
    int32_t count = 0;
    for (const auto& id : GlobalData::newsIds) {
        const auto& read = GlobalData::readNews;
        count += std::find(read.begin(), read.end(), id) == read.end() ? 1 : 0;
    }
    return count;
}

void HomeManager::Load(const char* scene) {
    GetEngine().LoadScene(scene);
}

void HomeManager::GoToHeroesScene() {
    Load("HeroesScene");
}
void HomeManager::GoToInventoryScene() {
    Load("InventoryScene");
}
void HomeManager::GoToCraftingScene() {
    Load("CraftingScene");
}
void HomeManager::GoToDungeonSelectScene() {
    Load("DungeonSelectScene");
}
void HomeManager::GoToGuildPassScene() {
    Load("GuildPassScene");
}
void HomeManager::GoToMerchantScene() {
    Load("MerchantScene");
}
void HomeManager::GoToEnchantScene() {
    Load("EnchantScene");
}
void HomeManager::GoToQuestsScene() {
    Load("QuestsScene");
}
void HomeManager::GoToNewsScene() {
    Load("NewsScene");
}

void HomeManager::ShowGuildNamePopup() {
    guildNamePopup->Show(GlobalData::guildName);
}

void HomeManager::ShowTutorialPopup() {
    ShellHooks::OfferTutorial(*GetScene(), tutorial_ids::kHomePage, tutorialHighliteObject);
}

}  // namespace gh
