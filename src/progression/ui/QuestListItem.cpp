/*
 * Draws one quest as a row and passes its claim on to the quest manager. Build lays out the
 * widgets for all states at once, and SetupQuestListItem fills them from the quest and shows those
 * that fit: progress and reward while open, reward and button when ready, a mark once claimed. The
 * row only points at its quest, so it must not be used after that quest is gone. ClaimQuest
 * changes nothing itself; the manager does the claim and rebuilds the lists.
 */
#include "progression/ui/QuestListItem.h"

#include <string>

#include "content/EnumNames.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/QuestsData.h"
#include "progression/ui/QuestManager.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kRewardSize = 112;
constexpr float kItemScale = 0.8f;  // reward items are drawn a little smaller than a tile

// The icon, amount and item tile that show one reward, in a box of kRewardSize.
struct RewardWidgets {
    Image* gold = nullptr;
    Image* random = nullptr;
    Text* amount = nullptr;
    Node* item = nullptr;
};

// Node names for one set of reward widgets. A row holds two sets, and separate names keep them
// apart.
struct RewardNames {
    const char* gold;
    const char* random;
    const char* amount;
    const char* item;
};
// The fields are filled by position and share one type, so a swapped pair would still compile.
constexpr RewardNames kOpenReward{"rewardGoldIcon", "rewardRandomItemIcon", "rewardAmount",
                                  "rewardItem"};
constexpr RewardNames kCompletedReward{"completedGoldIcon", "completedRandomItemIcon",
                                       "completedRewardAmount", "completedRewardItem"};

// Gold and amount are stacked in the 112 box: the icon spans x 20 to 92 and y 8 to 80, and the
// text takes y 80 to 108. The random icon and the item node use the same area, since ShowReward
// shows one kind of reward at a time.
RewardWidgets AddRewardWidgets(Node& box, const RewardNames& names) {
    RewardWidgets w;
    w.gold = &ui::AddIcon(box, names.gold, "UI/gold");
    w.gold->SetFrame(20, 8, 72, 72);
    w.random = &ui::AddIcon(box, names.random, "UI/random-item");
    w.random->Stretch(8, 8, 8, 8);
    w.amount = &ui::AddText(box, names.amount, "", ui::kSmall, TextAlign::Center);
    w.amount->SetFrame(0, 80, kRewardSize, 28);
    w.amount->font = FontFace::SansBold;
    w.amount->color = ui::kAccent;
    w.item = box.Add<Node>(names.item);
    w.item->Stretch();
    return w;
}

// The switch has no default, so a compiler that checks enum switches can point out a quest type
// added without an icon. The return below it covers values outside the cases.
const char* IconOf(QuestType type) {
    switch (type) {
        case QuestType::Kill:
            return "UI/Quests/Kill";
        case QuestType::Cast:
            return "UI/Quests/Cast";
        case QuestType::Craft:
            return "UI/Quests/Craft";
        case QuestType::EnterRaid:
            return "UI/Quests/EnterRaid";
        case QuestType::LevelUp:
            return "UI/Quests/LevelUp";
        case QuestType::DailyQuests:
            return "UI/Quests/DailyQuests";
        case QuestType::EvolveHero:
            return "UI/Quests/EvolveHero";
        case QuestType::ClearRaid:
            return "UI/Quests/ClearRaid";
        case QuestType::EnchantItem:
            return "UI/Quests/EnchantItem";
        case QuestType::RerollItem:
            return "UI/Quests/RerollItem";
    }
    return "";
}

}  // namespace

