/*
 * Shows the inventory's raid keys as tiles and carries a chosen key on to the team selection. The
 * tiles are built on the first opening and kept for later ones. A choice closes this popup and the
 * raid list, then leaves the key's quality in GlobalData before the heroes are shown.
 */
#include "dungeons/ui/KeySelectPopup.h"

#include <algorithm>

#include "dungeons/ui/DungeonsList.h"
#include "heroes/ui/HeroesListManager.h"
#include "items/InventoryData.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"

namespace gh {

std::vector<std::shared_ptr<ItemData>> KeySelectPopup::RaidKeys() {
    std::vector<std::shared_ptr<ItemData>> keys;
    for (const auto& item : InventoryData::GetItemsData()) {
        // Null entries in the inventory are passed over. The stable sort below keeps inventory
        // order among keys of equal quality.
        if (item && item->type == ItemType::RaidKey)
            keys.push_back(item);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return static_cast<int32_t>(a->quality) < static_cast<int32_t>(b->quality);
    });
    return keys;
}

void KeySelectPopup::ShowPopup() {
    if (!filled_) {
        filled_ = true;
        keysData = RaidKeys();
        for (const auto& key : keysData) {
            // The inventory's item view, with its quality mark; a tap chooses the key.
            Item& tile = Item::Create(*keysContainer, key);
            tile.clickable = false;
            // The plain pointer stays valid because keysData shares ownership of the key and is
            // filled only once.
            const ItemData* chosen = key.get();
            tile.itemButton->AddListener([this, chosen] { ChooseKey(*chosen); });
        }
        noKeysText->SetActive(keysData.empty());
    }
    GetNode()->SetActive(true);
}

void KeySelectPopup::ClosePopup() {
    GetNode()->SetActive(false);
}

void KeySelectPopup::ChooseKey(const ItemData& key) {
    ClosePopup();
    dungeonsList->ClosePopup();
    GlobalData::raidKeyQuality = key.quality;
    heroesListManager->ShowHeroesForBattle();
}

}  // namespace gh
