#pragma once

#include <string>
#include <vector>

namespace gh {

class CalendarClock;
class DataFolder;
struct Services;

// Reads and writes the three save files in the data folder and fills the stores from them.
// A save replaces its file as a whole and atomically (the folder writes a temporary file,
// flushes and renames it), so a crash or a full disk mid-save leaves the previous file. A
// file that cannot be read changes no store and is kept aside under a new name, so the next
// save cannot overwrite it; the player is told through Notices().
class DataPersistenceManager {
  public:
    static constexpr const char* kGlobalFile = "global.dat";
    static constexpr const char* kHeroesFile = "heroes.dat";
    static constexpr const char* kItemsFile = "items.dat";
    // Lists the files of a change of several files while they are being put in place.
    static constexpr const char* kJournalFile = "saves.journal";

    // Points the stores' load and save hooks and the home screen's update and notice hooks
    // here.
    static void Install(const Services& services);
    // The folder and clock alone, hooks untouched (tests, tools).
    static void Use(DataFolder* folder, const CalendarClock* clock);
    // Back to no folder, no hooks, no notices.
    static void Reset();

    static bool SaveFileExists(const std::string& fileName);

    // False when the file could not be written; the previous file is then intact.
    static bool SaveGlobalData();
    static bool SaveHeroes();
    static bool SaveInventoryData();

    // A missing file is the first run and changes nothing. False when the file could not be
    // read: the store is unchanged and the file kept aside. A new global state beside an
    // existing heroes or items file is stamped with the running version, so those files are
    // not migrated as if they were a new game's.
    static bool LoadGlobalData();
    static bool LoadHeroes();
    static bool LoadInventoryData();

    // Deletes "heroes.dat", "global.dat" and "items.dat", in this order; a missing file is
    // no error.
    static void DeleteSave();

    // Finishes a change of several files that a crash interrupted: completes it when its
    // journal was written, otherwise removes its new files. Runs when a folder is attached,
    // before anything is loaded.
    static void Recover();

    // SaveTransaction's side: saves made while one is open are gathered and written by the
    // outermost one's end.
    static void BeginTransaction();
    static bool EndTransaction();

    // Messages for the player about files that could not be read or written, oldest first;
    // the home screen shows them when it starts.
    static std::vector<std::string> TakeNotices();

  private:
    template <class Record, class Decode, class Apply>
    static bool Load(const char* file, Decode decode, Apply apply);
    static bool Save(const char* file, const std::vector<uint8_t>& bytes);
    static bool SaveStore(const char* file);
    static bool WriteTogether(
        const std::vector<std::pair<const char*, std::vector<uint8_t>>>& files);
    static void SaveFailed(const std::string& file);
    static void KeepAside(const std::string& file, const std::string& why);
};

}  // namespace gh
