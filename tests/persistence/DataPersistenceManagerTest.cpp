#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveStoresFixture.h"

namespace gh {
namespace {

using Persistence = test::SaveStores;
using DPM = DataPersistenceManager;

void FillStores() {
    InventoryData::itemsData = {test::FullItem(1), test::FullItem(2)};
    HeroesData::heroesData = test::FullHeroes().heroesData;
    HeroesData::heroesDataForHire = test::FullHeroes().heroesDataForHire;
    GlobalData::gold = 777;
    GlobalData::guildName = "Ashen";
    GlobalData::merchantSlotsData = {{test::FullItem(3), 50, false}};
}

TEST_F(Persistence, StoresComeBackFromTheirFiles) {
    FillStores();
    ASSERT_TRUE(DPM::SaveGlobalData());
    ASSERT_TRUE(DPM::SaveHeroes());
    ASSERT_TRUE(DPM::SaveInventoryData());
    const Bytes heroesBefore = *folder.Read("heroes.dat");
    ResetStores();

    EXPECT_TRUE(DPM::LoadGlobalData());
    EXPECT_EQ(GlobalData::gold, 777);
    EXPECT_EQ(GlobalData::guildName, "Ashen");
    EXPECT_EQ(*GlobalData::merchantSlotsData[0].itemData, *test::FullItem(3));
    // Through the stores' own hooks, on first use.
    ASSERT_EQ(HeroesData::GetHeroesData().size(), 2u);
    ASSERT_EQ(InventoryData::GetItemsData().size(), 2u);
    EXPECT_EQ(*InventoryData::itemsData[1], *test::FullItem(2));
    const HeroPtr hero = HeroesData::heroesData[0];
    hero->activeTemplateData->level = 10;
    EXPECT_EQ(hero->heroesTemplateData[1]->level, 10);
    hero->activeTemplateData->level = 3;
    DPM::SaveHeroes();
    EXPECT_EQ(*folder.Read("heroes.dat"), heroesBefore);
}

TEST_F(Persistence, ChangesSaveAtOnceThroughTheStoresHooks) {
    InventoryData::AddItem(test::FullItem(5), true);
    EXPECT_TRUE(DPM::SaveFileExists("items.dat"));
    GlobalData::AddGold(5);
    EXPECT_TRUE(DPM::SaveFileExists("global.dat"));
    HeroesData::HireHero(test::FullHero(4));
    EXPECT_TRUE(DPM::SaveFileExists("heroes.dat"));
}

TEST_F(Persistence, ASmallerStateOverALargerFileAndOldTrailingBytesStillLoad) {
    GlobalData::merchantSlotsData.assign(40, {test::FullItem(1), 10, false});
    DPM::SaveGlobalData();
    const size_t larger = folder.Read("global.dat")->size();
    GlobalData::merchantSlotsData.clear();
    GlobalData::gold = 12;
    DPM::SaveGlobalData();
    Bytes file = *folder.Read("global.dat");
    EXPECT_LT(file.size(), larger);
    // What an older game left behind the end record when it wrote in place.
    file.resize(larger, 0x5A);
    folder.Write("global.dat", file);
    GlobalData::gold = 0;
    EXPECT_TRUE(DPM::LoadGlobalData());
    EXPECT_EQ(GlobalData::gold, 12);
    EXPECT_TRUE(GlobalData::merchantSlotsData.empty());
}

TEST_F(Persistence, AnOlderFileWithoutQuestsOrNewsGetsFreshOnes) {
    GlobalDataSave old = test::FullGlobal();
    folder.Write("global.dat", test::GlobalWithout(old, {"questsData", "readNews"}));
    GlobalData::readNews = {"stale"};
    ASSERT_TRUE(DPM::LoadGlobalData());
    ASSERT_TRUE(GlobalData::questsData);
    EXPECT_TRUE(GlobalData::questsData->dailyQuestsData.empty());
    EXPECT_EQ(GlobalData::questsData->nextDailyQuestsUpdate, clock.Now());
    EXPECT_TRUE(GlobalData::readNews.empty());
    EXPECT_EQ(GlobalData::gold, old.gold);
}

TEST_F(Persistence, ADamagedFileIsKeptAsideAndNeverSavedOver) {
    const Bytes good = save::EncodeGlobal(test::FullGlobal());
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes flipped = good;
    flipped[0] ^= 0x40;
    Bytes hostile = good;
    const std::string root = "GlobalDataSave", foreign = "System.Process";
    std::copy(foreign.begin(), foreign.end(),
              std::search(hostile.begin(), hostile.end(), root.begin(), root.end()));
    for (const Bytes& damaged : {truncated, flipped, hostile}) {
        folder.Delete("global.dat.damaged");
        folder.Write("global.dat", damaged);
        GlobalData::gold = 31;
        EXPECT_FALSE(DPM::LoadGlobalData());
        EXPECT_EQ(GlobalData::gold, 31);
        EXPECT_FALSE(folder.Exists("global.dat"));
        EXPECT_EQ(*folder.Read("global.dat.damaged"), damaged);
        const auto notices = DPM::TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("\"global.dat.damaged\""), std::string::npos) << notices[0];
        // The game goes on; its next save starts a new file beside the damaged one.
        EXPECT_TRUE(DPM::SaveGlobalData());
        EXPECT_EQ(*folder.Read("global.dat.damaged"), damaged);
    }
    // A second damaged file does not replace the first one kept aside.
    folder.Write("global.dat", truncated);
    EXPECT_FALSE(DPM::LoadGlobalData());
    EXPECT_TRUE(folder.Exists("global.dat.damaged-2"));
}

// A folder whose files cannot be renamed.
class StuckFolder final : public DataFolder {
  public:
    bool Exists(const std::string& n) const override { return inner.Exists(n); }
    std::optional<Bytes> Read(const std::string& n) const override { return inner.Read(n); }
    bool Write(const std::string& n, const Bytes& d) override { return inner.Write(n, d); }
    bool Delete(const std::string& n) override { return inner.Delete(n); }
    bool Rename(const std::string&, const std::string&) override { return false; }
    MemoryDataFolder inner;
};

TEST_F(Persistence, ADamagedFileThatCannotBeMovedIsNotSavedOver) {
    StuckFolder stuck;
    stuck.inner.Write("items.dat", Bytes{0, 1, 2});
    DPM::Use(&stuck, &clock);
    EXPECT_FALSE(DPM::LoadInventoryData());
    EXPECT_FALSE(DPM::SaveInventoryData());
    EXPECT_EQ(*stuck.Read("items.dat"), (Bytes{0, 1, 2}));
    EXPECT_NE(DPM::TakeNotices().at(0).find("will not save over it"), std::string::npos);
}

TEST_F(Persistence, AFailedWriteKeepsThePreviousFileAndTellsOnce) {
    GlobalData::gold = 100;
    DPM::SaveGlobalData();
    folder.FailWrites(true);
    GlobalData::gold = 200;
    EXPECT_FALSE(DPM::SaveGlobalData());
    EXPECT_FALSE(DPM::SaveGlobalData());
    EXPECT_EQ(DPM::TakeNotices().size(), 1u);
    folder.FailWrites(false);
    EXPECT_TRUE(DPM::LoadGlobalData());
    EXPECT_EQ(GlobalData::gold, 100);
}

TEST_F(Persistence, DeleteSaveRemovesWhatThereIs) {
    folder.Write("items.dat", save::EncodeInventory(test::FullInventory()));
    DPM::DeleteSave();
    EXPECT_FALSE(DPM::SaveFileExists("items.dat"));
    EXPECT_TRUE(DPM::TakeNotices().empty());
}

}  // namespace
}  // namespace gh
