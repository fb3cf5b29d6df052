/*
 * Feeds arbitrary bytes to the content check as a single record file. Each run empties a temporary
 * folder, writes the input into one of the known record folders and checks the whole tree without
 * media. Broken content is an expected result; only an exception that leaves the check aborts the
 * process.
 */
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzText.h"
#include "checks/ContentCheck.h"
#include "platform/Resources.h"

namespace {

// Every folder of authored records; the input's first byte picks the one its record goes in.
constexpr std::array kKinds = {
    "ClassTrees",        "Crafting Recipes", "CraftingReagents",
    "Dungeons/Random",   "Dungeons/Raid",    "GuildPass",
    "ItemSkills",        "Managers",         "News",
    "PassiveSkills",     "Spells",           "UniqueItems",
    "UnitDataTemplates",
};

// Created on first use and kept for the process; the process id keeps parallel fuzzers out of each
// other's files.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("gh-fuzz-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return root;
}

}  // namespace

int FuzzContentBytes(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::filesystem::path& root = Root();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        std::filesystem::remove_all(entry.path(), ec);
    // With 13 kinds, a first byte of 16 gives index 3, Dungeons/Random. The remaining bytes become
    // the file, which may be empty.
    const auto folder = root / kKinds[data[0] % kKinds.size()];
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    try {
        // Every fault must come back as a problem line; nothing may escape the check.
        gh::CheckContent(gh::Resources(root), {.media = false});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "a record escaped the content check as %s\n", e.what());
        std::abort();
    }
    return 0;
}
