/*
 * Checks how rewards are claimed from two level tracks, how the progress slider is placed and that
 * the shipped tracks load. Claim reads the guild level, pays the reward into GlobalData or
 * InventoryData and notes the level in the list of its own track. Those two hold static state
 * shared by the whole process, so the fixture resets it before each of its tests. Saves and
 * warnings are seen through hooks that write to fixture members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryData.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "progression/GuildPass.h"

namespace gh {
namespace {

using guild_pass::ClaimResult;

GuildPassSlotReward Reward(GuildPassSlotRewardType type, int32_t amount,
                           std::shared_ptr<ItemData> item = nullptr) {
    GuildPassSlotReward r;
    r.rewardType = type;
    r.amount = amount;
    r.itemData = std::move(item);
    return r;
}

// Makes a new ring on each call. A stack size of 1 means that two rings can never share a slot.
std::shared_ptr<ItemData> Ring() {
    auto item = std::make_shared<ItemData>();
    item->itemName = "Ring";
    item->type = ItemType::Accessory;
    item->quality = ItemQuality::Rare;
    item->quantity = 1;
    item->stackSize = 1;
    return item;
}

class GuildPassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1, 12));
        GlobalData::saveHook = [this] { ++saves; };
        GlobalData::warningHook = [this](const std::string& text) { warnings.push_back(text); };
        InventoryData::Reset();
        InventoryData::loaded = true;
        track.guildPassType = GuildPassType::GuildPass;
        // The position in the list is the level minus one: gold at level 1, a hero slot at 2, a
        // bag at 3 and two rings at 4.
        track.rewards = {Reward(GuildPassSlotRewardType::Gold, 500),
                         Reward(GuildPassSlotRewardType::HeroSlots, 1),
                         Reward(GuildPassSlotRewardType::InventoryBag, 1),
                         Reward(GuildPassSlotRewardType::CustomItemData, 2, Ring())};
        // The copy holds the same rewards, and both tracks point to one shared ring. Only the pass
        // type differs, and it decides which list a claim is noted in.
        free = track;
        free.guildPassType = GuildPassType::FreePass;
    }
    void TearDown() override {
        // The hooks captured this fixture and are static, so one left in place could be called
        // after the fixture is gone.
        GlobalData::saveHook = nullptr;
        GlobalData::warningHook = nullptr;
        InventoryData::Reset();
    }
    GuildPass track;
    GuildPass free;
    int saves = 0;
    std::vector<std::string> warnings;
};

TEST_F(GuildPassTest, EachReachedLevelIsClaimedOncePerTrack) {
    GlobalData::guildLevel = 3;
    // Three reached levels on each of two tracks.
    EXPECT_EQ(guild_pass::CountClaimable(), 6);
    EXPECT_EQ(guild_pass::Claim(track, 4), ClaimResult::NotReached);
    EXPECT_EQ(guild_pass::Claim(track, 0), ClaimResult::NoReward);
    // Level 31 is above the guild level too, yet the answer is NoReward and not NotReached: a
    // level without a reward is told apart first.
    EXPECT_EQ(guild_pass::Claim(track, 31), ClaimResult::NoReward);

    EXPECT_EQ(guild_pass::Claim(track, 1), ClaimResult::Claimed);
    // The reset leaves 2000 gold, and level 1 pays 500. The refused second claim must not pay
    // again.
    EXPECT_EQ(GlobalData::gold, 2500);
    EXPECT_EQ(guild_pass::Claim(track, 1), ClaimResult::AlreadyClaimed);
    EXPECT_EQ(GlobalData::gold, 2500);
    EXPECT_EQ(guild_pass::Claim(free, 1), ClaimResult::Claimed);  // the other track is its own
    EXPECT_EQ(GlobalData::gold, 3000);

    EXPECT_EQ(guild_pass::Claim(track, 2), ClaimResult::Claimed);
    EXPECT_EQ(GlobalData::maxHeroes, 6);
    EXPECT_EQ(guild_pass::Claim(free, 3), ClaimResult::Claimed);
    ASSERT_EQ(GlobalData::inventoryBags.size(), 1u);
    // Each bag reward adds an empty bag slot with the next number, whichever track it came from.
    EXPECT_EQ(GlobalData::inventoryBags[0].slotId, 0);
    EXPECT_EQ(GlobalData::inventoryBags[0].bagItemData, nullptr);
    EXPECT_EQ(guild_pass::Claim(track, 3), ClaimResult::Claimed);
    EXPECT_EQ(GlobalData::inventoryBags.back().slotId, 1);

    EXPECT_EQ(GlobalData::claimedGuildPassRewards, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(GlobalData::claimedFreePassRewards, (std::vector<int32_t>{1, 3}));
    // Five of the six were claimed, which leaves level 2 of the free track.
    EXPECT_EQ(guild_pass::CountClaimable(), 1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_GE(saves, 5);
}

TEST_F(GuildPassTest, AnItemThatDoesNotFitLeavesTheLevelClaimable) {
    GlobalData::guildLevel = 4;
    // One free slot: two rings of stack size 1 need two.
    for (int i = 0; i < InventoryData::GetInventorySize() - 1; ++i)
        InventoryData::itemsData.push_back(Ring());
    const int before = saves;
    EXPECT_EQ(guild_pass::Claim(track, 4), ClaimResult::NoInventorySpace);
    EXPECT_EQ(warnings, std::vector<std::string>{"Not enough inventory space"});
    EXPECT_TRUE(GlobalData::claimedGuildPassRewards.empty());
    EXPECT_TRUE(guild_pass::IsClaimable(GuildPassType::GuildPass, 4));
    // Even the refused claim saves once, though it notes no level.
    EXPECT_EQ(saves, before + 1);

    // Now 38 of the 40 slots are filled, so both rings fit and fill the inventory exactly.
    InventoryData::itemsData.pop_back();
    EXPECT_EQ(guild_pass::Claim(track, 4), ClaimResult::Claimed);
    EXPECT_EQ(InventoryData::itemsData.size(), 40u);  // two rings of one
    EXPECT_EQ(InventoryData::itemsData.back()->quantity, 1);
    EXPECT_NE(InventoryData::itemsData.back(), track.rewards[3].itemData);  // a copy
}

TEST_F(GuildPassTest, SliderFollowsLevelAndProgress) {
    // Thirty levels have 29 gaps between them, which share 0.96 of the slider after an offset of
    // 0.013.
    const float step = 0.96f / 29.0f;
    EXPECT_FLOAT_EQ(guild_pass::SliderValue(), 0.013f);
    // Half of what level 1 needs moves the slider half a gap. The tolerance, a fiftieth of a gap,
    // leaves room for a remainder lost in the halving.
    GlobalData::AddGuildExperience(GlobalData::GetGuildExpByLevel(1) / 2);
    EXPECT_NEAR(guild_pass::SliderValue(), 0.013f + 0.5f * step, 0.02f * step);
    // Enough for the last level, where the value stops at 0.013 + 0.96 = 0.973.
    GlobalData::AddGuildExperience(1'000'000);
    EXPECT_FLOAT_EQ(guild_pass::SliderValue(), 0.013f + step * 29.0f);
}

TEST(GuildPassContent, TheShippedTracksLoadWithTheirItems) {
    // Reads the game's real assets, so a change to the content can fail this test without any
    // change to the code.
    const Resources resources(GRIMHOLLOW_ASSETS);
    const GuildPassTracks tracks = LoadGuildPass(resources);
    ASSERT_EQ(tracks.freePass.rewards.size(), 30u);
    ASSERT_EQ(tracks.guildPass.rewards.size(), 30u);
    EXPECT_EQ(tracks.freePass.guildPassType, GuildPassType::FreePass);
    EXPECT_EQ(tracks.guildPass.guildPassType, GuildPassType::GuildPass);
    int uniques = 0;
    for (const auto* track : {&tracks.freePass, &tracks.guildPass}) {
        for (const auto& reward : track->rewards) {
            if (reward.rewardType == GuildPassSlotRewardType::UniqueItem) {
                ++uniques;
                // Stops the test here when the item is missing, before the next line reads through
                // the pointer.
                ASSERT_TRUE(reward.RewardItem());
                EXPECT_EQ(reward.RewardItem()->quality, ItemQuality::Unique);
            }
        }
    }
    // The checks in the loop run only for unique rewards, so without this a track that had lost
    // them all would pass.
    EXPECT_GE(uniques, 1);
}

}  // namespace
}  // namespace gh
