/*
 * Fills a popup with item tiles for the reagents a dungeon can drop. A raid supplies its own list,
 * while the random dungeon's pool is read from the battle rewards record on first use, kept, and
 * filtered by the chosen level on each opening. Both routes end in ShowTiles, which also makes the
 * popup visible.
 */
#include "dungeons/ui/DungeonLootPopup.h"

#include <algorithm>

#include "dungeons/GameContent.h"
#include "items/ItemRecordReader.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr const char* kRewardsRecord = "Managers/BattleRewardsManager";

}  // namespace

std::vector<CraftingReagent> DungeonLootPopup::RandomDropsAtLevel(
    const std::vector<CraftingReagent>& pool, int32_t level) {
    const int32_t top = std::min(level, kLevelCap);
    // The window covers the capped level and the five below it, never under 1. Level 8 keeps
    // reagents of levels 3 to 8, level 14 is capped and keeps 6 to 11, and level 2 keeps 1 and 2.
    const int32_t lowest = std::max(top - kLevelSpan, 1);
    std::vector<CraftingReagent> drops;
    for (const auto& reagent : pool) {
        if (reagent.itemData && reagent.itemData->level >= lowest && reagent.itemData->level <= top)
            drops.push_back(reagent);
    }
    return drops;
}

std::vector<CraftingReagent> DungeonLootPopup::LoadRandomReagentPool(const Resources& resources) {
    const nlohmann::json record = resources.LoadJson(kRewardsRecord);
    const auto it = record.find("craftingReagentLootDrops");
    std::vector<CraftingReagent> pool;
    // A record without the list means an empty pool, not an error.
    if (it == record.end())
        return pool;
    if (!it->is_array())
        throw ContentError(kRewardsRecord, "craftingReagentLootDrops: expected a list of names");
    for (const auto& name : *it) {
        // Checked first because get would throw the JSON library's own exception, which the
        // ContentError handler in ShowRandomDungeonLoot does not catch.
        if (!name.is_string())
            throw ContentError(kRewardsRecord, "craftingReagentLootDrops: expected names");
        pool.push_back(LoadCraftingReagent(resources, name.get<std::string>()));
    }
    return pool;
}

void DungeonLootPopup::ShowTiles(const std::vector<CraftingReagent>& reagents) {
    ui::ClearChildren(*lootContainer);
    for (const auto& reagent : reagents) {
        if (reagent.itemData)
            Item::Create(*lootContainer, reagent.itemData);
    }
    emptyText->SetActive(reagents.empty());
    GetNode()->SetActive(true);
}

void DungeonLootPopup::ShowRaidDungeonLoot(const Dungeon& dungeon) {
    title->text = "Raid crafting reagent drops";
    ShowTiles(dungeon.craftingReagentLootDrops);
}

void DungeonLootPopup::ShowRandomDungeonLoot() {
    // Tests whether the pool was loaded, not whether it has entries. After a failed load it stays
    // unset, so the next opening tries again.
    if (!pool_) {
        try {
            pool_ = LoadRandomReagentPool(content.library.GetResources());
        } catch (const ContentError& e) {
            GlobalData::ShowWarningPopup(std::string("The reagent drops cannot be shown: ") +
                                         e.what());
            return;
        }
    }
    // The title shows the chosen level uncapped, even where the tiles stop at kLevelCap.
    title->text = "Random Dungeon crafting reagent drops. Level " +
                  std::to_string(GlobalData::randomDungeonLevel);
    ShowTiles(RandomDropsAtLevel(*pool_, GlobalData::randomDungeonLevel));
}

void DungeonLootPopup::ClosePopup() {
    GetNode()->SetActive(false);
}

}  // namespace gh
