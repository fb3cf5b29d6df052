#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/ItemData.h"
#include "platform/DateTime.h"
#include "progression/QuestsData.h"

namespace gh {

class ItemsGenerator;
class RandomSource;
class Resources;

// The reagents the daily quests pay, authored in "Managers/QuestManager".
struct QuestRewardContent {
    static constexpr const char* kRecord = "Managers/QuestManager";

    std::shared_ptr<ItemData> dwarfScroll;
    std::shared_ptr<ItemData> elfScroll;
    std::shared_ptr<ItemData> nordScroll;
    std::vector<std::shared_ptr<ItemData>> craftingQuestReagents;

    // Throws ContentError naming the record and field when it cannot be read.
    static QuestRewardContent Load(const Resources& resources);
};

// The daily and weekly quests of GlobalData::questsData: drawing them, renewing them on the
// local calendar, paying a claimed quest and the chest of a period.
class QuestBook {
  public:
    static constexpr int32_t kDailyChestGold = 1500;
    static constexpr int32_t kWeeklyChestGold = 5000;
    static constexpr int32_t kRewardItemLevel = 10;  // weekly quests and chests

    QuestBook(RandomSource& random, ItemsGenerator& items, const QuestRewardContent& rewards)
        : random_(random), items_(items), rewards_(rewards) {}

    std::vector<QuestData> GenerateDailyQuests();
    static std::vector<QuestData> GenerateWeeklyQuests();

    struct Renewal {
        bool daily = false;
        bool weekly = false;
    };
    // Whether Renew would change anything: a period due, empty, or timed by a clock set back.
    static bool NeedsRenewal(const QuestsData& quests, DateTime now);
    // Draws a new set for every period that is due (or empty) and saves; returns what changed.
    Renewal Renew(DateTime now);

    // Pays the quest once: false (and nothing changed but the warning) when its item does not
    // fit, or when it is not complete or already claimed.
    bool ClaimQuest(QuestData& quest);
    // The chest of a period, once all five of its quests are claimed; false when refused.
    bool ClaimMainDailyRewards();
    bool ClaimMainWeeklyRewards();

    static DateTime NextDailyUpdate(DateTime now);
    static DateTime NextWeeklyUpdate(DateTime now);
    // "05h 07m 09s" and "3d 05h 07m 09s"; a time passed reads as zero.
    static std::string FormatDailyTimeLeft(DateTime now, DateTime next);
    static std::string FormatWeeklyTimeLeft(DateTime now, DateTime next);

    static bool AllClaimed(const std::vector<QuestData>& quests);
    // Daily and weekly quests complete and not claimed, for the home badge; a period whose
    // renewal is due counts nothing, as its quests go at the next look.
    static int32_t CountClaimable(const QuestsData& quests, DateTime now);

  private:
    bool ClaimChest(const std::vector<QuestData>& quests, bool& chestClaimed, ItemQuality quality,
                    int32_t gold);

    RandomSource& random_;
    ItemsGenerator& items_;
    const QuestRewardContent& rewards_;
};

}  // namespace gh
