// Save and load of the two largest files a player builds up: a heroes file of 20 heroes with
// three classes each, every class fully equipped, and a full inventory of 100 stacks. Timed
// as the codec alone (record to bytes and back) and as the whole save and load through the
// data folder (atomic write with flush and rename). bench/saves.sh runs this next to the
// platform's serialiser on the very same files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/SaveCodec.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Memory.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/HeapMeter.h"

namespace gh {
namespace {

// These sizes give 20 * 3 * 3 = 180 pieces of equipment in the heroes file.
constexpr int kHeroes = 20;
constexpr int kClasses = 3;
constexpr int kInventoryStacks = 100;  // 40 slots and 60 more from bags

// Top-quality generated items with every socket holding a gem, so each carries all it can.
struct Loot {
    Loot()
        : resources(GRIMHOLLOW_ASSETS), content(resources), random(11), generator(random, content) {
        content.SetItemSkills({{"Vigor", ItemQuality::Rare, false, RuneTarget::Any, "", ""},
                               {"Bleed", ItemQuality::Epic, false, RuneTarget::Weapon, "", ""},
                               {"Storm", ItemQuality::Legendary, false, RuneTarget::Armor, "", ""},
                               {"Fury", ItemQuality::Mythic, false, RuneTarget::Any, "", ""}});
    }
    ItemPtr Filled(ItemPtr item) {
        // Changes the item in place and returns the same pointer; an item without sockets passes
        // through unchanged.
        for (auto& socket : item->socketsData)
            socket.gemStatData = ItemStatData(ItemAttribute::CriticalChance, 4);
        return item;
    }
    ItemPtr Equipment(ItemType type) {
        return Filled(generator.GenerateItemDataWithTypeAndQuality(30, ItemQuality::Mythic, type));
    }
    // Members are built in the order they are declared. The content needs the resources, and the
    // generator needs both the random source and the content, so moving one of these lines could
    // hand over something not yet constructed.
    Resources resources;
    LootContent content;
    SeededRandom random;
    ItemsGenerator generator;
};

HeroesDataSave MakeHeroes(Loot& loot) {
    HeroesDataSave save;
    for (int h = 0; h < kHeroes; ++h) {
        auto hero = std::make_shared<HeroData>();
        for (int c = 0; c < kClasses; ++c) {
            auto t = std::make_shared<HeroTemplateData>();
            t->unitDataTemplateName = "Nord Squire " + std::to_string(c);
            t->level = 10;
            t->exp1 = 1200 + h;
            t->exp2 = 4000;
            // Only the last of the three classes is active, and activeTemplateData below is set to
            // that same object, so the flag and the pointer have to agree.
            t->isActive = c == kClasses - 1;
            t->items = {loot.Equipment(ItemType::Weapon), loot.Equipment(ItemType::Armor),
                        loot.Equipment(ItemType::Accessory)};
            hero->heroesTemplateData.push_back(t);
        }
        hero->activeTemplateData = hero->heroesTemplateData.back();
        hero->cost = 16000;
        // The first four heroes take slots 0 to 3; the other sixteen get -1.
        hero->battleSlotId = h < 4 ? h : -1;
        // Odd-numbered heroes get a name with a non-ASCII letter and even-numbered ones an empty
        // name, so the codec handles both.
        hero->customName = h % 2 ? "Brünhild the Unbowed" : "";
        // Each preset pairs its number with a value from 0 to 3, shifted by one from preset to
        // preset: hero 5 gets 1, 2 and 3.
        hero->teamPresets = {{0, h % 4}, {1, (h + 1) % 4}, {2, (h + 2) % 4}};
        save.heroesData.push_back(hero);
    }
    return save;
}

InventoryDataSave MakeInventory(Loot& loot) {
    InventoryDataSave save;
    // Drawn from the same random stream as the equipment, so the stacks depend on how many items
    // were generated before them.
    for (int i = 0; i < kInventoryStacks; ++i)
        save.itemsData.push_back(loot.Filled(loot.generator.GenerateRandomItemData(30, 60)));
    return save;
}

struct Files {
    Files() {
        KeepFreedMemory();  // as the game does at its start
        Loot loot;
        heroes = MakeHeroes(loot);
        inventory = MakeInventory(loot);
        heroesBytes = save::EncodeHeroes(heroes);
        inventoryBytes = save::EncodeInventory(inventory);
        // bench/saves.sh hands these very files to the platform's serialiser.
        if (const char* dir = std::getenv("GRIMHOLLOW_SAVES_BENCH_DIR")) {
            std::ofstream(std::filesystem::path(dir) / "heroes.dat", std::ios::binary)
                .write(reinterpret_cast<const char*>(heroesBytes.data()),
                       static_cast<std::streamsize>(heroesBytes.size()));
            std::ofstream(std::filesystem::path(dir) / "items.dat", std::ios::binary)
                .write(reinterpret_cast<const char*>(inventoryBytes.data()),
                       static_cast<std::streamsize>(inventoryBytes.size()));
        }
    }
    HeroesDataSave heroes;
    InventoryDataSave inventory;
    Bytes heroesBytes;
    Bytes inventoryBytes;
};

// Builds the data on the first call and shares it between the benchmarks afterwards. Callers fetch
// it before their timed loop, so generating the items is never measured.
const Files& TheFiles() {
    static const Files files;
    return files;
}

// The file's size, the bytes per second and what one more round allocates, counted apart
// from the timed rounds.
template <class Round>
void Report(benchmark::State& state, const Bytes& bytes, Round round) {
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    test::HeapMeter meter;
    round();
    state.counters["allocs"] = static_cast<double>(meter.Allocations());
    state.counters["allocBytes"] = static_cast<double>(meter.AllocatedBytes());
}

void HeroesSave(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(save::EncodeHeroes(f.heroes));
    Report(state, f.heroesBytes, [&] { benchmark::DoNotOptimize(save::EncodeHeroes(f.heroes)); });
}
BENCHMARK(HeroesSave)->Unit(benchmark::kMicrosecond);

void HeroesLoad(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        auto loaded = save::DecodeHeroes(f.heroesBytes);
        if (!loaded)
            state.SkipWithError(loaded.error.ToString().c_str());
        benchmark::DoNotOptimize(loaded);
    }
    Report(state, f.heroesBytes,
           [&] { benchmark::DoNotOptimize(save::DecodeHeroes(f.heroesBytes)); });
}
BENCHMARK(HeroesLoad)->Unit(benchmark::kMicrosecond);

void InventorySave(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(save::EncodeInventory(f.inventory));
    Report(state, f.inventoryBytes,
           [&] { benchmark::DoNotOptimize(save::EncodeInventory(f.inventory)); });
}
BENCHMARK(InventorySave)->Unit(benchmark::kMicrosecond);

void InventoryLoad(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        auto loaded = save::DecodeInventory(f.inventoryBytes);
        if (!loaded)
            state.SkipWithError(loaded.error.ToString().c_str());
        benchmark::DoNotOptimize(loaded);
    }
    Report(state, f.inventoryBytes,
           [&] { benchmark::DoNotOptimize(save::DecodeInventory(f.inventoryBytes)); });
}
BENCHMARK(InventoryLoad)->Unit(benchmark::kMicrosecond);

