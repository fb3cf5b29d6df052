// Changes of the game that touch several save files, stopped at each of their writes: the
// files hold the state before the change, never half of it. (What the next start makes of a
// change stopped after its journal is in SaveTransactionTest.)
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "persistence/SaveStoresFixture.h"
#include "workshops/Crafting.h"
#include "workshops/CraftingRecipe.h"
#include "workshops/CraftingTestSupport.h"
#include "workshops/Merchant.h"

namespace gh {
namespace {

using Files = std::map<std::string, Bytes>;
using test::Line;
using test::Reagent;

class ChangeAsOneUnit : public test::SaveStores {
  protected:
    // The stores of a player with gold, iron, a hammer and a daily crafting quest, saved.
    void Start() {
        ResetStores();
        HeroesData::loaded = true;
        InventoryData::loaded = true;
        GlobalData::gold = 1000;
        GlobalData::questsData->dailyQuestsData = {
            QuestData(QuestType::Craft, "Craft items", "Reward: 50 Gold", 5)};
        InventoryData::GetItemsData() = {Reagent("Iron", 10), Reagent("Hammer", 1)};
        for (const char* f : {"global.dat", "heroes.dat", "items.dat"})
            folder.Delete(f);
        DataPersistenceManager::SaveGlobalData();
        DataPersistenceManager::SaveInventoryData();
    }
    Files OnDisk() {
        Files files;
        for (const char* f : {"global.dat", "items.dat"})
            files[f] = *folder.Read(f);
        return files;
    }
};

TEST_F(ChangeAsOneUnit, AChangeStoppedAtAnyWriteLeavesTheStateBeforeOrAfterIt) {
    auto axe = std::make_shared<CraftingRecipe>();
    axe->name = "Axe";
    axe->resultItemData->itemName = "Iron Axe";
    axe->resultItemData->type = ItemType::Weapon;
    axe->reagents = {Line("Iron", 5)};
    axe->tools = {Line("Hammer", 1)};
    MerchantSlotData offer(Reagent("Copper Ore", 3), 450, false);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"buying an offer: the gold and the item", [&] { ASSERT_TRUE(MerchantStock::Buy(offer)); }},
        {"crafting a unit: the inputs, the item and the quest",
         [&] { ASSERT_TRUE(CraftRecipe(*axe, random)); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Once whole, to know the state after it and how many writes it takes.
        Start();
        offer.bought = false;
        const Files before = OnDisk();
        const int start = folder.WriteCount();
        c.change();
        const int writes = folder.WriteCount() - start;
        const Files after = OnDisk();
        ASSERT_NE(before, after);
        EXPECT_EQ(writes, 3) << "two files and the journal";
        for (int stop = 1; stop <= writes; ++stop) {
            Start();
            offer.bought = false;
            folder.FailWrite(stop);
            c.change();
            folder.FailWrite(0);
            DataPersistenceManager::Recover();  // the next start
            EXPECT_EQ(OnDisk(), before) << "stopped at write " << stop;
        }
    }
}

}  // namespace
}  // namespace gh
