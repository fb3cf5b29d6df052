#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/EnumNames.h"
#include "items/ItemData.h"

namespace gh {

class Resources;

enum class GuildPassType : int32_t { FreePass = 0, GuildPass = 1 };

enum class GuildPassSlotRewardType : int32_t {
    CustomItemData = 0,
    CraftingReagent = 1,
    HeroSlots = 2,
    Gold = 3,
    InventoryBag = 4,
    UniqueItem = 5,
};

template <>
struct EnumTable<GuildPassType> {
    static constexpr EnumEntry<GuildPassType> entries[] = {
        {GuildPassType::FreePass, "FreePass"},
        {GuildPassType::GuildPass, "GuildPass"},
    };
};

template <>
struct EnumTable<GuildPassSlotRewardType> {
    static constexpr EnumEntry<GuildPassSlotRewardType> entries[] = {
        {GuildPassSlotRewardType::CustomItemData, "CustomItemData"},
        {GuildPassSlotRewardType::CraftingReagent, "CraftingReagent"},
        {GuildPassSlotRewardType::HeroSlots, "HeroSlots"},
        {GuildPassSlotRewardType::Gold, "Gold"},
        {GuildPassSlotRewardType::InventoryBag, "InventoryBag"},
        {GuildPassSlotRewardType::UniqueItem, "UniqueItem"},
    };
};

// An authored unique item, "UniqueItems/<name>".
struct UniqueItem {
    static constexpr const char* kFolder = "UniqueItems";
    std::shared_ptr<ItemData> itemData;
};

// The reward of one guild level on one track.
struct GuildPassSlotReward {
    GuildPassSlotRewardType rewardType = GuildPassSlotRewardType::Gold;
    std::shared_ptr<ItemData> itemData;  // a CustomItemData reward's item
    CraftingReagent craftingReagent;     // a CraftingReagent reward's reagent
    UniqueItem uniqueItem;               // a UniqueItem reward's item
    int32_t amount = 0;                  // gold, hero slots or item quantity

    // The item an item reward grants (its authored record, quantity as authored), or none.
    std::shared_ptr<ItemData> RewardItem() const;
};

// One track: the entry at position k is the reward of guild level k + 1.
struct GuildPass {
    static constexpr const char* kFolder = "GuildPass";
    GuildPassType guildPassType = GuildPassType::FreePass;
    std::vector<GuildPassSlotReward> rewards;
};

// Both tracks as the content authors them.
struct GuildPassTracks {
    GuildPass freePass;
    GuildPass guildPass;
};

// Reads every track under "GuildPass/" and the items their rewards name; throws ContentError
// naming the file and field.
GuildPassTracks LoadGuildPass(const Resources& resources);
UniqueItem LoadUniqueItem(const Resources& resources, const std::string& name);

// Claiming the rewards of the guild's levels, once per level and track.
namespace guild_pass {

enum class ClaimResult {
    Claimed,
    NotReached,        // the guild is below that level
    AlreadyClaimed,    // the level is in the track's claimed list
    NoReward,          // the track has no reward for that level
    NoInventorySpace,  // an item reward does not fit; the level stays claimable
};

inline constexpr const char* kNoInventorySpace = "Not enough inventory space";

// The track's list of claimed levels in GlobalData.
std::vector<int32_t>& ClaimedList(GuildPassType type);
bool IsClaimed(GuildPassType type, int32_t level);
bool IsClaimable(GuildPassType type, int32_t level);
// Rewards waiting on both tracks: one for each level reached and not yet claimed.
int32_t CountClaimable();
// Grants the reward of `level` on the track and records the claim; saves the global file.
// An item that does not fit shows "Not enough inventory space".
ClaimResult Claim(const GuildPass& track, int32_t level);
// The slider's value for the guild's level and progress.
float SliderValue();

}  // namespace guild_pass

}  // namespace gh
