/*
 * Checks that the game's stores survive saving and loading through DataPersistenceManager, and
 * that a damaged file or a failed write costs as little as possible. The stores are static, so a
 * test typically fills them, saves, resets or changes them and loads, which proves that the values
 * came from the file and not from memory. Tests use the fixture's folder and clock, and two of
 * them pass DPM::Use a folder of their own. Messages for the player collect inside the manager
 * until TakeNotices hands them over, so their number is part of what is checked.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveStoresFixture.h"
#include "persistence/VersionManager.h"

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
    // The active class and entry 1 of the class list must be one object after loading. A level of
    // 10 set through one pointer has to show through the other, which two equal copies would fail.
    hero->activeTemplateData->level = 10;
    EXPECT_EQ(hero->heroesTemplateData[1]->level, 10);
    hero->activeTemplateData->level = 3;
    DPM::SaveHeroes();
    EXPECT_EQ(*folder.Read("heroes.dat"), heroesBefore);
}

TEST_F(Persistence, ChangesSaveAtOnceThroughTheStoresHooks) {
    // No line here asks for a save: AddItem, AddGold and HireHero have to write their own file by
    // the time they return.
    InventoryData::AddItem(test::FullItem(5), true);
    EXPECT_TRUE(DPM::SaveFileExists("items.dat"));
    GlobalData::AddGold(5);
    EXPECT_TRUE(DPM::SaveFileExists("global.dat"));
    HeroesData::HireHero(test::FullHero(4));
    EXPECT_TRUE(DPM::SaveFileExists("heroes.dat"));
}

TEST_F(Persistence, AStoreSavedBeforeItsFirstUseKeepsItsFile) {
    // Leaving a screen saves the heroes even when nothing on it touched the roster.
    folder.Write("heroes.dat", save::EncodeHeroes(test::FullHeroes()));
    folder.Write("items.dat", save::EncodeInventory(test::FullInventory()));
    // The stores in memory are empty and not yet loaded, so writing them out would wipe both
    // files. The calls still report success, and the 2 heroes and 5 items must be there after a
    // reset.
    EXPECT_TRUE(DPM::SaveHeroes());
    EXPECT_TRUE(DPM::SaveInventoryData());
    ResetStores();
    EXPECT_EQ(HeroesData::GetHeroesData().size(), 2u);
    EXPECT_EQ(InventoryData::GetItemsData().size(), 5u);
}

TEST_F(Persistence, ASmallerStateOverALargerFileAndOldTrailingBytesStillLoad) {
    GlobalData::merchantSlotsData.assign(40, {test::FullItem(1), 10, false});
    DPM::SaveGlobalData();
    const size_t larger = folder.Read("global.dat")->size();
    GlobalData::merchantSlotsData.clear();
    GlobalData::gold = 12;
    DPM::SaveGlobalData();
    Bytes file = *folder.Read("global.dat");
    // Holds only if a save replaces the whole file; writing over the start would keep the old
    // length.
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
    // Left in memory on purpose: a file that lacks readNews must empty the list, not leave the old
    // entries standing.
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
    // Both names have 14 characters, so the overwrite keeps the length byte in front valid and the
    // stream readable. Only the class name is wrong.
    const std::string root = "GlobalDataSave", foreign = "System.Process";
    std::copy(foreign.begin(), foreign.end(),
              std::search(hostile.begin(), hostile.end(), root.begin(), root.end()));
    for (const Bytes& damaged : {truncated, flipped, hostile}) {
        // Frees the name for this round; otherwise the file would be put aside under a numbered
        // name, as at the end of the test.
        folder.Delete("global.dat.damaged");
        folder.Write("global.dat", damaged);
        GlobalData::gold = 31;
        EXPECT_FALSE(DPM::LoadGlobalData());
        EXPECT_EQ(GlobalData::gold, 31);
        EXPECT_FALSE(folder.Exists("global.dat"));
        EXPECT_EQ(*folder.Read("global.dat.damaged"), damaged);
        // Taking the notices also empties the queue, which is why each round finds exactly one.
        const auto notices = DPM::TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("\"global.dat.damaged\""), std::string::npos) << notices[0];
        // The game goes on; its next save starts a new file beside the damaged one.
        EXPECT_TRUE(DPM::SaveGlobalData());
        EXPECT_EQ(*folder.Read("global.dat.damaged"), damaged);
    }
    // A second damaged file does not replace the first one kept aside.
    folder.Write("global.dat", truncated);
    // The file put aside in the last round still holds the plain name, so this one gets the suffix
    // -2.
    EXPECT_FALSE(DPM::LoadGlobalData());
    EXPECT_TRUE(folder.Exists("global.dat.damaged-2"));
}

TEST_F(Persistence, DamagedHeroesAndItemsFilesLeaveTheirStoresAsTheyWere) {
    FillStores();
    const auto heroes = HeroesData::heroesData;
    const auto items = InventoryData::itemsData;
    Bytes cut = save::EncodeHeroes(test::FullHeroes());
    cut.resize(cut.size() - 1);
    folder.Write("heroes.dat", cut);
    // A foreign root: the global record where the inventory belongs.
    folder.Write("items.dat", save::EncodeGlobal(test::FullGlobal()));
    EXPECT_FALSE(DPM::LoadHeroes());
    EXPECT_FALSE(DPM::LoadInventoryData());
    // The vectors hold pointers, so equality here means the very same objects, not just equal
    // ones.
    EXPECT_EQ(HeroesData::heroesData, heroes);
    EXPECT_EQ(InventoryData::itemsData, items);
    EXPECT_EQ(DPM::TakeNotices().size(), 2u);
    EXPECT_TRUE(folder.Exists("heroes.dat.damaged"));
    EXPECT_TRUE(folder.Exists("items.dat.damaged"));
}

TEST_F(Persistence, WithoutItsGlobalFileTheStateIsNotMigratedAsANewGame) {
    auto unique = test::FullItem(6);  // quality Unique
    auto bag = test::FullItem(7);
    bag->type = ItemType::Bag;
    bag->bagSize = 8;
    InventoryDataSave items;
    items.itemsData = {unique, bag};
    folder.Write("items.dat", save::EncodeInventory(items));
    folder.Write("heroes.dat", save::EncodeHeroes(test::FullHeroes()));
    // The empty Bytes stands for no file at all, the three bytes for a damaged one. Both leave the
    // saved version unknown while items and heroes exist, and the update must then set the current
    // version without altering them.
    for (const Bytes& global : {Bytes{}, Bytes{0, 1, 2}}) {
        if (global.empty())
            folder.Delete("global.dat");
        else
            folder.Write("global.dat", global);
        ResetStores();
        GlobalData::LoadGlobalData();
        VersionManager::UpdateGame();
        EXPECT_EQ(GlobalData::gameVersion, GlobalData::GetGameVersionNumber());
        ASSERT_EQ(InventoryData::GetItemsData().size(), 2u);
        EXPECT_EQ(*InventoryData::itemsData[0], *unique);
        EXPECT_EQ(InventoryData::itemsData[1]->bagSize, 8);
        EXPECT_EQ(HeroesData::GetHeroesData()[0]->teamPresets.size(), 2u);
    }
    // A new game, with no file at all, still runs every step.
    folder.Delete("global.dat");
    folder.Delete("heroes.dat");
    folder.Delete("items.dat");
    ResetStores();
    GlobalData::LoadGlobalData();
    VersionManager::UpdateGame();
    EXPECT_EQ(GlobalData::gold, 3000);
}

// Lowers the process's file size limit, so a write stops partway as on a full disk.
class FileSizeLimit {
  public:
    // SIGXFSZ would end the process by default, so it is ignored before the limit drops. A write
    // beyond the limit then fails with an error that the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        // Only the soft limit changes. The hard limit stays, so the destructor may raise the soft
        // one again without privileges.
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        // Undone in this order so that the signal stays ignored until the old limit is back.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

  private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

TEST_F(Persistence, AFullDiskMidSaveLeavesThePreviousFileWhole) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("gh-full-disk-" + std::to_string(getpid()));
    fs::remove_all(dir);
    FileDataFolder disk(dir);
    DPM::Use(&disk, &clock);
    GlobalData::gold = 100;
    ASSERT_TRUE(DPM::SaveGlobalData());
    const Bytes before = *disk.Read("global.dat");
    GlobalData::gold = 200;
    GlobalData::merchantSlotsData.assign(40, {test::FullItem(1), 10, false});
    {
        // Leaves room for the first file plus 64 bytes, too little for a record with 40 merchant
        // slots. The inner scope lifts the limit before the checks and later saves.
        const FileSizeLimit limit(before.size() + 64);
        EXPECT_FALSE(DPM::SaveGlobalData());
    }
    EXPECT_EQ(*disk.Read("global.dat"), before);
    EXPECT_FALSE(fs::exists(dir / "global.dat.tmp"));
    EXPECT_EQ(DPM::TakeNotices().size(), 1u);
    EXPECT_TRUE(DPM::LoadGlobalData());
    EXPECT_EQ(GlobalData::gold, 100);
    // With room again, the next save goes through.
    GlobalData::gold = 300;
    EXPECT_TRUE(DPM::SaveGlobalData());
    EXPECT_TRUE(DPM::LoadGlobalData());
    EXPECT_EQ(GlobalData::gold, 300);
    fs::remove_all(dir);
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
    // With no way to put the damaged file aside, the manager has to refuse the save, or the three
    // bytes would be lost.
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
    // A second failure in a row adds no further notice, so a game that saves often does not repeat
    // itself.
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
    // Only items.dat exists, so the files that are not there must pass without a notice.
    EXPECT_TRUE(DPM::TakeNotices().empty());
}

}  // namespace
}  // namespace gh
