#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gh {

struct ContentCheckOptions {
    // Missing and unused pictures, missing sounds; off only for content kept without its art.
    bool media = true;
};

// What a content check found: every problem as one line naming the file and the field, the
// number of records of each kind, and every picture path some record names.
struct ContentReport {
    std::vector<std::string> problems;
    std::map<std::string, int> counts;
    std::set<std::string> pictures;
};

}  // namespace gh
