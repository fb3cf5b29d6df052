/*
 * Runs the quest book through its calendar, drawing, paying and counting, with explicit dates in
 * place of the real clock. The quest sets, gold and inventory are shared state outside the
 * fixture, so it resets them for each test and catches saves and warnings through hooks. A test
 * that claims or counts calls Renew first, since that fills the daily and weekly lists, then edits
 * progress directly. Claims flow on into the gold, the inventory and the first weekly quest, which
 * is where the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "progression/QuestBook.h"

namespace gh {
namespace {

// The time defaults to midnight, so At(2026, 3, 3) is the exact instant at which a day begins and
// a renewal falls due.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}

// 2026-03-02 is a Monday.
class QuestBookTest : public ::testing::Test {
  protected:
    // The hooks outlive the fixture and capture it, so TearDown has to clear them before the
    // object goes; a later save or warning would otherwise call into a destroyed test.
    void SetUp() override {
        GlobalData::Reset(At(2026, 3, 2, 14, 37));
        InventoryData::Reset();
        InventoryData::loaded = true;
        GlobalData::saveHook = [this] { ++saves; };
        GlobalData::warningHook = [this](const std::string& text) { warnings.push_back(text); };
    }
    void TearDown() override {
        GlobalData::saveHook = nullptr;
        GlobalData::warningHook = nullptr;
        InventoryData::Reset();
    }
    QuestsData& Quests() { return *GlobalData::questsData; }
    // Hands out a reference into the daily list, so it should not be held across a Renew that
    // replaces the set. A missing type throws and fails the test, as there is no element to
    // return.
    QuestData& Daily(QuestType type) {
        for (auto& q : Quests().dailyQuestsData)
            if (q.type == type)
                return q;
        throw std::runtime_error("no such daily quest");
    }
    void Complete(QuestData& quest) { quest.amountDone = quest.amountRequired; }
    // Fills the list directly, past the book and its checks. The loop ends because each added item
    // uses up a free slot; the running count gives each stone a name of its own.
    void FillInventory() {
        while (InventoryData::GetInventoryFreeSlots() > 0) {
            auto item = std::make_shared<ItemData>();
            item->itemName = "Stone " + std::to_string(InventoryData::itemsData.size());
            InventoryData::itemsData.push_back(item);
        }
    }

    // Members are built in this order, and later ones take earlier ones as arguments: the
    // generator needs random and loot, and the book needs random, the generator and the rewards.
    Resources resources{GRIMHOLLOW_ASSETS};
    SeededRandom random{11};
    LootContent loot{resources};
    ItemsGenerator items{random, loot};
    QuestRewardContent rewards = QuestRewardContent::Load(resources);
    QuestBook book{random, items, rewards};
    int saves = 0;
    std::vector<std::string> warnings;
};

TEST_F(QuestBookTest, RenewalTimesFollowTheLocalCalendar) {
    struct Case {
        DateTime now;
        DateTime daily;
        DateTime weekly;
    };
    // Each row holds a moment with the daily and the weekly renewal that must follow it. Both lie
    // strictly after the moment: at Monday 00:00 the next daily is Tuesday and the next weekly is
    // a full seven days on, while on Sunday evening both fall on the same midnight.
    const std::vector<Case> table = {
        {At(2026, 3, 1, 22), At(2026, 3, 2), At(2026, 3, 2)},      // Sunday night
        {At(2026, 3, 2, 0, 10), At(2026, 3, 3), At(2026, 3, 9)},   // Monday just past
        {At(2026, 3, 4, 23, 59), At(2026, 3, 5), At(2026, 3, 9)},  // a minute to midnight
        {At(2026, 3, 7, 12), At(2026, 3, 8), At(2026, 3, 9)},      // Saturday
        {At(2026, 12, 31, 18), At(2027, 1, 1), At(2027, 1, 4)},    // over the year's end
        {At(2026, 3, 2, 0, 0), At(2026, 3, 3), At(2026, 3, 9)},    // midnight itself
    };
    for (const auto& c : table) {
        EXPECT_EQ(QuestBook::NextDailyUpdate(c.now), c.daily) << c.now.ToIso();
        EXPECT_EQ(QuestBook::NextWeeklyUpdate(c.now), c.weekly) << c.now.ToIso();
    }
}

TEST_F(QuestBookTest, AFreshGuildDrawsBothSets) {
    const auto renewal = book.Renew(At(2026, 3, 2, 14, 37));
    EXPECT_TRUE(renewal.daily);
    EXPECT_TRUE(renewal.weekly);
    EXPECT_GT(saves, 0);

    const auto& daily = Quests().dailyQuestsData;
    ASSERT_EQ(daily.size(), 5u);
    const std::vector<QuestType> dailyTypes = {QuestType::Kill, QuestType::Cast, QuestType::Craft,
                                               QuestType::EnterRaid, QuestType::LevelUp};
    const std::vector<int32_t> dailyTargets = {20, 10, 5, 1, 5};
    for (size_t i = 0; i < daily.size(); ++i) {
        EXPECT_EQ(daily[i].type, dailyTypes[i]);
        EXPECT_EQ(daily[i].amountRequired, dailyTargets[i]);
        EXPECT_EQ(daily[i].amountDone, 0);
        EXPECT_FALSE(daily[i].claimed);
    }
    EXPECT_EQ(daily[0].title, "Kill " + EnumName(daily[0].killQuestType) + "s");
    EXPECT_EQ(daily[0].description, "Reward: Rune");
    ASSERT_TRUE(daily[0].itemData);
    EXPECT_EQ(daily[0].itemData->type, ItemType::Rune);
    EXPECT_EQ(daily[1].title, "Cast " + EnumName(daily[1].castQuestType) + " spells");
    ASSERT_TRUE(daily[1].itemData);
    EXPECT_NE(daily[1].itemData->itemName.find("Evolution Scroll"), std::string::npos);
    EXPECT_EQ(daily[2].description, "Reward: Crafting Reagent");
    ASSERT_TRUE(daily[2].itemData);
    EXPECT_EQ(daily[3].itemData->type, ItemType::RaidKey);
    EXPECT_EQ(daily[4].rewardType, QuestRewardType::Gold);
    EXPECT_EQ(daily[4].goldReward, 500);

    const auto& weekly = Quests().weeklyQuestsData;
    ASSERT_EQ(weekly.size(), 5u);
    const std::vector<std::string> titles = {"Complete daily quests", "Evolve Heroe", "Clear Raid",
                                             "Enchant Item", "Reroll Item"};
    const std::vector<int32_t> targets = {20, 5, 5, 5, 10};
    for (size_t i = 0; i < weekly.size(); ++i) {
        EXPECT_EQ(weekly[i].title, titles[i]);
        EXPECT_EQ(weekly[i].amountRequired, targets[i]);
        EXPECT_EQ(weekly[i].rewardType, QuestRewardType::RandomItem);
        EXPECT_EQ(weekly[i].description, "Reward: Legendary item");
    }
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 3));
    EXPECT_EQ(Quests().nextWeeklyQuestsUpdate, At(2026, 3, 9));
}

TEST_F(QuestBookTest, TheScrollFollowsTheCastType) {
    // The cast type is drawn anew in each round, so repeating gives the branches below a chance to
    // come up; one draw would test just one of them.
    for (int i = 0; i < 12; ++i) {
        const auto quests = book.GenerateDailyQuests();
        const auto type = quests[1].castQuestType;
        // Fire maps to the dwarf scroll and Cold to the nord one; whatever other type is drawn
        // falls through to the elf scroll.
        const auto& scroll = type == DamageType::Fire   ? rewards.dwarfScroll
                             : type == DamageType::Cold ? rewards.nordScroll
                                                        : rewards.elfScroll;
        ASSERT_TRUE(quests[1].itemData);
        EXPECT_EQ(quests[1].itemData->itemName, scroll->itemName);
        EXPECT_NE(quests[1].itemData.get(), scroll.get()) << "the quest holds its own copy";
    }
}

TEST_F(QuestBookTest, EachPeriodRenewsAtItsOwnBoundaryAndDropsProgress) {
    book.Renew(At(2026, 3, 2, 14, 37));
    Quests().dailyQuestsData[0].amountDone = 7;
    Quests().weeklyQuestsData[2].amountDone = 3;
    Quests().dailyQuestsRewardClaimed = true;

    auto renewal = book.Renew(At(2026, 3, 2, 23, 59, 59));
    EXPECT_FALSE(renewal.daily || renewal.weekly);
    EXPECT_EQ(Quests().dailyQuestsData[0].amountDone, 7);

    // The boundary itself counts as due: one second earlier nothing happened, at 00:00:00 the
    // daily set is replaced and the chest flag cleared with it.
    renewal = book.Renew(At(2026, 3, 3, 0, 0, 0));
    EXPECT_TRUE(renewal.daily);
    EXPECT_FALSE(renewal.weekly);
    EXPECT_EQ(Quests().dailyQuestsData[0].amountDone, 0);
    EXPECT_FALSE(Quests().dailyQuestsRewardClaimed);
    EXPECT_EQ(Quests().weeklyQuestsData[2].amountDone, 3);
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 4));

    renewal = book.Renew(At(2026, 3, 9, 0, 0, 1));
    EXPECT_TRUE(renewal.daily);
    EXPECT_TRUE(renewal.weekly);
    EXPECT_EQ(Quests().weeklyQuestsData[2].amountDone, 0);
}

TEST_F(QuestBookTest, SkippedDaysAndWeeksRenewOnceFromToday) {
    book.Renew(At(2026, 3, 2, 14, 37));
    // Three days and then three weeks later, each a single renewal timed from that day.
    auto renewal = book.Renew(At(2026, 3, 5, 9));
    EXPECT_TRUE(renewal.daily);
    EXPECT_FALSE(renewal.weekly);
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 6));
    renewal = book.Renew(At(2026, 3, 26, 9));  // a Thursday
    EXPECT_TRUE(renewal.daily && renewal.weekly);
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 27));
    EXPECT_EQ(Quests().nextWeeklyQuestsUpdate, At(2026, 3, 30));
    EXPECT_FALSE(book.Renew(At(2026, 3, 26, 9, 1)).daily);
}

TEST_F(QuestBookTest, AClockSetBackKeepsTheQuestsAndRenewsAtItsNextMidnight) {
    book.Renew(At(2026, 3, 12, 10));  // Thursday: daily on the 13th, weekly on the 16th
    Quests().dailyQuestsData[4].amountDone = 2;
    // The stored times, the 13th and the 16th, now lie further ahead than a fresh count from 3
    // March gives, so they are pulled in to the 4th and the 9th while the quests stay. Left alone,
    // they would hold back the next daily renewal for ten days.
    const auto renewal = book.Renew(At(2026, 3, 3, 10));  // nine days back
    EXPECT_FALSE(renewal.daily || renewal.weekly);
    EXPECT_EQ(Quests().dailyQuestsData[4].amountDone, 2);
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 4));
    EXPECT_EQ(Quests().nextWeeklyQuestsUpdate, At(2026, 3, 9));
    // A clock set back within the same day changes nothing.
    book.Renew(At(2026, 3, 3, 8));
    EXPECT_EQ(Quests().nextDailyQuestsUpdate, At(2026, 3, 4));
    EXPECT_TRUE(book.Renew(At(2026, 3, 4, 0, 0, 5)).daily);
}

TEST_F(QuestBookTest, ClaimingPaysOnceAndCountsDailyQuestsClaimed) {
    book.Renew(At(2026, 3, 2, 14, 37));
    QuestData& levelUp = Daily(QuestType::LevelUp);
    EXPECT_FALSE(book.ClaimQuest(levelUp)) << "not complete yet";
    Complete(levelUp);
    const int32_t gold = GlobalData::gold;
    EXPECT_TRUE(book.ClaimQuest(levelUp));
    EXPECT_TRUE(levelUp.claimed);
    EXPECT_EQ(GlobalData::gold, gold + 500);
    // The first weekly quest counts claimed daily quests, so paying one out moves it from 0 to 1.
    EXPECT_EQ(Quests().weeklyQuestsData[0].amountDone, 1);
    EXPECT_FALSE(book.ClaimQuest(levelUp)) << "claimed once only";
    EXPECT_EQ(GlobalData::gold, gold + 500);

    QuestData& rune = Daily(QuestType::Kill);
    Complete(rune);
    EXPECT_TRUE(book.ClaimQuest(rune));
    ASSERT_EQ(InventoryData::itemsData.size(), 1u);
    EXPECT_EQ(InventoryData::itemsData[0]->type, ItemType::Rune);
    // The inventory must hold an object of its own and not share the one the quest keeps as its
    // reward.
    EXPECT_NE(InventoryData::itemsData[0].get(), rune.itemData.get());
    EXPECT_EQ(Quests().weeklyQuestsData[0].amountDone, 2);

    QuestData& weekly = Quests().weeklyQuestsData[1];
    Complete(weekly);
    EXPECT_TRUE(book.ClaimQuest(weekly));
    ASSERT_EQ(InventoryData::itemsData.size(), 2u);
    EXPECT_EQ(InventoryData::itemsData[1]->quality, ItemQuality::Legendary);
    EXPECT_EQ(InventoryData::itemsData[1]->level, 10);
    EXPECT_EQ(Quests().weeklyQuestsData[0].amountDone, 2) << "a weekly claim is not counted";
    // The two refusals above, of an unfinished and of a claimed quest, gave no warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(QuestBookTest, AFullInventoryLeavesTheQuestClaimable) {
    book.Renew(At(2026, 3, 2, 14, 37));
    FillInventory();
    // One quest from each set, both paying with an item, so both need a slot.
    for (QuestData* quest : {&Daily(QuestType::EnterRaid), &Quests().weeklyQuestsData[3]}) {
        Complete(*quest);
        EXPECT_FALSE(book.ClaimQuest(*quest));
        EXPECT_FALSE(quest->claimed);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"Not enough inventory space",
                                                  "Not enough inventory space"}));
    EXPECT_EQ(Quests().weeklyQuestsData[0].amountDone, 0);
    // Gold needs no room.
    Complete(Daily(QuestType::LevelUp));
    EXPECT_TRUE(book.ClaimQuest(Daily(QuestType::LevelUp)));
}

TEST_F(QuestBookTest, TheChestOpensOnceAllFiveAreClaimed) {
    book.Renew(At(2026, 3, 2, 14, 37));
    auto& daily = Quests().dailyQuestsData;
    // Stops one short, so the last quest stays open and the chest has to refuse.
    for (size_t i = 0; i + 1 < daily.size(); ++i) {
        Complete(daily[i]);
        ASSERT_TRUE(book.ClaimQuest(daily[i]));
    }
    EXPECT_FALSE(book.ClaimMainDailyRewards()) << "one quest is still open";
    Complete(daily.back());
    ASSERT_TRUE(book.ClaimQuest(daily.back()));
    EXPECT_EQ(Quests().weeklyQuestsData[0].amountDone, 5);

    // Remembers how many entries the claims left, so that the stones can be cut off again below
    // without losing the earned rewards.
    const auto stacks = InventoryData::itemsData.size();
    FillInventory();
    const int32_t gold = GlobalData::gold;
    EXPECT_FALSE(book.ClaimMainDailyRewards());
    EXPECT_FALSE(Quests().dailyQuestsRewardClaimed);
    EXPECT_EQ(GlobalData::gold, gold);
    EXPECT_TRUE(warnings.empty()) << "a full inventory refuses the chest without a word";

    // Drops the filler, which stands after the earned entries, and frees the slots for the chest's
    // item.
    InventoryData::itemsData.resize(stacks);
    EXPECT_TRUE(book.ClaimMainDailyRewards());
    EXPECT_TRUE(Quests().dailyQuestsRewardClaimed);
    EXPECT_EQ(GlobalData::gold, gold + 1500);
    EXPECT_EQ(InventoryData::itemsData.back()->quality, ItemQuality::Legendary);
    EXPECT_FALSE(book.ClaimMainDailyRewards());
    EXPECT_EQ(GlobalData::gold, gold + 1500);

    // Weekly quests pay in items, so the chest's 5000 is the sole change in gold here, and its
    // Mythic item comes after theirs at the end of the list.
    for (auto& quest : Quests().weeklyQuestsData) {
        Complete(quest);
        ASSERT_TRUE(book.ClaimQuest(quest));
    }
    EXPECT_TRUE(book.ClaimMainWeeklyRewards());
    EXPECT_EQ(GlobalData::gold, gold + 1500 + 5000);
    EXPECT_EQ(InventoryData::itemsData.back()->quality, ItemQuality::Mythic);
}

TEST_F(QuestBookTest, TheBadgeCountsCompleteUnclaimedQuestsOfPeriodsStillRunning) {
    book.Renew(At(2026, 3, 2, 14, 37));
    Complete(Daily(QuestType::Kill));
    Complete(Daily(QuestType::LevelUp));
    Complete(Quests().weeklyQuestsData[4]);
    ASSERT_TRUE(book.ClaimQuest(Daily(QuestType::LevelUp)));
    // Kill and the fifth weekly quest are complete and unclaimed, which makes 2; LevelUp is
    // already claimed. Once a set's renewal time has come, its quests drop out of the count,
    // leaving 1 and, when the weekly set is due as well, 0.
    EXPECT_EQ(QuestBook::CountClaimable(Quests(), At(2026, 3, 2, 20)), 2);
    EXPECT_EQ(QuestBook::CountClaimable(Quests(), At(2026, 3, 3, 0, 0)), 1) << "daily set is due";
    EXPECT_EQ(QuestBook::CountClaimable(Quests(), At(2026, 3, 9, 0, 0)), 0);
}

TEST_F(QuestBookTest, TimeLeftReadsInHoursAndDays) {
    const DateTime now = At(2026, 3, 2, 18, 52, 51);
    // From 18:52:51 to midnight is 5 h 7 min 9 s, each part padded to two digits. A whole day
    // stays 24h in the daily form, the weekly form splits off days without padding, and a time
    // already past reads as zero and not as negative.
    EXPECT_EQ(QuestBook::FormatDailyTimeLeft(now, At(2026, 3, 3)), "05h 07m 09s");
    EXPECT_EQ(QuestBook::FormatWeeklyTimeLeft(now, At(2026, 3, 6)), "3d 05h 07m 09s");
    EXPECT_EQ(QuestBook::FormatDailyTimeLeft(At(2026, 3, 2), At(2026, 3, 3)), "24h 00m 00s");
    EXPECT_EQ(QuestBook::FormatWeeklyTimeLeft(now, At(2026, 3, 1)), "0d 00h 00m 00s");
}

}  // namespace
}  // namespace gh