QuestListItem& QuestListItem::Build(Node& list) {
    Image& row = ui::AddPanel(list, "QuestListItem");
    row.SetSize({kWidth, kHeight});
    auto* self = row.AddBehaviour<QuestListItem>();

    Image& done = ui::AddPanel(row, "completeQuestBackground", ui::kRaised);
    done.Stretch();
    done.outline = ui::kAccent;
    done.pointerTarget = false;
    self->completeQuestBackground = &done;

    self->icon = &ui::AddIcon(row, "icon", "");
    self->icon->SetFrame(20, 20, 96, 96);

    self->title = &ui::AddText(row, "title", "", ui::kBody);
    self->title->SetFrame(140, 18, 400, 52);
    self->title->font = FontFace::SansBold;
    self->description = &ui::AddText(row, "description", "", ui::kSmall);
    self->description->SetFrame(140, 74, 400, 40);
    self->description->color = ui::kSecondary;

    self->progress = &ui::AddText(row, "progress", "", ui::kBody, TextAlign::Right);
    self->progress->SetFrame(560, 18, 300, 48);
    self->slider = row.Add<Slider>("slider");
    self->slider->SetFrame(560, 84, 300, 24);
    self->slider->pointerTarget = false;  // shown, not set by the player
    self->slider->color = ui::kBackground;
    self->slider->outline = ui::kBorder;
    self->slider->outlineWidth = 2.0f;

    Image& reward = ui::AddPanel(row, "rewardBackground", ui::kBackground);
    reward.SetFrame(kWidth - kRewardSize - 12, 12, kRewardSize, kRewardSize);
    self->rewardBackground = &reward;
    // This set sits inside rewardBackground, so hiding that panel hides the whole open reward.
    RewardWidgets open = AddRewardWidgets(reward, kOpenReward);
    self->rewardGoldIcon = open.gold;
    self->rewardRandomItemIcon = open.random;
    self->rewardAmount = open.amount;
    self->rewardItem = open.item;

    auto* completed = row.Add<Node>("completedReward");
    // Ends one gap to the left of the claim button, which starts at 1240 - 232 = 1008. The open
    // reward box starts at 1116 and would lie under the button, hence the second set of widgets.
    completed->SetFrame(kWidth - 232 - ui::kGap - kRewardSize, 12, kRewardSize, kRewardSize);
    RewardWidgets ready = AddRewardWidgets(*completed, kCompletedReward);
    self->completedGoldIcon = ready.gold;
    self->completedRandomItemIcon = ready.random;
    self->completedRewardAmount = ready.amount;
    self->completedRewardItem = ready.item;

    Button& claim = ui::AddTextButton(row, "claimButton", "Claim", true);
    claim.SetFrame(kWidth - 232, 20, 216, 96);
    claim.AddListener([self] { self->ClaimQuest(); });
    self->claimButton = &claim;

    auto* claimed = row.Add<Node>("claimedMark");
    // Same frame as the claim button. The two never show together, because the button needs an
    // unclaimed quest and the mark a claimed one.
    claimed->SetFrame(kWidth - 232, 20, 216, 96);
    Image& check = ui::AddIcon(*claimed, "check", "UI/check");
    check.SetFrame(0, 16, 64, 64);
    Text& claimedText = ui::AddText(*claimed, "claimedText", "Claimed", ui::kBody);
    claimedText.SetFrame(76, 0, 140, 96);
    claimedText.color = ui::kGreen;
    self->claimedMark = claimed;
    return *self;
}

// Works on either set of widgets, as the caller passes the ones to fill. Each widget is switched
// on or off by the reward type, so nothing from an earlier setup stays visible.
void QuestListItem::ShowReward(Text& amount, Node& item, Image& goldIcon, Image& randomIcon) {
    const QuestData& q = *questData;
    goldIcon.SetActive(q.rewardType == QuestRewardType::Gold);
    amount.SetActive(q.rewardType == QuestRewardType::Gold);
    amount.text = std::to_string(q.goldReward);
    randomIcon.SetActive(q.rewardType == QuestRewardType::RandomItem);
    // The old tile goes first, or a second setup would put another on top of it.
    ui::ClearChildren(item);
    // An item reward without item data leaves the node hidden and creates no tile.
    item.SetActive(q.rewardType == QuestRewardType::Item && q.itemData);
    if (q.rewardType == QuestRewardType::Item && q.itemData)
        Item::Create(item, q.itemData, kItemScale);
}

// Stores the address of the quest, so the caller must pass the stored quest and not a temporary
// copy.
void QuestListItem::SetupQuestListItem(QuestData& quest, QuestManager& manager) {
    questData = &quest;
    questManager = &manager;
    title->text = quest.title;
    description->text = quest.description;
    progress->text =
        std::to_string(quest.amountDone) + " / " + std::to_string(quest.amountRequired);
    // With 3 of 10 done the slider stands at 0.3. A quest that requires 0 or less gets a full
    // slider, which also avoids dividing by zero.
    slider->SetValue(quest.amountRequired > 0 ? static_cast<float>(quest.amountDone) /
                                                    static_cast<float>(quest.amountRequired)
                                              : 1.0f);
    const bool complete = quest.IsComplete();
    // Complete but unclaimed is the one state in which the button and the second reward set show.
    const bool waiting = complete && !quest.claimed;
    rewardBackground->SetActive(!complete);
    slider->SetActive(!complete);
    // The completedReward node has no field of its own, so it is reached through its child. Moving
    // the item node to another parent would break this.
    completedRewardItem->Parent()->SetActive(waiting);
    claimButton->SetActive(waiting);
    claimedMark->SetActive(quest.claimed);
    completeQuestBackground->SetActive(complete);
    if (!complete)
        ShowReward(*rewardAmount, *rewardItem, *rewardGoldIcon, *rewardRandomItemIcon);
    if (waiting)
        ShowReward(*completedRewardAmount, *completedRewardItem, *completedGoldIcon,
                   *completedRandomItemIcon);
    icon->sprite = IconOf(quest.type);
}

// The manager call must stay last: a successful claim clears the list that holds this row.
void QuestListItem::ClaimQuest() {
    if (questManager != nullptr && questData != nullptr)
        questManager->ClaimQuest(*questData);
}

}  // namespace gh
