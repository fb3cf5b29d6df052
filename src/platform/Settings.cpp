/*
 * Holds float settings in a map and converts them to and from "key=value" lines in one file of the
 * data folder. Construction loads the file; after that, reads and changes touch only the map until
 * Save writes every entry back. Reload empties the map first, so unsaved changes are lost.
 */
#include "platform/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace gh {

Settings::Settings(DataFolder* folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
    Reload();
}

void Settings::Reload() {
    values_.clear();
    if (folder_ == nullptr)
        return;
    const auto bytes = folder_->Read(fileName_);
    if (!bytes)
        return;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.rfind('=');
        // The last '=' splits the line; "=5" has an empty key and is skipped.
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string key = line.substr(0, eq);
        float v = 0.0f;
        const char* first = line.data() + eq + 1;
        const char* last = line.data() + line.size();
        const auto r = std::from_chars(first, last, v);
        // Damaged lines are skipped, so a broken file falls back to the defaults.
        if (r.ec == std::errc() && std::isfinite(v))
            values_[key] = v;
    }
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::SetFloat(const std::string& key, float value) {
    // Either character in a key would change how its line splits on the next load.
    if (key.empty() || key.find_first_of("=\n") != std::string::npos)
        return;
    values_[key] = value;
}

bool Settings::Save() {
    if (folder_ == nullptr)
        return false;
    std::string out;
    char buf[64];
    for (const auto& [k, v] : values_) {
        // Nine significant digits bring a finite float back unchanged.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        out += k + "=" + buf + "\n";
    }
    return folder_->Write(fileName_, Bytes(out.begin(), out.end()));
}

}  // namespace gh
