#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "heroes/HeroData.h"
#include "items/InventoryBag.h"
#include "items/ItemData.h"
#include "platform/DateTime.h"
#include "progression/DungeonKinds.h"
#include "progression/QuestsData.h"
#include "workshops/MerchantSlotData.h"

namespace gh {

// The root records of the three save files. Members a file does not hold (one written by an
// older game) stay at their zero value: none, 0, false, an empty list.
struct GlobalDataSave {
    DateTime nextHeroesForHireUpdate{0, DateTimeKind::Unspecified};
    DateTime nextMerchantUpdate{0, DateTimeKind::Unspecified};
    int32_t gold = 0;
    int32_t randomDungeonLevel = 0;
    int32_t infiniteDungeonLevel = 0;
    DungeonDifficulty randomDungeonDifficulty = DungeonDifficulty::Easy;
    std::vector<std::string> displayedTutorials;
    std::vector<std::string> readNews;
    int32_t maxHeroes = 0;
    std::vector<InventoryBag> inventoryBags;
    std::vector<int32_t> claimedFreePassRewards;
    std::vector<int32_t> claimedGuildPassRewards;
    std::vector<MerchantSlotData> merchantSlotsData;
    std::shared_ptr<QuestsData> questsData;
    bool isBetaTester = false;
    int32_t guildLevel = 0;
    std::string guildName;
    int32_t guildXp = 0;
    std::vector<int32_t> guildRewardsTaken;
    int32_t gameVersion = 0;
    int32_t availableTeamPresets = 0;
};

struct HeroesDataSave {
    std::vector<HeroPtr> heroesData;
    std::vector<HeroPtr> heroesDataForHire;
};

struct InventoryDataSave {
    std::vector<ItemPtr> itemsData;
};

}  // namespace gh
