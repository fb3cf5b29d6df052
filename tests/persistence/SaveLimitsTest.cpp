// What the largest and the most hostile save files cost: every file is either loaded or set
// aside within a memory bound of a small multiple of its size and within a time bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveStoresFixture.h"
#include "persistence/nrbf/Writer.h"
#include "platform/Utf8.h"
#include "support/HeapMeter.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using DPM = DataPersistenceManager;

// An inventory file of `count` items of the given layout, each item's values from `values`.
Bytes InventoryOf(const nrbf::ClassLayout& itemLayout, size_t count,
                  const std::function<std::vector<nrbf::Value>(nrbf::Document&)>& values) {
    nrbf::Document doc;
    const uint32_t layout = doc.AddLayout(itemLayout);
    std::vector<nrbf::Value> items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i)
        items.push_back(nrbf::Value::Ref(doc.AddClass(layout, values(doc))));
    const nrbf::ObjectIndex list = doc.AddList(save::ListOf("ItemData"), std::move(items));
    const uint32_t root = doc.AddLayout(save::RecordLayout(*save::FindRecord("InventoryDataSave")));
    doc.root = doc.AddClass(root, {nrbf::Value::Ref(list)});
    return nrbf::Write(doc);
}

// One class layout with 1 024 members no record has, then objects reusing it, as many as fit
// below the size limit.
Bytes UnusedMembers() {
    nrbf::ClassLayout layout{"ItemData", std::string(save::kLibrary), {}};
    for (int i = 0; i < 1024; ++i)
        layout.members.push_back(
            {"unused" + std::to_string(i), nrbf::TypeSpec::Primitive(nrbf::PrimitiveType::Int64)});
    const size_t count = save::kMaxSaveBytes / (1024 * 8 + 40);
    return InventoryOf(layout, count, [](nrbf::Document&) {
        return std::vector<nrbf::Value>(1024, nrbf::Value::Int64(7));
    });
}

// Items whose layout has no members at all: a few bytes of file each, a whole record built.
Bytes EmptyItems(size_t count) {
    return InventoryOf({"ItemData", std::string(save::kLibrary), {}}, count,
                       [](nrbf::Document&) { return std::vector<nrbf::Value>{}; });
}

Bytes HeroNamed(size_t characters) {
    HeroesDataSave heroes = test::FullHeroes();
    heroes.heroesData[0]->customName = std::string(characters, 'N');
    return save::EncodeHeroes(heroes);
}

Bytes DescribedItem(size_t bytes) {
    InventoryDataSave inventory;
    inventory.itemsData = {test::FullItem(1)};
    inventory.itemsData[0]->description = std::string(bytes, 'd');
    return save::EncodeInventory(inventory);
}

// Texts at their cut lengths everywhere: a real file is smaller.
ItemPtr LargestItem(int n) {
    ItemPtr item = test::FullItem(n);
    item->itemName = std::string(save::kNameCharacters, 'n');
    item->imagePath = std::string(save::kNameCharacters, 'p');
    item->description = std::string(save::kProseCharacters, 'd');
    item->itemSkills = {std::string(save::kNameCharacters, 's')};
    item->attributes.resize(8, ItemStatData(ItemAttribute::Damage, 999));
    item->socketsData.resize(4, {GemColor::Red, ItemStatData(ItemAttribute::Dodge, 5)});
    return item;
}

// The most the rules let a player gather, with a wide margin: the guild pass raises the guild
// from 5 to 14 heroes and gives 7 bag slots of at most 16 (20 after the old bag migration)
// slots; taken here as 20 heroes of 10 fully equipped classes each, 20 recruits like them and
// 40 + 7 * 20 stacks, every text at its cut length.
struct LargestState {
    HeroesDataSave heroes;
    InventoryDataSave inventory;
    GlobalDataSave global;
    LargestState() {
        int n = 0;
        auto hero = [&] {
            auto h = std::make_shared<HeroData>();
            for (int c = 0; c < 10; ++c) {
                auto t = std::make_shared<HeroTemplateData>();
                t->unitDataTemplateName = std::string(save::kNameCharacters, 'u');
                t->items = {LargestItem(++n), LargestItem(++n), LargestItem(++n)};
                h->heroesTemplateData.push_back(t);
            }
            h->activeTemplateData = h->heroesTemplateData.back();
            h->customName = std::string(save::kPlayerNameCharacters, 'c');
            h->teamPresets = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
            return h;
        };
        for (int i = 0; i < 20; ++i) {
            heroes.heroesData.push_back(hero());
            heroes.heroesDataForHire.push_back(hero());
        }
        for (int i = 0; i < 40 + 7 * 20; ++i)
            inventory.itemsData.push_back(LargestItem(++n));
        global = test::FullGlobal();
        global.inventoryBags.clear();
        for (int i = 0; i < 7; ++i) {
            global.inventoryBags.emplace_back(i);
            global.inventoryBags.back().bagItemData = LargestItem(++n);
        }
        global.merchantSlotsData.assign(8, {LargestItem(++n), 500, false});
        for (int level = 1; level <= 100; ++level) {
            global.claimedFreePassRewards.push_back(level);
            global.claimedGuildPassRewards.push_back(level);
            global.guildRewardsTaken.push_back(level);
            global.displayedTutorials.push_back(std::string(save::kNameCharacters, 't'));
            global.readNews.push_back(std::string(save::kNameCharacters, 'r'));
        }
    }
};

