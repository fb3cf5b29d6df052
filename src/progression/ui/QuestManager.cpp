/*
 * Runs the quest screen with its daily and weekly pages, each a list of quests and a chest.
 * BuildQuestsScene creates the manager first and then the widgets, storing their addresses in it;
 * Start loads the saved quests, renews them if due and fills both pages. Update watches for a
 * renewal and refreshes the reset times. Claims go through the QuestBook, and when one succeeds
 * both pages are drawn again from GlobalData::questsData, the state that all of this shares.
 */
#include "progression/ui/QuestManager.h"

#include "dungeons/GameContent.h"
#include "persistence/SaveTransaction.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/WarningHost.h"
#include "progression/ui/QuestListItem.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kTop = 160;
constexpr float kTabWidth = 280;
constexpr float kListTop = 0;
constexpr float kChestWidth = 560;

// Rebuilds one page from its quests. The chest has three looks: with quests still unclaimed its
// contents show without a button, with all claimed the button appears, and once the chest is
// claimed too the contents give way to the taken text.
void ShowPeriod(QuestManager& manager, std::vector<QuestData>& quests, Node& list, Node& rewards,
                Button& claim, Text& taken, bool chestClaimed) {
    ui::ClearChildren(list);
    // Taken by reference because each row keeps the quest's address; a loop copy would leave the
    // rows pointing at a dead object.
    for (auto& quest : quests)
        QuestListItem::Build(list).SetupQuestListItem(quest, manager);
    const bool allClaimed = QuestBook::AllClaimed(quests);
    // The button is a child of rewards, so it is visible only while that node is active as well.
    claim.SetActive(allClaimed && !chestClaimed);
    rewards.SetActive(!(allClaimed && chestClaimed));
    taken.SetActive(allClaimed && chestClaimed);
}

// What differs between the daily and the weekly page.
struct Period {
    const char* prefix;  // "daily" or "weekly"
    const char* heading;
    // Gold and item texts are labels only. What the chest pays is decided by the QuestBook, so a
    // change there needs these texts changed too.
    const char* goldText;
    const char* itemText;
    const char* claimName;
    // Pointers to members tell BuildPeriod which manager fields to fill, so one function can build
    // both pages.
    Text* QuestManager::*resets;
    Node* QuestManager::*list;
    Node* QuestManager::*rewards;
    Node* QuestManager::*page;
    Button* QuestManager::*claim;
    Text* QuestManager::*taken;
    void (QuestManager::*open)();
};

// Filled by position. Several neighbouring members share a type, such as list, rewards and page,
// so a wrong order there would compile and wire up the wrong widget.
const Period kDaily{"daily",
                    "Daily chest",
                    "1500",
                    "Legendary item",
                    "claimDailyRewardButton",
                    &QuestManager::dailyNextUpdateText,
                    &QuestManager::dailyQuestListContainer,
                    &QuestManager::dailyRewardsContainer,
                    &QuestManager::dailyQuestsContainer,
                    &QuestManager::claimDailyRewardButton,
                    &QuestManager::dailyChestTaken,
                    &QuestManager::ClaimMainDailyRewards};
const Period kWeekly{"weekly",
                     "Weekly chest",
                     "5000",
                     "Mythic item",
                     "claimWeeklyRewardButton",
                     &QuestManager::weeklyNextUpdateText,
                     &QuestManager::weeklyQuestListContainer,
                     &QuestManager::weeklyRewardsContainer,
                     &QuestManager::weeklyQuestsContainer,
                     &QuestManager::claimWeeklyRewardButton,
                     &QuestManager::weeklyChestTaken,
                     &QuestManager::ClaimMainWeeklyRewards};

