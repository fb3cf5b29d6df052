#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/ContentReport.h"
#include "content/RecordReader.h"

namespace gh {

class Resources;

namespace contentcheck {

// Reading a field of a record whose structure the game's loader checks; a value of the wrong
// type reads as the default here and is reported by the loader.
inline std::string Text(const nlohmann::json& j, const char* field,
                        const std::string& fallback = {}) {
    auto it = j.find(field);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline std::vector<std::string> Texts(const nlohmann::json& j, const char* field) {
    std::vector<std::string> out;
    auto it = j.find(field);
    if (it == j.end() || !it->is_array())
        return out;
    for (const auto& e : *it) {
        if (e.is_string())
            out.push_back(e.get<std::string>());
    }
    return out;
}

inline bool Flag(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

inline int64_t Number(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// A reference from one record to another, resolved once every record is read.
struct Reference {
    std::string file;
    std::string field;
    std::string folder;
    std::string name;
};

// What every content check shares, knowing no record of the game: problem lines, records read
// folder by folder, references between records, and the pictures and sounds records name.
class CheckerBase {
  public:
    explicit CheckerBase(const Resources& resources) : resources_(resources) {}

    void Problem(const std::string& file, const std::string& field, const std::string& message);
    void Picture(const std::string& file, const std::string& field, const std::string& path);
    void Sound(const std::string& file, const std::string& field, const std::string& path);
    void Refer(const std::string& file, const std::string& field, const std::string& folder,
               const std::string& name);

  protected:
    // The record names of a folder, with their ".json".
    std::vector<std::string> RecordNames(const std::string& folder) const;
    using RecordRead = std::function<void(const std::string& name, const std::string& file,
                                          RecordReader&, const nlohmann::json&)>;
    // Reads every record of the folder strictly; an error becomes one problem line.
    void EachRecord(const std::string& folder, const RecordRead& read);
    // Records a subsystem loads itself: `facts` sees the raw record, then `load` runs the
    // subsystem's strict loader; an error of either becomes one problem line.
    void LoadRecords(const std::string& folder,
                     const std::function<void(const std::string& name, const std::string& file,
                                              const nlohmann::json&)>& facts,
                     const std::function<void(const std::string& name)>& load);

    // A problem for every picture or sound named by a record that the content lacks.
    void CheckNamedPictures();
    void CheckNamedSounds();
    // The report, each problem line once (a loader and a check may find the same fault).
    ContentReport TakeReport();

    const Resources& resources_;
    ContentReport report_;
    std::vector<Reference> references_;
    std::map<std::string, std::set<std::string>> pictureUses_;  // path -> "file field"
    std::map<std::string, std::string> soundUses_;              // path -> "file field"
};

}  // namespace contentcheck
}  // namespace gh