// The whole way a change goes: the stores to a file on disk, flushed and renamed, and back.
class OnDisk {
  public:
    // The process id in the folder name keeps two runs at the same time from writing to each
    // other's files.
    OnDisk()
        : dir_(std::filesystem::temp_directory_path() /
               ("grimhollow-bench-saves-" + std::to_string(getpid()))),
          folder_(dir_) {
        DataPersistenceManager::Use(&folder_, &clock_);
        // The list is copied, but its pointers lead to the same heroes that TheFiles() holds, so a
        // step that altered a hero in place would alter it for later benchmarks too. The items
        // below are shared in the same way.
        HeroesData::heroesData = TheFiles().heroes.heroesData;
        InventoryData::itemsData = TheFiles().inventory.itemsData;
    }
    ~OnDisk() {
        // The manager was given pointers to folder_ and clock_, so it is reset here in the
        // destructor body, while both still exist; members are destroyed only after the body ends.
        DataPersistenceManager::Reset();
        HeroesData::Reset();
        InventoryData::Reset();
        // With an error code, remove_all reports a failure without throwing a filesystem error,
        // which must not escape a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    // Must stay ahead of folder_, which is constructed from this path.
    std::filesystem::path dir_;
    FileDataFolder folder_;
    FixedCalendarClock clock_{DateTime::FromCivil(2026, 3, 2, 14, 37)};
};

// Writes the file once, then times `step` (a save or a load) on it.
void OnDiskLoop(benchmark::State& state, bool (*save)(), bool (*step)()) {
    // Lives until the function returns, so the folder and the filled stores stay in place for the
    // whole loop.
    OnDisk disk;
    // No return is needed: after an error reported here, the benchmark loop runs no iterations.
    if (!save())
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        if (!step())
            state.SkipWithError("the file could not be written or read");
    }
}

using DPM = DataPersistenceManager;

void HeroesSaveToDisk(benchmark::State& state) {
    // The first save is untimed, so each timed one replaces a file that already exists.
    OnDiskLoop(state, DPM::SaveHeroes, DPM::SaveHeroes);
}
BENCHMARK(HeroesSaveToDisk)->Unit(benchmark::kMicrosecond);

void HeroesLoadFromDisk(benchmark::State& state) {
    // The untimed save puts the file in place; each iteration then reads it into the static store
    // again.
    OnDiskLoop(state, DPM::SaveHeroes, DPM::LoadHeroes);
}
BENCHMARK(HeroesLoadFromDisk)->Unit(benchmark::kMicrosecond);

void InventorySaveToDisk(benchmark::State& state) {
    // Follows the same pattern as the heroes, with the 100 stacks as the content.
    OnDiskLoop(state, DPM::SaveInventoryData, DPM::SaveInventoryData);
}
BENCHMARK(InventorySaveToDisk)->Unit(benchmark::kMicrosecond);

void InventoryLoadFromDisk(benchmark::State& state) {
    // Needs the save first as well, because OnDisk begins with a folder named for this process and
    // fills only the stores, not the file.
    OnDiskLoop(state, DPM::SaveInventoryData, DPM::LoadInventoryData);
}
BENCHMARK(InventoryLoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