// The save files in a real folder, so a file can be larger than the test would hold.
class SaveLimits : public test::SaveStores {
  protected:
    void SetUp() override {
        SaveStores::SetUp();
        fs::create_directories(dir_);
        DPM::Use(&disk_, &clock);
    }
    void TearDown() override {
        SaveStores::TearDown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Put(const std::string& file, const Bytes& bytes, uint64_t size) {
        ASSERT_TRUE(disk_.Write(file, bytes));
        if (size > bytes.size())
            fs::resize_file(dir_ / file, size);  // trailing bytes after the end of the stream
    }
    static bool LoadFile(const std::string& file) {
        if (file == DPM::kGlobalFile)
            return DPM::LoadGlobalData();
        if (file == DPM::kHeroesFile)
            return DPM::LoadHeroes();
        return DPM::LoadInventoryData();
    }

    fs::path dir_ =
        fs::temp_directory_path() / ("grimhollow-save-limits-" + std::to_string(getpid()));
    FileDataFolder disk_{dir_};
};

TEST_F(SaveLimits, EveryFileLoadsOrIsSetAsideInBoundedMemoryAndTime) {
    struct Case {
        const char* what;
        const char* file;
        std::function<Bytes()> make;
        uint64_t size;  // of the file on disk, the stream padded after its end
        bool loads;
        const char* notice;   // part of the message when it does not load
        double bytesPerByte;  // peak memory bound, times the file's size, plus 4 MB
        double seconds;       // generous: a slow build on a busy machine
    };
    const Case cases[] = {
        {"a valid 200 MB stream is refused before it is read", DPM::kGlobalFile,
         [] { return save::EncodeGlobal(test::FullGlobal()); }, uint64_t{200} << 20, false,
         "larger than any save", 0.0, 1.0},
        {"one layout of 1 024 unused members reused up to the limit", DPM::kItemsFile,
         UnusedMembers, 0, true, "", 6.0, 5.0},
        {"records without members, as many as a stream may hold", DPM::kItemsFile,
         [] { return EmptyItems(999'000); }, 0, false, "more than any save can", 16.0, 5.0},
        {"a hero name of 100 000 characters", DPM::kHeroesFile, [] { return HeroNamed(100'000); },
         0, true, "", 8.0, 1.0},
        {"an item description of 8 MiB", DPM::kItemsFile,
         [] { return DescribedItem(size_t{8} << 20); }, 0, true, "", 6.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetStores();
        const Bytes bytes = c.make();
        const uint64_t size = std::max<uint64_t>(c.size, bytes.size());
        Put(c.file, bytes, size);
        const auto start = std::chrono::steady_clock::now();
        bool loaded = false;
        size_t peak = 0;
        {
            test::HeapMeter meter;
            loaded = LoadFile(c.file);
            peak = meter.PeakBytes();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(loaded, c.loads);
        EXPECT_LE(seconds, c.seconds);
        EXPECT_LE(static_cast<double>(peak), c.bytesPerByte * static_cast<double>(size) + 4e6)
            << peak << " bytes at the peak for a file of " << size;
        const auto notices = DPM::TakeNotices();
        if (c.loads) {
            EXPECT_TRUE(notices.empty());
        } else {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find(c.notice), std::string::npos) << notices[0];
            EXPECT_TRUE(disk_.Exists(std::string(c.file) + ".damaged"));
            disk_.Delete(std::string(c.file) + ".damaged");
        }
        std::printf("[ figures  ] %s: %llu bytes, %s in %.3f s at a %.1f MB peak\n", c.what,
                    static_cast<unsigned long long>(size), loaded ? "loaded" : "refused", seconds,
                    static_cast<double>(peak) / 1e6);
    }
    // Texts longer than their use are cut to it.
    ResetStores();
    Put(DPM::kHeroesFile, HeroNamed(100'000), 0);
    ASSERT_TRUE(DPM::LoadHeroes());
    EXPECT_EQ(CountCharacters(HeroesData::heroesData[0]->customName), save::kPlayerNameCharacters);
    Put(DPM::kItemsFile, DescribedItem(size_t{8} << 20), 0);
    ASSERT_TRUE(DPM::LoadInventoryData());
    EXPECT_EQ(InventoryData::itemsData[0]->description.size(), save::kProseCharacters);
}

TEST_F(SaveLimits, TheLargestStateTheRulesAllowLoadsFarBelowTheLimit) {
    const LargestState state;
    const struct {
        const char* file;
        Bytes bytes;
    } files[] = {{DPM::kHeroesFile, save::EncodeHeroes(state.heroes)},
                 {DPM::kItemsFile, save::EncodeInventory(state.inventory)},
                 {DPM::kGlobalFile, save::EncodeGlobal(state.global)}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        Put(f.file, f.bytes, 0);
        EXPECT_LT(f.bytes.size(), save::kMaxSaveBytes / 4);
        const auto start = std::chrono::steady_clock::now();
        size_t peak = 0;
        {
            test::HeapMeter meter;
            ASSERT_TRUE(LoadFile(f.file));
            peak = meter.PeakBytes();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LE(seconds, 2.0);
        // Texts the file shares are built once per use: the records outgrow the file.
        EXPECT_LE(peak, 16 * f.bytes.size() + (size_t{2} << 20));
        std::printf("[ figures  ] largest %s: %zu bytes, loaded in %.3f s at a %.1f MB peak\n",
                    f.file, f.bytes.size(), seconds, static_cast<double>(peak) / 1e6);
    }
    // What was built is what was saved, nothing cut.
    EXPECT_EQ(save::EncodeHeroes({HeroesData::heroesData, HeroesData::heroesDataForHire}),
              files[0].bytes);
    EXPECT_EQ(save::EncodeInventory({InventoryData::itemsData}), files[1].bytes);
}

}  // namespace
}  // namespace gh
