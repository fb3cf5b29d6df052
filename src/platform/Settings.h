#pragma once

#include <map>
#include <string>

#include "platform/DataFolder.h"

namespace gh {

// Stored float settings by key, kept in a small text file of the data folder and written
// only when asked.
class Settings {
  public:
    explicit Settings(DataFolder* folder, std::string fileName = "settings.txt");
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteAll() { values_.clear(); }
    // Writes the settings out; false when the write failed.
    bool Save();
    void Reload();

  private:
    DataFolder* folder_;
    std::string fileName_;
    std::map<std::string, float> values_;
};

}  // namespace gh