// One tab's page: the reset time over the list of quests, and the chest beside it.
Node& BuildPeriod(Node& canvas, QuestManager& manager, const Period& period) {
    // The prefix starts the node names: "daily" gives "dailyQuestsContainer".
    const std::string p = period.prefix;
    auto* page = canvas.Add<Node>(p + "QuestsContainer");
    page->Stretch(ui::kMargin, kTop + ui::kButtonHeight + ui::kGap, ui::kMargin, ui::kMargin);

    // Beside the tabs, so that the five rows fit below them.
    Text& resets = ui::AddText(*page, p + "NextUpdateText", "", ui::kBody, TextAlign::Right);
    // The negative y undoes the page's top offset, which puts the text at kTop, level with the
    // tabs. As a child of the page it is hidden along with it, so each tab shows its own reset
    // time.
    resets.SetFrame(0, -ui::kButtonHeight - ui::kGap, QuestListItem::kWidth, ui::kButtonHeight);
    resets.color = ui::kSecondary;

    auto* list = page->Add<LayoutGroup>(p + "QuestListContainer", LayoutKind::Column);
    // Room for five rows and four spaces of 16: 5 * 136 + 4 * 16 = 744. The chest has the same
    // height, so the two end level.
    list->SetFrame(0, kListTop, QuestListItem::kWidth, 5 * QuestListItem::kHeight + 4 * 16);
    list->spacing = ui::kGap;

    Image& chest = ui::AddPanel(*page, p + "Chest");
    chest.SetAnchors({1, 0}, {1, 0}, {1, 0});
    chest.SetPosition({0, kListTop});
    chest.SetSize({kChestWidth, 5 * QuestListItem::kHeight + 4 * 16});
    Text& heading = ui::AddText(chest, "heading", period.heading, ui::kHeading, TextAlign::Center);
    heading.SetFrame(0, 32, kChestWidth, 56);
    heading.font = FontFace::SerifBold;

    auto* rewards = chest.Add<Node>(p + "RewardsContainer");
    rewards->Stretch(0, 112, 0, 0);
    Text& hint = ui::AddText(*rewards, "hint", "Claim all five quests to open it", ui::kSmall,
                             TextAlign::Center);
    hint.SetFrame(0, 0, kChestWidth, 40);
    hint.color = ui::kSecondary;
    Image& gold = ui::AddIcon(*rewards, "goldIcon", "UI/gold");
    gold.SetFrame(96, 80, 112, 112);
    Text& goldText = ui::AddText(*rewards, "goldAmount", period.goldText, ui::kHeading);
    goldText.SetFrame(232, 80, 280, 112);
    goldText.color = ui::kAccent;
    goldText.font = FontFace::SansBold;
    Image& item = ui::AddIcon(*rewards, "randomItemIcon", "UI/random-item");
    item.SetFrame(96, 232, 112, 112);
    Text& itemText = ui::AddText(*rewards, "itemText", period.itemText, ui::kBody);
    itemText.SetFrame(232, 232, 300, 112);
    Button& claim = ui::AddTextButton(*rewards, period.claimName, "Open chest", true);
    // Centred in the chest: 96 on either side leaves 560 - 192 = 368 for the button.
    claim.SetFrame(96, 416, kChestWidth - 192, ui::kButtonHeight);

    Text& taken =
        ui::AddText(chest, p + "ChestTaken", "Chest taken. New quests come with the reset.",
                    ui::kBody, TextAlign::Center);
    taken.SetFrame(32, 240, kChestWidth - 64, 200);
    taken.wrap = true;
    taken.color = ui::kSecondary;

    // Hands the finished widgets to the manager. Its methods use these pointers without a null
    // check, so both periods must be built before Start runs.
    manager.*period.resets = &resets;
    manager.*period.list = list;
    manager.*period.rewards = rewards;
    manager.*period.page = page;
    manager.*period.claim = &claim;
    manager.*period.taken = &taken;
    // The manager is captured by reference and must live as long as the button; the method pointer
    // is copied.
    claim.AddListener([&manager, open = period.open] { (manager.*open)(); });
    return *page;
}

// Returns the focus outline, not the tab, because the outline is what the manager switches later.
Image& AddTab(Node& canvas, const char* operation, const char* label, float x,
              void (QuestManager::*action)(), QuestManager& manager, const char* focusName) {
    Button& tab = ui::AddTextButton(canvas, operation, label);
    tab.SetFrame(x, kTop, kTabWidth, ui::kButtonHeight);
    tab.AddListener([&manager, action] { (manager.*action)(); });
    auto* focus = tab.Add<Image>(focusName);
    focus->Stretch();
    focus->color = Color{0, 0, 0, 0};
    focus->outline = ui::kAccent;
    focus->outlineWidth = 4.0f;
    // The outline covers the whole tab and must let presses through to it.
    focus->pointerTarget = false;
    return *focus;
}

}  // namespace

QuestManager::QuestManager(GameContent& content) : content_(content) {}

// Uses the engine's calendar if one is set and the system clock otherwise. Every time on this
// screen comes from here, so a replaced calendar governs renewals and countdowns alike.
DateTime QuestManager::Now() const {
    const CalendarClock* clock = GetEngine().GetServices().calendar;
    return clock != nullptr ? clock->Now() : SystemCalendarClock().Now();
}

// Builds the book on first use and returns the kept one after that. The order matters: the
// generator needs the loot content, and the book needs the generator and the reward records. Since
// book_ is set last, an exception on the way leaves it empty and the next call starts over.
QuestBook& QuestManager::Book() {
    if (!book_) {
        RandomSource* random = GetEngine().GetServices().random;
        if (random == nullptr)
            random = &fallbackRandom_;
        const Resources& resources = content_.library.GetResources();
        loot_ = std::make_unique<LootContent>(resources);
        items_ = std::make_unique<ItemsGenerator>(*random, *loot_);
        try {
            // A ContentError here is shown to the player and does not stop the book from being
            // built. The kept book also means that this manager does not read the records again.
            rewards_ = QuestRewardContent::Load(resources);
        } catch (const ContentError& e) {
            // The quests still come; those that pay a reagent pay nothing.
            GlobalData::ShowWarningPopup(std::string("The quest rewards cannot be read: ") +
                                         e.what());
        }
        book_ = std::make_unique<QuestBook>(*random, *items_, rewards_);
    }
    return *book_;
}

