#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "items/InventoryBag.h"
#include "items/ItemData.h"
#include "platform/DateTime.h"
#include "progression/DungeonKinds.h"
#include "progression/QuestsData.h"
#include "workshops/MerchantSlotData.h"

namespace gh {

// The process-wide store of the player's progress besides heroes and inventory, and the
// values one screen hands to the next. Static as the game wants it; Reset() restores the
// initial state for tests and for a fresh run.
class GlobalData {
  public:
    // Persisted, in save order.
    static inline DateTime nextHeroesForHireUpdate;
    static inline DateTime nextMerchantUpdate;
    static inline int32_t gold = 2000;
    static inline int32_t randomDungeonLevel = 1;
    static inline int32_t infiniteDungeonLevel = 1;
    static inline DungeonDifficulty randomDungeonDifficulty = DungeonDifficulty::Easy;
    static inline std::vector<std::string> displayedTutorials;
    static inline std::vector<std::string> readNews;
    static inline int32_t maxHeroes = 5;
    static inline std::vector<InventoryBag> inventoryBags;
    static inline std::vector<int32_t> claimedFreePassRewards;
    static inline std::vector<int32_t> claimedGuildPassRewards;
    static inline std::vector<MerchantSlotData> merchantSlotsData;
    static inline std::shared_ptr<QuestsData> questsData = std::make_shared<QuestsData>();
    static inline bool isBetaTester = false;
    static inline int32_t guildLevel = 1;
    static inline std::string guildName;
    static inline int32_t guildXp = 0;
    static inline std::vector<int32_t> guildRewardsTaken;
    static inline int32_t gameVersion = 0;
    static inline int32_t availableTeamPresets = 1;

    // Process only.
    static inline std::string dungeonToLoad = "1";
    static inline DungeonType dungeonTypeToLoad = DungeonType::Random;
    static inline ItemQuality raidKeyQuality = ItemQuality::Common;
    static inline std::shared_ptr<ItemData> equipingBagItemData;
    static inline std::shared_ptr<ItemData> enchantItem;
    static inline std::shared_ptr<ItemData> enchantRune;
    static inline std::shared_ptr<ItemData> rerollItem;
    static inline std::shared_ptr<ItemData> socketItem;
    static inline int32_t totalTeamPresets = 6;
    static inline std::vector<std::string> newsIds;

    // Filled by the save files: writes the global file. Called after every change of a
    // persisted field.
    static inline std::function<void()> saveHook;
    // Filled by the save files: replaces the persisted fields with the global file's when it
    // exists.
    static inline std::function<void()> loadHook;
    // Filled by the screen that owns the warning popup; without one no popup is shown.
    static inline std::function<void(const std::string&)> warningHook;
    // The running game's version text, as the platform reports it.
    static inline std::string runningVersion = GRIMHOLLOW_VERSION;

    // Back to the initial values; `now` stands for the process start time. Hooks are kept.
    static void Reset(DateTime now);

    static void SaveGlobalData();
    static void LoadGlobalData();
    static void ShowWarningPopup(const std::string& text);

    static bool RemoveGold(int32_t removedGoldAmount);
    static void AddGold(int32_t addedGoldAmount);
    static void IncreaseInfiniteDungeonRank();

    static int32_t GetGuildExpByLevel(int32_t level);
    static void AddGuildExperience(int32_t exp);
    static float GetGuildExpPercentage();

    // Advance every matching quest that is not complete yet, saving once per quest.
    static void UpdateQuest(QuestType questType);
    // Daily quests only.
    static void UpdateKillQuest(UnitRace unitRace);
    static void UpdateCastQuest(DamageType damageType);

    static int32_t GetGameVersionNumber();
    static int32_t GetGameVersionNumber(std::string_view versionText);
    static std::string SplitCamelCase(std::string_view source);
    static std::string PercentageSymbol(ItemAttribute attribute);
};

}  // namespace gh
