#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gh {

class Resources;

struct ContentCheckOptions {
    // Missing and unused pictures, missing sounds; off only for content kept without its art.
    bool media = true;
};

// What `content check` found: every problem as one line naming the file and the field, the
// number of records of each kind, and every picture path some record names.
struct ContentReport {
    std::vector<std::string> problems;
    std::map<std::string, int> counts;
    std::set<std::string> pictures;
};

// Loads every authored record under the asset root strictly, resolves every reference between
// records and to pictures and sounds, and checks what the game needs of its content as a whole
// (one of each rune quality, five random dungeons, class trees that hold their requirements,
// every spell, buff and skill kind in use, and so on).
ContentReport CheckContent(const Resources& resources, const ContentCheckOptions& options = {});

}  // namespace gh