// The quest data must exist before NeedsRenewal reads it, and renewal comes before display so that
// the rows never point at replaced quests. One time value serves all steps, so the renewal check
// and the countdowns agree.
void QuestManager::Start() {
    GlobalData::LoadGlobalData();
    const DateTime now = Now();
    if (!GlobalData::questsData)
        GlobalData::questsData = std::make_shared<QuestsData>(now);
    if (QuestBook::NeedsRenewal(*GlobalData::questsData, now))
        Book().Renew(now);
    DisplayQuests();
    DailyTabClick();
    ShowTimes(now);
}

void QuestManager::Update() {
    const DateTime now = Now();
    // The generators and reward records are only read when a period actually renews.
    if (QuestBook::NeedsRenewal(*GlobalData::questsData, now)) {
        const auto renewal = Book().Renew(now);
        // Rebuilding the rows is needed only when a period was replaced; otherwise just the times
        // change.
        if (renewal.daily || renewal.weekly)
            DisplayQuests();
    }
    ShowTimes(now);
}

void QuestManager::ShowTimes(DateTime now) {
    const QuestsData& q = *GlobalData::questsData;
    dailyNextUpdateText->text =
        "Resets in: " + QuestBook::FormatDailyTimeLeft(now, q.nextDailyQuestsUpdate);
    weeklyNextUpdateText->text =
        "Resets in: " + QuestBook::FormatWeeklyTimeLeft(now, q.nextWeeklyQuestsUpdate);
}

// Fills both pages, including the hidden one, so a tab click only has to switch visibility.
void QuestManager::DisplayQuests() {
    QuestsData& q = *GlobalData::questsData;
    ShowPeriod(*this, q.dailyQuestsData, *dailyQuestListContainer, *dailyRewardsContainer,
               *claimDailyRewardButton, *dailyChestTaken, q.dailyQuestsRewardClaimed);
    ShowPeriod(*this, q.weeklyQuestsData, *weeklyQuestListContainer, *weeklyRewardsContainer,
               *claimWeeklyRewardButton, *weeklyChestTaken, q.weeklyQuestsRewardClaimed);
}

// A claim writes the inventory and the global file as one.
void QuestManager::ClaimQuest(QuestData& quest) {
    // Declared before the claim and alive until the method returns, so everything the claim saves
    // falls inside the transaction.
    SaveTransaction saving;
    // Both pages are redrawn and not just one row, since the last claim of a period also makes its
    // chest available.
    if (Book().ClaimQuest(quest))
        DisplayQuests();
}

void QuestManager::ClaimMainDailyRewards() {
    SaveTransaction saving;
    if (Book().ClaimMainDailyRewards())
        DisplayQuests();
}

void QuestManager::ClaimMainWeeklyRewards() {
    SaveTransaction saving;
    if (Book().ClaimMainWeeklyRewards())
        DisplayQuests();
}

// The two tab methods set both pages and both outlines, so exactly one tab is open whatever was
// shown before. Start relies on this to choose the first page.
void QuestManager::DailyTabClick() {
    dailyQuestsTabFocus->SetActive(true);
    dailyQuestsContainer->SetActive(true);
    weeklyQuestsTabFocus->SetActive(false);
    weeklyQuestsContainer->SetActive(false);
}

void QuestManager::WeeklyTabClick() {
    dailyQuestsTabFocus->SetActive(false);
    dailyQuestsContainer->SetActive(false);
    weeklyQuestsTabFocus->SetActive(true);
    weeklyQuestsContainer->SetActive(true);
}

void QuestManager::GoToHomeScene() {
    GetEngine().LoadScene("HomeScene");
}

void BuildQuestsScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    auto* holder = canvas.Add<Node>("QuestManager");
    holder->SetSize({0, 0});
    // The manager has to exist before the tabs and pages, whose listeners refer to it and whose
    // widgets are stored in it.
    auto* manager = holder->AddBehaviour<QuestManager>(content);
    ScreenHeader::Build(canvas, "Quests");
    manager->dailyQuestsTabFocus =
        &AddTab(canvas, "DailyTabClick", "Daily", ui::kMargin, &QuestManager::DailyTabClick,
                *manager, "dailyQuestsTabFocus");
    manager->weeklyQuestsTabFocus =
        &AddTab(canvas, "WeeklyTabClick", "Weekly", ui::kMargin + kTabWidth + ui::kGap,
                &QuestManager::WeeklyTabClick, *manager, "weeklyQuestsTabFocus");
    BuildPeriod(canvas, *manager, kDaily);
    BuildPeriod(canvas, *manager, kWeekly);
}

}  // namespace gh
