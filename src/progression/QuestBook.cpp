/*
 * Draws the daily and weekly quests, replaces them when their period ends and pays their rewards.
 * Renew passes each period of GlobalData::questsData to RenewPeriod, which keeps the set or draws
 * a new one and reopens the chest. ClaimQuest pays a single quest, and a claimed daily one also
 * advances the weekly quest that counts them. Once a whole set is claimed, ClaimChest pays that
 * period's chest. Claims check for inventory space before marking anything as claimed, so a
 * refused one can be repeated.
 */
#include "progression/QuestBook.h"

#include <array>
#include <cstdio>

#include "content/EnumNames.h"
#include "items/InventoryData.h"
#include "items/ItemRecordReader.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"

namespace gh {

namespace {

// Each entry is equally likely to be drawn if the random source is even; listing a race twice
// would double its chance.
constexpr std::array kKillRaces = {UnitRace::Animal, UnitRace::Demon,  UnitRace::Elemental,
                                   UnitRace::Orc,    UnitRace::Undead, UnitRace::Nightmare};
constexpr std::array kCastTypes = {DamageType::Fire, DamageType::Cold, DamageType::Nature};

// A day has five daily quests, so this target takes at least four days of claiming them all.
constexpr int32_t kDailyQuestsClaimed = 20;
constexpr int32_t kLevelUpGold = 500;

template <class T, size_t N>
T Pick(const std::array<T, N>& from, RandomSource& random) {
    // Relies on Range leaving out its upper bound: for three entries the index must be 0, 1 or 2.
    return from[static_cast<size_t>(random.Range(0, static_cast<int32_t>(N)))];
}

std::shared_ptr<ItemData> ReagentItem(const Resources& resources, const nlohmann::json& name,
                                      const std::string& field) {
    // Checked before the conversion so that a wrong type is reported with the record and field
    // rather than as a bare JSON error.
    if (!name.is_string())
        throw ContentError(QuestRewardContent::kRecord, field + ": expected a reagent name");
    return LoadCraftingReagent(resources, name.get<std::string>()).itemData;
}

std::shared_ptr<ItemData> CloneOf(const std::shared_ptr<ItemData>& item) {
    return item ? item->GetClone() : nullptr;
}

// Has to match the kinds GenerateDailyQuests draws: a daily kind left out here would be paid but
// would not advance the weekly DailyQuests quest.
bool IsDailyKind(QuestType type) {
    switch (type) {
        case QuestType::Kill:
        case QuestType::Cast:
        case QuestType::Craft:
        case QuestType::EnterRaid:
        case QuestType::LevelUp:
            return true;
        default:
            return false;
    }
}

// Adds the item when it fits; otherwise says so and leaves everything as it was.
bool GiveItem(const std::shared_ptr<ItemData>& item) {
    // The item must not be null; ClaimQuest tests for that before each call.
    if (!InventoryData::CanAddToInventory(*item)) {
        GlobalData::ShowWarningPopup("Not enough inventory space");
        return false;
    }
    InventoryData::AddItem(item, true);
    return true;
}

// Pads to two digits but does not cut longer numbers: 7 gives "07" and 120 gives "120". The
// longest 64-bit value takes 20 characters and the terminator, which fits the buffer.
std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// Part seconds are dropped, and a time already reached gives 0 instead of a negative count.
int64_t SecondsLeft(DateTime now, DateTime next) {
    return next.ticks > now.ticks ? (next.ticks - now.ticks) / DateTime::kTicksPerSecond : 0;
}

// Hours run on past 24 when no day count is shown before them.
std::string HoursMinutesSeconds(int64_t seconds, bool afterDays) {
    // 97629 seconds are 27 h 7 min 9 s: "27h 07m 09s" alone, or "03h 07m 09s" when the caller has
    // already written the one full day.
    const int64_t hours = seconds / 3600;
    return TwoDigits(afterDays ? hours % 24 : hours) + "h " + TwoDigits((seconds / 60) % 60) +
           "m " + TwoDigits(seconds % 60) + "s";
}

}  // namespace

QuestRewardContent QuestRewardContent::Load(const Resources& resources) {
    const nlohmann::json record = resources.LoadJson(kRecord);
    if (!record.is_object())
        throw ContentError(kRecord, "expected an object");
    // The reference return type is spelled out because a plain lambda would copy the JSON value.
    // The references point into record and are valid only inside this function.
    auto field = [&](const char* name) -> const nlohmann::json& {
        const auto it = record.find(name);
        if (it == record.end())
            throw ContentError(kRecord, std::string(name) + ": missing");
        return *it;
    };
    QuestRewardContent content;
    content.dwarfScroll = ReagentItem(resources, field("dwarfScroll"), "dwarfScroll");
    content.elfScroll = ReagentItem(resources, field("elfScroll"), "elfScroll");
    content.nordScroll = ReagentItem(resources, field("nordScroll"), "nordScroll");
    const auto& reagents = field("craftingQuestReagents");
    if (!reagents.is_array() || reagents.empty())
        throw ContentError(kRecord, "craftingQuestReagents: expected a list of reagent names");
    for (const auto& name : reagents)
        content.craftingQuestReagents.push_back(
            ReagentItem(resources, name, "craftingQuestReagents"));
    return content;
}

std::vector<QuestData> QuestBook::GenerateDailyQuests() {
    std::vector<QuestData> quests;

    const UnitRace race = Pick(kKillRaces, random_);
    // Each reference from emplace_back is used only until the next quest is added, since the
    // vector may then move its elements. Finish setting up one quest before adding another.
    QuestData& kill =
        quests.emplace_back(QuestType::Kill, "Kill " + EnumName(race) + "s", "Reward: Rune", 20);
    kill.SetKillQuestType(race);
    kill.SetItemDataReward(items_.GenerateRune(0));

    const DamageType damageType = Pick(kCastTypes, random_);
    QuestData& cast =
        quests.emplace_back(QuestType::Cast, "Cast " + EnumName(damageType) + " spells",
                            "Reward: Evolution Scroll", 10);
    cast.SetCastQuestType(damageType);
    // Fire pays the dwarf scroll and Cold the nord scroll; the last branch is Nature, the only
    // other type in kCastTypes. A type added there would fall into it too.
    const auto& scroll = damageType == DamageType::Fire   ? rewards_.dwarfScroll
                         : damageType == DamageType::Cold ? rewards_.nordScroll
                                                          : rewards_.elfScroll;
    cast.SetItemDataReward(CloneOf(scroll));

    QuestData& craft =
        quests.emplace_back(QuestType::Craft, "Craft items", "Reward: Crafting Reagent", 5);
    const auto& pool = rewards_.craftingQuestReagents;
    // Load rejects an empty list, but a QuestRewardContent can also be filled without Load; an
    // empty pool has no valid index to draw.
    if (!pool.empty()) {
        const auto pick = random_.Range(0, static_cast<int32_t>(pool.size()));
        // Cloned because the pool is shared content: the quest's item ends up in the inventory,
        // where changes must not reach later quests.
        craft.SetItemDataReward(CloneOf(pool[static_cast<size_t>(pick)]));
    }

    QuestData& raid = quests.emplace_back(QuestType::EnterRaid, "Enter a Raid", "Reward: Key", 1);
    raid.SetItemDataReward(items_.GenerateKey(30));

    QuestData& levelUp =
        quests.emplace_back(QuestType::LevelUp, "Level up a Hero", "Reward: Gold", 5);
    levelUp.SetGoldReward(kLevelUpGold);
    return quests;
}

// The same five quests come every week, so no random source is needed. Their items are generated
// only when ClaimQuest pays them.
std::vector<QuestData> QuestBook::GenerateWeeklyQuests() {
    struct Row {
        QuestType type;
        const char* title;
        int32_t target;
    };
    static constexpr Row kRows[] = {
        {QuestType::DailyQuests, "Complete daily quests", kDailyQuestsClaimed},
        {QuestType::EvolveHero, "Evolve Heroe", 5},
        {QuestType::ClearRaid, "Clear Raid", 5},
        {QuestType::EnchantItem, "Enchant Item", 5},
        {QuestType::RerollItem, "Reroll Item", 10},
    };
    std::vector<QuestData> quests;
    for (const Row& row : kRows)
        quests.emplace_back(row.type, row.title, "Reward: Legendary item", row.target)
            .SetRandomItemReward();
    return quests;
}

// Moves on a day and cuts the time off: Tuesday 22:15 gives Wednesday 00:00. At exactly midnight
// it gives the following midnight, so the result is later than now.
DateTime QuestBook::NextDailyUpdate(DateTime now) {
    return now.AddHours(24).Date();
}

// Gives the next Monday at midnight, with Sunday counted as day 0. Sunday adds 1 day, Monday 8 - 1
// = 7 and Saturday 8 - 6 = 2, so a Monday leads to the one after it.
DateTime QuestBook::NextWeeklyUpdate(DateTime now) {
    const int day = now.DayOfWeek();
    return now.AddDays(day == 0 ? 1 : 8 - day).Date();
}

namespace {

// One period's quests with their renewal time and chest.
struct Period {
    // The first three members refer to fields of QuestsData, so RenewPeriod writes straight into
    // the store. Renew fills them by position; keep the order.
    std::vector<QuestData>& quests;
    DateTime& next;
    bool& chestClaimed;
    DateTime (*nextUpdate)(DateTime);
};

// Returns true only when a new set was drawn; correcting the renewal time alone saves but returns
// false.
template <class Draw>
bool RenewPeriod(const Period& period, DateTime now, Draw draw) {
    // A renewal time further away than one period means the clock was set back: the current
    // quests stay, and renew at the next boundary of the clock as it reads now.
    if (period.next > period.nextUpdate(now)) {
        // If a daily renewal is stored for Friday and the clock now reads Tuesday, it becomes
        // Wednesday 00:00. That is later than now, so the next check keeps the quests unless there
        // are none.
        period.next = period.nextUpdate(now);
        GlobalData::SaveGlobalData();
    }
    if (now < period.next && !period.quests.empty())
        return false;
    // The new time is counted from now, not from the old one, so several missed days bring a
    // single renewal. The chest flag is cleared with the set, or the new chest could not be
    // claimed.
    period.quests = draw();
    period.next = period.nextUpdate(now);
    period.chestClaimed = false;
    GlobalData::SaveGlobalData();
    return true;
}

}  // namespace

bool QuestBook::NeedsRenewal(const QuestsData& q, DateTime now) {
    // These are the conditions under which RenewPeriod changes something; keep the two in step, or
    // Renew may be skipped when it is needed.
    auto due = [now](const std::vector<QuestData>& quests, DateTime next,
                     DateTime (*nextUpdate)(DateTime)) {
        return quests.empty() || now >= next || next > nextUpdate(now);
    };
    return due(q.dailyQuestsData, q.nextDailyQuestsUpdate, NextDailyUpdate) ||
           due(q.weeklyQuestsData, q.nextWeeklyQuestsUpdate, NextWeeklyUpdate);
}

QuestBook::Renewal QuestBook::Renew(DateTime now) {
    // The claim methods for the chests use questsData without a null check, so Renew has to have
    // run before them if the pointer can be empty.
    if (!GlobalData::questsData)
        GlobalData::questsData = std::make_shared<QuestsData>(now);
    QuestsData& q = *GlobalData::questsData;
    Renewal renewal;
    renewal.daily = RenewPeriod(
        {q.dailyQuestsData, q.nextDailyQuestsUpdate, q.dailyQuestsRewardClaimed, NextDailyUpdate},
        now, [this] { return GenerateDailyQuests(); });
    renewal.weekly = RenewPeriod({q.weeklyQuestsData, q.nextWeeklyQuestsUpdate,
                                  q.weeklyQuestsRewardClaimed, NextWeeklyUpdate},
                                 now, [] { return GenerateWeeklyQuests(); });
    return renewal;
}

bool QuestBook::ClaimQuest(QuestData& quest) {
    if (quest.claimed || !quest.IsComplete())
        return false;
    switch (quest.rewardType) {
        case QuestRewardType::Item:
            // A reward item lost from a damaged save pays nothing but still closes the quest.
            if (quest.itemData && !GiveItem(quest.itemData))
                return false;
            break;
        case QuestRewardType::Gold:
            GlobalData::AddGold(quest.goldReward);
            break;
        case QuestRewardType::RandomItem: {
            // Generated anew on each attempt; an item that does not fit is dropped, and the next
            // attempt draws another.
            const auto item =
                items_.GenerateEquipableItemByQuality(kRewardItemLevel, ItemQuality::Legendary);
            if (item && !GiveItem(item))
                return false;
            break;
        }
    }
    // Set before UpdateQuest, which saves as it advances a quest, so that save already holds the
    // claim.
    quest.claimed = true;
    // Weekly quests pay a random item and are not daily kinds, so claiming one does not count as a
    // daily quest.
    if (quest.rewardType != QuestRewardType::RandomItem && IsDailyKind(quest.type))
        GlobalData::UpdateQuest(QuestType::DailyQuests);
    GlobalData::SaveGlobalData();
    return true;
}

// chestClaimed refers to the stored flag of the period. Space is checked before the gold is added,
// so a refusal pays nothing at all. If no item could be generated, the gold is still paid and the
// chest closed.
bool QuestBook::ClaimChest(const std::vector<QuestData>& quests, bool& chestClaimed,
                           ItemQuality quality, int32_t gold) {
    if (chestClaimed || !AllClaimed(quests))
        return false;
    const auto item = items_.GenerateEquipableItemByQuality(kRewardItemLevel, quality);
    if (item) {
        // A full inventory refuses the chest without a word; it stays to be taken.
        if (!InventoryData::CanAddToInventory(*item))
            return false;
        InventoryData::AddItem(item, true);
    }
    GlobalData::AddGold(gold);
    chestClaimed = true;
    GlobalData::SaveGlobalData();
    return true;
}

bool QuestBook::ClaimMainDailyRewards() {
    auto& q = *GlobalData::questsData;
    return ClaimChest(q.dailyQuestsData, q.dailyQuestsRewardClaimed, ItemQuality::Legendary,
                      kDailyChestGold);
}

bool QuestBook::ClaimMainWeeklyRewards() {
    auto& q = *GlobalData::questsData;
    return ClaimChest(q.weeklyQuestsData, q.weeklyQuestsRewardClaimed, ItemQuality::Mythic,
                      kWeeklyChestGold);
}

std::string QuestBook::FormatDailyTimeLeft(DateTime now, DateTime next) {
    return HoursMinutesSeconds(SecondsLeft(now, next), false);
}

// 277629 seconds hold three full days (259200) and 18429 more, giving "3d 05h 07m 09s".
std::string QuestBook::FormatWeeklyTimeLeft(DateTime now, DateTime next) {
    const int64_t seconds = SecondsLeft(now, next);
    return std::to_string(seconds / 86400) + "d " + HoursMinutesSeconds(seconds, true);
}

bool QuestBook::AllClaimed(const std::vector<QuestData>& quests) {
    // Without this an empty set would count as fully claimed and ClaimChest would pay for it.
    if (quests.empty())
        return false;
    for (const auto& quest : quests) {
        if (!quest.claimed)
            return false;
    }
    return true;
}

int32_t QuestBook::CountClaimable(const QuestsData& quests, DateTime now) {
    int32_t count = 0;
    auto add = [&count](const std::vector<QuestData>& list) {
        for (const auto& quest : list)
            count += quest.IsComplete() && !quest.claimed ? 1 : 0;
    };
    // At exactly the renewal time the period no longer counts, the same moment at which
    // RenewPeriod replaces it.
    if (now < quests.nextDailyQuestsUpdate)
        add(quests.dailyQuestsData);
    if (now < quests.nextWeeklyQuestsUpdate)
        add(quests.weeklyQuestsData);
    return count;
}

}  // namespace gh
