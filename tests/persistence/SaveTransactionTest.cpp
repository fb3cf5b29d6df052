/*
 * Checks that changes to several stores made under one SaveTransaction reach the save files
 * together or not at all. The tests change the stores in memory, let the transaction end, then
 * decode the files in `folder` to see what arrived. The last test lays out by hand the files an
 * interrupted save can leave and runs DPM::Recover over them.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveStoresFixture.h"
#include "persistence/SaveTransaction.h"

namespace gh {
namespace {

using DPM = DataPersistenceManager;

class SaveTransactions : public test::SaveStores {
  protected:
    void SetUp() override {
        SaveStores::SetUp();
        // No test here calls a load, so both stores are marked as loaded by hand, after the base
        // SetUp.
        HeroesData::loaded = true;
        InventoryData::loaded = true;
    }
    // A paid hire: the gold and the hero, two files for one change.
    void Hire(int32_t cost) {
        // Declared first so that its end, where the files are written, comes after both changes. A
        // failed ASSERT below leaves only this helper, not the calling test.
        SaveTransaction saving;
        ASSERT_TRUE(GlobalData::RemoveGold(cost));
        HeroesData::HireHero(test::FullHero(cost));
    }
    // Decodes the file instead of asking GlobalData, so a change still held in memory does not
    // show. The file must exist; -1 means it did not decode.
    int32_t GoldOnDisk() {
        const auto g = save::DecodeGlobal(*folder.Read("global.dat"));
        return g ? g.record->gold : -1;
    }
    size_t HeroesOnDisk() {
        const auto h = save::DecodeHeroes(*folder.Read("heroes.dat"));
        return h ? h.record->heroesData.size() : 0;
    }
    void Put(const std::string& name, const std::string& text) {
        folder.Write(name, Bytes(text.begin(), text.end()));
    }
    // The journal and the .new copies belong to a change being written, so one found afterwards
    // means the change was neither finished nor undone.
    bool Leftovers() {
        for (const char* f : {"saves.journal", "global.dat.new", "heroes.dat.new", "items.dat.new"})
            if (folder.Exists(f))
                return true;
        return false;
    }
};

TEST_F(SaveTransactions, AChangeOfSeveralStoresIsWrittenOnceAtItsEnd) {
    GlobalData::gold = 1000;
    Hire(250);
    EXPECT_EQ(GoldOnDisk(), 750);
    EXPECT_EQ(HeroesOnDisk(), 1u);
    EXPECT_FALSE(Leftovers());
    // Nested changes join the outer one; nothing is written before it ends.
    const int before = folder.WriteCount();
    {
        SaveTransaction outer;
        Hire(100);
        GlobalData::AddGold(5);
        EXPECT_EQ(folder.WriteCount(), before);
        EXPECT_EQ(GoldOnDisk(), 750);
    }
    // 750 - 100 + 5: the inner hire and the outer gold both arrive when the outer transaction
    // ends.
    EXPECT_EQ(GoldOnDisk(), 655);
    EXPECT_EQ(HeroesOnDisk(), 2u);
    // A change that turns out to touch one file writes it as a plain save, and one that
    // touches none writes nothing.
    const int after = folder.WriteCount();
    {
        SaveTransaction one;
        GlobalData::AddGold(1);
        // The heroes are the same as at their last write, so this request adds no second file.
        HeroesData::SaveHeroes();
    }
    EXPECT_EQ(folder.WriteCount(), after + 1);
    { SaveTransaction none; }
    EXPECT_EQ(folder.WriteCount(), after + 1);
}

TEST_F(SaveTransactions, AFailedWriteKeepsTheWholeStateBefore) {
    GlobalData::gold = 1000;
    Hire(250);
    folder.FailWrites(true);
    // In memory this hire stands: the gold drops from 750 to 450 and a second hero joins, while
    // the files keep 750 and one hero.
    Hire(300);
    folder.FailWrites(false);
    EXPECT_EQ(GoldOnDisk(), 750);
    EXPECT_EQ(HeroesOnDisk(), 1u);
    EXPECT_FALSE(Leftovers());
    const auto notices = DPM::TakeNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices[0].find("could not be saved"), std::string::npos);
    // The next change writes everything again.
    Hire(50);
    // The 450 left in memory less 50. The hero whose write failed is saved along with the new one,
    // which makes three.
    EXPECT_EQ(GoldOnDisk(), 400);
    EXPECT_EQ(HeroesOnDisk(), 3u);
}

// What a crash can leave, and what the next start makes of it.
TEST_F(SaveTransactions, TheNextStartCompletesOrRollsBackAnInterruptedChange) {
    GlobalData::gold = 1000;
    Hire(250);
    const Bytes oldGlobal = *folder.Read("global.dat");
    const Bytes oldHeroes = *folder.Read("heroes.dat");
    GlobalData::gold = 600;
    HeroesData::HireHero(test::FullHero(2));
    const Bytes newGlobal = save::EncodeGlobal(test::FullGlobal());
    HeroesDataSave two;
    two.heroesData = HeroesData::heroesData;
    const Bytes newHeroes = save::EncodeHeroes(two);
    const std::string journal = "grimhollow save journal 1\nheroes.dat\nglobal.dat\nend\n";

    // The flags say which .new files are there and whether heroes.dat was already replaced. A
    // complete journal decides the outcome: with it the change is finished, without it the old
    // files stay. The cut one keeps 30 characters, the 26 of its first line and "hero", so its
    // closing "end" is missing.
    const struct {
        const char* what;
        bool globalNew, heroesNew, heroesMoved;
        std::string journal;
        bool completed;
    } cases[] = {
        {"killed while writing the new files", true, false, false, "", false},
        {"killed before the journal", true, true, false, "", false},
        {"killed after the journal", true, true, false, journal, true},
        {"killed between the renames", true, false, true, journal, true},
        {"a cut journal", true, true, false, journal.substr(0, 30), false},
        {"a journal naming other files", true, true, false,
         "grimhollow save journal 1\nheroes.dat\n../global.dat\nend\n", false},
    };
    for (const auto& c : cases) {
        // Both files are put back for each case, but the .new files and the journal are written
        // only where a case has them, so the Recover of the case before must have removed its own.
        folder.Write("global.dat", oldGlobal);
        folder.Write("heroes.dat", c.heroesMoved ? newHeroes : oldHeroes);
        if (c.globalNew)
            folder.Write("global.dat.new", newGlobal);
        if (c.heroesNew)
            folder.Write("heroes.dat.new", newHeroes);
        if (!c.journal.empty())
            Put("saves.journal", c.journal);
        DPM::Recover();
        EXPECT_FALSE(Leftovers()) << c.what;
        EXPECT_EQ(*folder.Read("global.dat"), c.completed ? newGlobal : oldGlobal) << c.what;
        // Once heroes.dat is moved there is no heroes.dat.new to rename; Recover has to accept
        // that and still bring over global.dat.
        EXPECT_EQ(*folder.Read("heroes.dat"), c.completed || c.heroesMoved ? newHeroes : oldHeroes)
            << c.what;
    }
}

}  // namespace
}  // namespace gh
