#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gh {

// A problem with authored content or a resource path: names the file and what was wrong.
struct ContentError : std::runtime_error {
    ContentError(std::string file, std::string message)
        : std::runtime_error(file + ": " + message), file(std::move(file)) {}
    std::string file;
};

// Authored records and pictures by resource path ("UnitDataTemplates/Elf Archer",
// "Items/Weapon/Sword/Rare/"), under one asset root. A path that would leave the root is
// refused.
class Resources {
  public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // The file for a resource path with the given extension (".json", ".png"), or nothing
    // when the path is unsafe or the file does not exist.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath,
                                                 std::string_view extension) const;
    bool IsSafePath(std::string_view resourcePath) const;

    bool HasJson(std::string_view resourcePath) const;
    // Throws ContentError when the record is missing or is not valid JSON.
    nlohmann::json LoadJson(std::string_view resourcePath) const;
    // Resource paths (folder + "/" + name, without extension) of the files with that extension
    // directly in the folder, sorted by name; recursive lists the whole subtree.
    std::vector<std::string> List(std::string_view folder, std::string_view extension,
                                  bool recursive = false) const;
    // Sub-folder names directly in the folder, sorted.
    std::vector<std::string> ListFolders(std::string_view folder) const;

  private:
    std::optional<std::filesystem::path> Confine(std::string_view resourcePath) const;
    std::filesystem::path root_;
};

}  // namespace gh
