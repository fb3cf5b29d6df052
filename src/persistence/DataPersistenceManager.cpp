// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "persistence/DataPersistenceManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>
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
#include "ui/ShellHooks.h"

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
    int transactions = 0;            // open SaveTransactions
    std::set<std::string> gathered;  // files saved while one is open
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
    Recover();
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

void DataPersistenceManager::SaveFailed(const std::string& file) {
    State& s = S();
    s.onDisk.erase(file);
    if (s.saveFailing.insert(file).second)
        s.notices.push_back("The game could not be saved to \"" + file +
                            "\". The progress saved before is kept; recent changes may be lost.");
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
    SaveFailed(file);
    return false;
}

namespace {

// A store saved before its first use would write its empty start over the player's file, so
// the heroes and the inventory are taken through their loading accessors.
Bytes Encode(std::string_view file) {
    if (file == DataPersistenceManager::kGlobalFile)
        return save::EncodeGlobal(GlobalRecord());
    if (file == DataPersistenceManager::kHeroesFile) {
        HeroesDataSave h;
        h.heroesData = HeroesData::GetHeroesData();
        h.heroesDataForHire = HeroesData::heroesDataForHire;
        return save::EncodeHeroes(h);
    }
    InventoryDataSave i;
    i.itemsData = InventoryData::GetItemsData();
    return save::EncodeInventory(i);
}

constexpr std::string_view kJournalHeader = "grimhollow save journal 1";
constexpr std::string_view kJournalEnd = "end";
constexpr uint64_t kMaxJournalBytes = 4096;

std::string NewName(std::string_view file) {
    return std::string(file) + ".new";
}

}  // namespace

bool DataPersistenceManager::SaveStore(const char* file) {
    State& s = S();
    if (s.transactions > 0) {
        s.gathered.insert(file);
        return true;
    }
    return Save(file, Encode(file));
}

bool DataPersistenceManager::SaveGlobalData() {
    return SaveStore(kGlobalFile);
}

bool DataPersistenceManager::SaveHeroes() {
    return SaveStore(kHeroesFile);
}

bool DataPersistenceManager::SaveInventoryData() {
    return SaveStore(kItemsFile);
}

void DataPersistenceManager::BeginTransaction() {
    ++S().transactions;
}

bool DataPersistenceManager::EndTransaction() {
    State& s = S();
    if (s.transactions == 0 || --s.transactions > 0)
        return true;
    const std::set<std::string> gathered = std::exchange(s.gathered, {});
    if (!s.folder)
        return gathered.empty();
    bool ok = true;
    std::vector<std::pair<const char*, Bytes>> changed;
    for (const char* file : {kHeroesFile, kGlobalFile, kItemsFile}) {
        if (!gathered.count(file))
            continue;
        if (s.blocked.count(file)) {
            ok = false;
            continue;
        }
        Bytes bytes = Encode(file);
        const auto it = s.onDisk.find(file);
        if (it == s.onDisk.end() || it->second != bytes || !s.folder->Exists(file))
            changed.emplace_back(file, std::move(bytes));
    }
    if (changed.size() == 1)
        return Save(changed[0].first, changed[0].second) && ok;
    return (changed.empty() || WriteTogether(changed)) && ok;
}

// The new files are written beside the old ones first; the journal that lists them is the
// moment the change happens; then they take the old ones' places and the journal goes. A
// crash before the journal leaves the old files, after it Recover() completes the change.
bool DataPersistenceManager::WriteTogether(
    const std::vector<std::pair<const char*, Bytes>>& files) {
    State& s = S();
    std::string journal = std::string(kJournalHeader) + "\n";
    bool ok = true;
    for (const auto& [file, bytes] : files) {
        ok = ok && s.folder->Write(NewName(file), bytes);
        journal += std::string(file) + "\n";
    }
    journal += std::string(kJournalEnd) + "\n";
    ok = ok && s.folder->Write(kJournalFile, Bytes(journal.begin(), journal.end()));
    if (!ok) {
        for (const auto& [file, bytes] : files) {
            s.folder->Delete(NewName(file));
            SaveFailed(file);
        }
        return false;
    }
    for (const auto& [file, bytes] : files) {
        if (!s.folder->Rename(NewName(file), file)) {
            // The journal stays: the next start puts the rest in place.
            SaveFailed(file);
            return false;
        }
        s.saveFailing.erase(file);
        s.onDisk[file] = bytes;
    }
    s.folder->Delete(kJournalFile);
    return true;
}

void DataPersistenceManager::Recover() {
    State& s = S();
    if (!s.folder)
        return;
    std::vector<std::string> listed;
    bool complete = false;
    // A journal lists three names at most; anything larger is not one and is not read.
    const auto journalSize = s.folder->Size(kJournalFile);
    const auto journal = journalSize && *journalSize <= kMaxJournalBytes
                             ? s.folder->Read(kJournalFile)
                             : std::nullopt;
    if (journal) {
        const std::string text(journal->begin(), journal->end());
        size_t at = 0;
        std::vector<std::string> lines;
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            if (end == std::string::npos)
                break;
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        complete = lines.size() >= 2 && lines.front() == kJournalHeader &&
                   lines.back() == kJournalEnd && at == text.size();
        for (size_t i = 1; complete && i + 1 < lines.size(); ++i) {
            const std::string& file = lines[i];
            complete = file == kGlobalFile || file == kHeroesFile || file == kItemsFile;
            listed.push_back(file);
        }
    }
    // Only the files the game itself names are ever touched, whatever the journal says.
    for (const char* file : {kHeroesFile, kGlobalFile, kItemsFile}) {
        const std::string fresh = NewName(file);
        if (!s.folder->Exists(fresh))
            continue;
        const bool wanted =
            complete && std::find(listed.begin(), listed.end(), file) != listed.end();
        if (!wanted || !s.folder->Rename(fresh, file))
            s.folder->Delete(fresh);
    }
    s.folder->Delete(kJournalFile);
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
    // A file larger than any save is set aside unread: reading it could take the game down.
    if (const auto size = s.folder->Size(file); size && *size > save::kMaxSaveBytes) {
        s.onDisk.erase(file);
        KeepAside(file, save::FileTooLarge(*size).ToString());
        return false;
    }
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
