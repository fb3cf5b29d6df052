/*
 * Reads the reward tracks from content records and pays their rewards against the progress held in
 * GlobalData. LoadGuildPass turns each record into a track through ReadReward, which rejects
 * amounts below 1 and item rewards that name no item. Claim checks the level, grants the reward,
 * and only then adds the level to the list ClaimedList returns. IsClaimed, IsClaimable and
 * CountClaimable read those same lists, so a grant and its record must stay together.
 */
#include "progression/GuildPass.h"

#include <algorithm>

#include "content/RecordReader.h"
#include "items/InventoryData.h"
#include "items/ItemRecordReader.h"
#include "persistence/SaveTransaction.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh {

// Picks the field that matches rewardType; the other item fields are ignored even when filled.
// Null means the reward is not an item, or that its item was not given. The pointer is the shared
// authored item, so clone it before changing anything, as Claim does.
std::shared_ptr<ItemData> GuildPassSlotReward::RewardItem() const {
    switch (rewardType) {
        case GuildPassSlotRewardType::CustomItemData:
            return itemData;
        case GuildPassSlotRewardType::CraftingReagent:
            return craftingReagent.itemData;
        case GuildPassSlotRewardType::UniqueItem:
            return uniqueItem.itemData;
        default:
            return nullptr;
    }
}

UniqueItem LoadUniqueItem(const Resources& resources, const std::string& name) {
    nlohmann::json storage;
    RecordReader r = OpenRecord(resources, std::string(UniqueItem::kFolder) + "/" + name, storage);
    UniqueItem unique;
    auto item = r.Object("itemData");
    unique.itemData = ReadItemData(item, ItemType::Accessory);
    item.Finish();
    r.Finish();
    return unique;
}

namespace {

GuildPassSlotReward ReadReward(const Resources& resources, RecordReader& r) {
    GuildPassSlotReward reward;
    reward.rewardType = r.Enum<GuildPassSlotRewardType>("rewardType");
    if (r.Has("itemData")) {
        auto item = r.Object("itemData");
        reward.itemData = ReadItemData(item, ItemType::Accessory);
        item.Finish();
    }
    // An absent name reads as an empty string, and the record is then not looked up. Whether the
    // name was needed depends on rewardType and is checked further down.
    const std::string reagent = r.String("craftingReagent", "");
    if (!reagent.empty())
        reward.craftingReagent = LoadCraftingReagent(resources, reagent);
    const std::string unique = r.String("uniqueItem", "");
    if (!unique.empty())
        reward.uniqueItem = LoadUniqueItem(resources, unique);
    reward.amount = r.Int("amount");
    if (reward.amount < 1)
        r.Fail("amount", "must be at least 1");
    // An item reward without its item would grant nothing and could never be claimed.
    if (reward.rewardType != GuildPassSlotRewardType::Gold &&
        reward.rewardType != GuildPassSlotRewardType::HeroSlots &&
        reward.rewardType != GuildPassSlotRewardType::InventoryBag && !reward.RewardItem())
        r.Fail("rewardType", "the reward names no item");
    r.Finish();
    return reward;
}

}  // namespace

GuildPassTracks LoadGuildPass(const Resources& resources) {
    GuildPassTracks tracks;
    // Indexed by the enum's value, FreePass 0 and GuildPass 1, so a new track type needs a larger
    // array.
    bool seen[2] = {false, false};
    for (const auto& path : resources.List(GuildPass::kFolder, ".json")) {
        nlohmann::json storage;
        RecordReader r = OpenRecord(resources, path, storage);
        GuildPass track;
        track.guildPassType = r.Enum<GuildPassType>("guildPassType");
        for (auto& reward : r.Objects("rewards"))
            track.rewards.push_back(ReadReward(resources, reward));
        r.Finish();
        const auto index = static_cast<size_t>(track.guildPassType);
        if (seen[index])
            throw ContentError(path, "a second " + EnumName(track.guildPassType) + " track");
        seen[index] = true;
        (track.guildPassType == GuildPassType::FreePass ? tracks.freePass : tracks.guildPass) =
            std::move(track);
    }
    // A GuildPass starts out as FreePass, so without this a guild track that no record filled
    // would carry the wrong type and point at the free track's claimed list.
    tracks.guildPass.guildPassType = GuildPassType::GuildPass;
    return tracks;
}

