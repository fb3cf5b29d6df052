#pragma once

#include <memory>
#include <optional>

#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "progression/QuestBook.h"

namespace gh {

class Button;
class Image;
class Node;
class Scene;
class Text;
struct GameContent;
struct QuestData;

// The quests screen: today's five quests and this week's five, each paid once when claimed,
// and the chest of a period once all five are claimed. Renews the quests while it runs.
class QuestManager : public Behaviour {
  public:
    explicit QuestManager(GameContent& content);

    Text* dailyNextUpdateText = nullptr;
    Text* weeklyNextUpdateText = nullptr;
    Node* dailyQuestListContainer = nullptr;
    Node* weeklyQuestListContainer = nullptr;
    Node* dailyRewardsContainer = nullptr;
    Node* weeklyRewardsContainer = nullptr;
    Node* dailyQuestsContainer = nullptr;
    Node* weeklyQuestsContainer = nullptr;
    Button* claimDailyRewardButton = nullptr;
    Button* claimWeeklyRewardButton = nullptr;
    Image* dailyQuestsTabFocus = nullptr;
    Image* weeklyQuestsTabFocus = nullptr;
    // Said in place of a chest already taken.
    Text* dailyChestTaken = nullptr;
    Text* weeklyChestTaken = nullptr;

    void Start() override;
    void Update() override;

    void DisplayQuests();
    void ClaimQuest(QuestData& quest);
    void ClaimMainDailyRewards();
    void ClaimMainWeeklyRewards();
    void DailyTabClick();
    void WeeklyTabClick();
    void GoToHomeScene();

  private:
    DateTime Now() const;
    void ShowTimes(DateTime now);
    QuestBook& Book();

    GameContent& content_;
    SeededRandom fallbackRandom_;
    std::unique_ptr<LootContent> loot_;
    std::unique_ptr<ItemsGenerator> items_;
    QuestRewardContent rewards_;
    std::unique_ptr<QuestBook> book_;
};

// The quests screen.
void BuildQuestsScene(Scene& scene, GameContent& content);

}  // namespace gh
