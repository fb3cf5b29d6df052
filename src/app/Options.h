#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace gh {

// The command line of the game binary.
struct Options {
    std::string dataDir;  // empty: the system's preference folder
    std::string assets;   // empty: the repository's assets folder
    bool headless = false;
    std::optional<uint64_t> seed;
    std::optional<DateTime> clock;
    std::string script;  // "-" reads standard input
    std::string screenshotScene;
    std::string screenshotFile;
    // Pixel size of --screenshot pictures.
    int width = 1920;
    int height = 1080;
    // Simulated notch and rounded corners: insets in canvas units (left, top, right, bottom).
    std::optional<std::array<float, 4>> safeArea;
    // The scene the game opens on (default: home).
    std::string openScene;
    bool help = false;
    bool version = false;

    // Runs on the virtual clock without a window.
    bool Virtual() const { return headless || !script.empty() || !screenshotScene.empty(); }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace gh