namespace guild_pass {

// Returns the stored list itself, not a copy: whoever adds to it must save the global file
// afterwards.
std::vector<int32_t>& ClaimedList(GuildPassType type) {
    return type == GuildPassType::GuildPass ? GlobalData::claimedGuildPassRewards
                                            : GlobalData::claimedFreePassRewards;
}

bool IsClaimed(GuildPassType type, int32_t level) {
    const auto& list = ClaimedList(type);
    return std::find(list.begin(), list.end(), level) != list.end();
}

// Levels count from 1, so zero and negative levels are refused even though they would pass the
// comparison with the guild's level.
bool IsClaimable(GuildPassType type, int32_t level) {
    return level >= 1 && GlobalData::guildLevel >= level && !IsClaimed(type, level);
}

// With the guild at level 3, level 1 claimed on the free track and nothing on the other, this
// gives 2 + 3 = 5.
int32_t CountClaimable() {
    int32_t count = 0;
    for (int32_t level = 1; level <= GlobalSettings::maxGuildLevel; ++level) {
        for (const auto type : {GuildPassType::FreePass, GuildPassType::GuildPass})
            count += IsClaimable(type, level) ? 1 : 0;
    }
    return count;
}

ClaimResult Claim(const GuildPass& track, int32_t level) {
    if (level < 1 || static_cast<size_t>(level) > track.rewards.size())
        return ClaimResult::NoReward;
    if (IsClaimed(track.guildPassType, level))
        return ClaimResult::AlreadyClaimed;
    if (GlobalData::guildLevel < level)
        return ClaimResult::NotReached;

    // The item and the claim that records it reach their files together, or neither does.
    SaveTransaction saving;
    const GuildPassSlotReward& reward = track.rewards[static_cast<size_t>(level - 1)];
    switch (reward.rewardType) {
        case GuildPassSlotRewardType::Gold:
            GlobalData::AddGold(reward.amount);
            break;
        case GuildPassSlotRewardType::HeroSlots:
            GlobalData::maxHeroes = SaturatingAdd(GlobalData::maxHeroes, reward.amount);
            break;
        case GuildPassSlotRewardType::InventoryBag:
            // The new bag is built from the number of bags held before it: with three bags it gets
            // 3. One bag is added whatever the amount says.
            GlobalData::inventoryBags.emplace_back(
                static_cast<int32_t>(GlobalData::inventoryBags.size()));
            break;
        default: {
            const auto authored = reward.RewardItem();
            // The clone keeps the authored item unchanged when the quantity is set below. Leaving
            // here on a refusal skips the claimed list, so the level can be tried again.
            auto item = authored ? authored->GetClone() : nullptr;
            if (!item || !InventoryData::CanAddToInventory(*item, reward.amount)) {
                GlobalData::ShowWarningPopup(kNoInventorySpace);
                GlobalData::SaveGlobalData();
                return ClaimResult::NoInventorySpace;
            }
            item->quantity = reward.amount;
            InventoryData::AddItem(item, true);
            break;
        }
    }
    ClaimedList(track.guildPassType).push_back(level);
    GlobalData::SaveGlobalData();
    return ClaimResult::Claimed;
}

float SliderValue() {
    const int32_t top = GlobalSettings::maxGuildLevel;
    const float step = 0.96f / static_cast<float>(top - 1);
    float value = 0.013f + step * static_cast<float>(GlobalData::guildLevel - 1);
    if (GlobalData::guildLevel < top)
        value += step * GlobalData::GetGuildExpPercentage();
    return value;
}

}  // namespace guild_pass

}  // namespace gh
