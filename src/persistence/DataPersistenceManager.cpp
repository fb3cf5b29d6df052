#include "persistence/DataPersistenceManager.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/LootContent.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveMembers.h"
#include "persistence/VersionManager.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "progression/GlobalData.h"
#include "shell/ShellHooks.h"

namespace gh {

namespace {

struct State {
    DataFolder* folder = nullptr;
    const CalendarClock* clock = nullptr;
    std::vector<std::string> notices;
    std::set<std::string> blocked;         // damaged files that could not be moved aside
    std::set<std::string> saveFailing;     // told once until a save of the file works again
    std::unique_ptr<LootContent> content;  // the item skills the migration looks up
    // Each file's bytes as last read or written: a save that would write them again is
    // skipped, so visiting a screen writes nothing when nothing changed.
    std::map<std::string, Bytes, std::less<>> onDisk;
};

State& S() {
    static State state;
    return state;
}

DateTime Now() {
    if (S().clock)
        return S().clock->Now();
    return SystemCalendarClock().Now();
}

GlobalDataSave GlobalRecord() {
    GlobalDataSave g;
    save::ForEachMember<GlobalDataSave>([&](const auto& m) { g.*m.field = *m.store; });
    return g;
}

void ApplyGlobal(GlobalDataSave&& g) {
    save::ForEachMember<GlobalDataSave>([&](const auto& m) { *m.store = std::move(g.*m.field); });
    // A file without quests gets a fresh set, as a new game has.
    if (!GlobalData::questsData)
        GlobalData::questsData = std::make_shared<QuestsData>(Now());
}

}  // namespace

void DataPersistenceManager::Use(DataFolder* folder, const CalendarClock* clock) {
    S().folder = folder;
    S().clock = clock;
}

void DataPersistenceManager::Install(const Services& services) {
    Use(services.data, services.calendar);
    S().content = services.resources ? std::make_unique<LootContent>(*services.resources) : nullptr;
    VersionManager::Use(S().content.get(), services.random);
    GlobalData::loadHook = [] { LoadGlobalData(); };
    GlobalData::saveHook = [] { SaveGlobalData(); };
    HeroesData::loadHook = [] { LoadHeroes(); };
    HeroesData::saveHook = [] { SaveHeroes(); };
    InventoryData::loadHook = [] { LoadInventoryData(); };
    InventoryData::saveHook = [] { SaveInventoryData(); };
    ShellHooks::updateGame = [] { VersionManager::UpdateGame(); };
    ShellHooks::takeNotices = [] { return TakeNotices(); };
}

void DataPersistenceManager::Reset() {
    VersionManager::Use(nullptr, nullptr);
    S() = State{};
    GlobalData::loadHook = nullptr;
    GlobalData::saveHook = nullptr;
    HeroesData::loadHook = nullptr;
    HeroesData::saveHook = nullptr;
    InventoryData::loadHook = nullptr;
    InventoryData::saveHook = nullptr;
    ShellHooks::updateGame = nullptr;
    ShellHooks::takeNotices = nullptr;
}

bool DataPersistenceManager::SaveFileExists(const std::string& fileName) {
    return S().folder && S().folder->Exists(fileName);
}

bool DataPersistenceManager::Save(const char* file, const std::vector<uint8_t>& bytes) {
    State& s = S();
    if (!s.folder || s.blocked.count(file))
        return false;
    if (const auto it = s.onDisk.find(file);
        it != s.onDisk.end() && it->second == bytes && s.folder->Exists(file))
        return true;
    if (s.folder->Write(file, bytes)) {
        s.saveFailing.erase(file);
        s.onDisk[file] = bytes;
        return true;
    }
    s.onDisk.erase(file);
    if (s.saveFailing.insert(file).second)
        s.notices.push_back("The game could not be saved to \"" + std::string(file) +
                            "\". The progress saved before is kept; recent changes may be lost.");
    return false;
}

bool DataPersistenceManager::SaveGlobalData() {
    return Save(kGlobalFile, save::EncodeGlobal(GlobalRecord()));
}

// A store saved before its first use would write its empty start over the player's file.
bool DataPersistenceManager::SaveHeroes() {
    HeroesDataSave h;
    h.heroesData = HeroesData::GetHeroesData();
    h.heroesDataForHire = HeroesData::heroesDataForHire;
    return Save(kHeroesFile, save::EncodeHeroes(h));
}

bool DataPersistenceManager::SaveInventoryData() {
    InventoryDataSave i;
    i.itemsData = InventoryData::GetItemsData();
    return Save(kItemsFile, save::EncodeInventory(i));
}

void DataPersistenceManager::KeepAside(const std::string& file, const std::string& why) {
    State& s = S();
    std::string aside;
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
        const std::string candidate = file + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!s.folder->Exists(candidate) && s.folder->Rename(file, candidate))
            aside = candidate;
    }
    if (aside.empty()) {
        s.blocked.insert(file);
        s.notices.push_back("The save file \"" + file + "\" is damaged (" + why +
                            ") and could not be set aside. The game goes on without it and "
                            "will not save over it.");
        return;
    }
    s.notices.push_back("The save file \"" + file + "\" is damaged (" + why +
                        ") and could not be loaded. It has been kept as \"" + aside +
                        "\"; the game goes on without it.");
}

template <class Record, class Decode, class Apply>
bool DataPersistenceManager::Load(const char* file, Decode decode, Apply apply) {
    State& s = S();
    if (!s.folder || !s.folder->Exists(file))
        return true;
    auto bytes = s.folder->Read(file);
    if (!bytes) {
        KeepAside(file, "it cannot be read");
        return false;
    }
    save::Decoded<Record> decoded = decode(*bytes);
    if (!decoded) {
        s.onDisk.erase(file);
        KeepAside(file, decoded.error.ToString());
        return false;
    }
    apply(std::move(*decoded.record));
    s.onDisk[file] = std::move(*bytes);
    return true;
}

bool DataPersistenceManager::LoadGlobalData() {
    bool applied = false;
    const bool ok = Load<GlobalDataSave>(kGlobalFile, save::DecodeGlobal, [&](GlobalDataSave&& g) {
        ApplyGlobal(std::move(g));
        applied = true;
    });
    // Only the global file says how old the state is. Without it (missing, or kept aside as
    // damaged) the other two are taken as this game's own; migrating them as a new game's
    // would turn unique items into runes, drop every preset and grow bags once more.
    if (!applied && GlobalData::gameVersion == 0 &&
        (SaveFileExists(kHeroesFile) || SaveFileExists(kItemsFile)))
        GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    return ok;
}

bool DataPersistenceManager::LoadHeroes() {
    return Load<HeroesDataSave>(kHeroesFile, save::DecodeHeroes, [](HeroesDataSave&& h) {
        HeroesData::heroesData = std::move(h.heroesData);
        HeroesData::heroesDataForHire = std::move(h.heroesDataForHire);
    });
}

bool DataPersistenceManager::LoadInventoryData() {
    return Load<InventoryDataSave>(kItemsFile, save::DecodeInventory, [](InventoryDataSave&& i) {
        InventoryData::itemsData = std::move(i.itemsData);
    });
}

void DataPersistenceManager::DeleteSave() {
    State& s = S();
    if (!s.folder)
        return;
    for (const char* file : {kHeroesFile, kGlobalFile, kItemsFile}) {
        s.folder->Delete(file);
        s.blocked.erase(file);
        s.onDisk.erase(file);
    }
}

std::vector<std::string> DataPersistenceManager::TakeNotices() {
    return std::exchange(S().notices, {});
}

}  // namespace gh
