#pragma once

#include "platform/Behaviour.h"

namespace gh {

class Button;
class Image;
class Node;
class QuestManager;
class Slider;
class Text;
struct QuestData;

// One quest's row: what it counts, how far it is, its reward and, once complete, the claim.
class QuestListItem : public Behaviour {
  public:
    static constexpr float kWidth = 1240;
    static constexpr float kHeight = 136;

    Text* title = nullptr;
    Text* description = nullptr;
    Text* progress = nullptr;
    Slider* slider = nullptr;
    Image* icon = nullptr;
    Text* rewardAmount = nullptr;
    Node* rewardItem = nullptr;
    Image* rewardGoldIcon = nullptr;
    Image* rewardRandomItemIcon = nullptr;
    Image* rewardBackground = nullptr;
    Text* completedRewardAmount = nullptr;
    Node* completedRewardItem = nullptr;
    Image* completedGoldIcon = nullptr;
    Image* completedRandomItemIcon = nullptr;
    Button* claimButton = nullptr;
    Image* completeQuestBackground = nullptr;
    Node* claimedMark = nullptr;
    QuestData* questData = nullptr;
    QuestManager* questManager = nullptr;

    void SetupQuestListItem(QuestData& quest, QuestManager& manager);
    void ClaimQuest();

    // A row for the quest list, its widgets hidden until set up.
    static QuestListItem& Build(Node& list);

  private:
    void ShowReward(Text& amount, Node& item, Image& goldIcon, Image& randomIcon);
};

}  // namespace gh
