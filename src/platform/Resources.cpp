/*
 * Maps resource paths to files under one asset root, reads them as JSON text and lists folders.
 * Lookups and listings go through Confine, which first checks the text of the path and then
 * compares the resolved location with root_. The constructor sets root_ in canonical form, which
 * that comparison relies on. A refused or missing path gives an empty result, except in LoadJson,
 * which throws ContentError.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/JsonText.h"

namespace gh {

namespace fs = std::filesystem;

namespace {
// Compares whole path components, so with the root /data/assets the path /data/assets2/x is
// outside although its text begins the same. The root itself counts as within.
bool IsWithin(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *r != *c)
            return false;
    }
    return true;
}

// "Items/Sword/" and "Blade" give "Items/Sword/Blade". An empty folder gives the bare name, as a
// leading '/' would make IsSafePath refuse the result.
std::string Joined(std::string_view folder, const std::string& name) {
    std::string out(folder);
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    if (!out.empty())
        out += '/';
    return out + name;
}
}  // namespace

Resources::Resources(fs::path root) {
    std::error_code ec;
    root_ = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec)
        root_ = root;
}

bool Resources::IsSafePath(std::string_view p) const {
    if (p.find('\0') != std::string_view::npos || p.find('\\') != std::string_view::npos)
        return false;
    if (!p.empty() && p.front() == '/')
        return false;
    const fs::path rel(p);
    // Whole components are compared: "a/../b" is refused even though it stays inside, while
    // "v1..2" passes. An empty path has no components and passes, so it names the root.
    for (const auto& part : rel) {
        if (part == ".." || part == ".")
            return false;
    }
    return true;
}

std::optional<fs::path> Resources::Confine(std::string_view resourcePath) const {
    if (!IsSafePath(resourcePath))
        return std::nullopt;
    std::error_code ec;
    // weakly_canonical follows links but accepts a tail that does not exist, so callers still have
    // to check that the file or folder is there.
    const fs::path full = fs::weakly_canonical(root_ / fs::path(resourcePath), ec);
    if (ec || !IsWithin(root_, full))
        return std::nullopt;  // a symlink out of the root
    return full;
}

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath,
                                           std::string_view extension) const {
    // The extension is added, not replaced: "Elf.v2" becomes "Elf.v2.json", while "Elf.json" stays
    // as it is.
    std::string withExt(resourcePath);
    if (!extension.empty() && !withExt.ends_with(extension))
        withExt += extension;
    auto full = Confine(withExt);
    std::error_code ec;
    if (!full || !fs::is_regular_file(*full, ec))
        return std::nullopt;
    return full;
}

bool Resources::HasJson(std::string_view resourcePath) const {
    return Resolve(resourcePath, ".json").has_value();
}

nlohmann::json Resources::LoadJson(std::string_view resourcePath) const {
    const std::string shown = std::string(resourcePath) + ".json";
    if (!IsSafePath(resourcePath))
        throw ContentError(shown, "resource path leaves the assets");
    const auto file = Resolve(resourcePath, ".json");
    if (!file)
        throw ContentError(shown, "no such record");
    std::ifstream in(*file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseJsonText(buffer.str(), shown);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension,
                                         bool recursive) const {
    std::vector<std::string> out;
    const auto dir = Confine(folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec))
        return out;
    auto add = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file() || e.path().extension() != extension)
            return;
        // Lexically: following a link would name the file by where it points, not where it is.
        const fs::path rel = e.path().lexically_relative(*dir);
        std::string name = rel.generic_string();
        // With ".png", "Rare/Blade.png" loses four characters and is listed as folder +
        // "/Rare/Blade", which Resolve accepts again with the same extension.
        name.resize(name.size() - extension.size());
        out.push_back(Joined(folder, name));
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(*dir, ec))
            add(e);
    } else {
        for (const auto& e : fs::directory_iterator(*dir, ec))
            add(e);
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Resources::ListFolders(std::string_view folder) const {
    std::vector<std::string> out;
    const auto dir = Confine(folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec))
        return out;
    for (const auto& e : fs::directory_iterator(*dir, ec)) {
        if (e.is_directory())
            out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace gh
