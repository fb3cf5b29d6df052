/*
 * Holds the quest records that are saved with the guild: what a quest asks for, how far it has got
 * and what it pays. QuestData is built with its task and then completed through setters, one for
 * the reward and one for the race or damage type it concerns. QuestsData groups the daily and
 * weekly lists with their renewal times and claimed flags. The two EnumTable specialisations pair
 * each enumerator with its text name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitEnums.h"
#include "content/EnumNames.h"
#include "items/ItemData.h"
#include "platform/DateTime.h"
#include "spells/SpellEnums.h"

namespace gh {

enum class QuestType : int32_t {
    Kill = 0,
    Cast = 1,
    Craft = 2,
    EnterRaid = 3,
    LevelUp = 4,
    DailyQuests = 5,
    EvolveHero = 6,
    ClearRaid = 7,
    EnchantItem = 8,
    RerollItem = 9,
};

enum class QuestRewardType : int32_t { Gold = 0, Item = 1, RandomItem = 2 };

template <>
struct EnumTable<QuestType> {
    // Listed by hand, so a new quest type needs a row here as well as its enumerator.
    static constexpr EnumEntry<QuestType> entries[] = {
        {QuestType::Kill, "Kill"},
        {QuestType::Cast, "Cast"},
        {QuestType::Craft, "Craft"},
        {QuestType::EnterRaid, "EnterRaid"},
        {QuestType::LevelUp, "LevelUp"},
        {QuestType::DailyQuests, "DailyQuests"},
        {QuestType::EvolveHero, "EvolveHero"},
        {QuestType::ClearRaid, "ClearRaid"},
        {QuestType::EnchantItem, "EnchantItem"},
        {QuestType::RerollItem, "RerollItem"},
    };
};

template <>
struct EnumTable<QuestRewardType> {
    static constexpr EnumEntry<QuestRewardType> entries[] = {
        {QuestRewardType::Gold, "Gold"},
        {QuestRewardType::Item, "Item"},
        {QuestRewardType::RandomItem, "RandomItem"},
    };
};

// One daily or weekly quest. Fields in save order.
struct QuestData {
    QuestType type = QuestType::Kill;
    std::string title;
    std::string description;
    int32_t amountRequired = 0;
    int32_t amountDone = 0;
    bool claimed = false;
    QuestRewardType rewardType = QuestRewardType::Gold;
    // Set by SetItemDataReward alone; the other two reward setters clear it, so it stays null for
    // gold and random items.
    std::shared_ptr<ItemData> itemData;
    int32_t goldReward = 0;
    UnitRace killQuestType = UnitRace::None;
    DamageType castQuestType = DamageType::None;

    // Amounts left at 0 make a default quest count as complete, since 0 >= 0.
    QuestData() = default;
    // Leaves the reward at 0 gold and both target types at None, so a kill or cast quest still
    // needs its setter afterwards.
    QuestData(QuestType type_, std::string title_, std::string description_,
              int32_t amountRequired_)
        : type(type_),
          title(std::move(title_)),
          description(std::move(description_)),
          amountRequired(amountRequired_) {}

    // Each reward setter overwrites type, item and gold together, so a later call fully replaces
    // an earlier reward.
    void SetItemDataReward(std::shared_ptr<ItemData> item) {
        rewardType = QuestRewardType::Item;
        itemData = std::move(item);
        goldReward = 0;
    }
    void SetGoldReward(int32_t gold) {
        rewardType = QuestRewardType::Gold;
        itemData = nullptr;
        goldReward = gold;
    }
    void SetRandomItemReward() {
        rewardType = QuestRewardType::RandomItem;
        itemData = nullptr;
        goldReward = 0;
    }
    void SetKillQuestType(UnitRace race) { killQuestType = race; }
    void SetCastQuestType(DamageType damageType) { castQuestType = damageType; }
    // Progress may pass the goal: 12 done of 10 is still complete. Whether the reward was taken is
    // kept apart in claimed.
    bool IsComplete() const { return amountDone >= amountRequired; }
};

// The guild's quests of the current day and week. Fields in save order.
struct QuestsData {
    DateTime nextDailyQuestsUpdate;
    DateTime nextWeeklyQuestsUpdate;
    std::vector<QuestData> dailyQuestsData;
    std::vector<QuestData> weeklyQuestsData;
    bool dailyQuestsRewardClaimed = false;
    bool weeklyQuestsRewardClaimed = false;

    QuestsData() = default;
    // A new set renews at once: both times are the moment of its creation.
    explicit QuestsData(DateTime now) : nextDailyQuestsUpdate(now), nextWeeklyQuestsUpdate(now) {}
};

}  // namespace gh
