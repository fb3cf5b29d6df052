/*
 * Picks the content folder by finding where the running executable lies and comparing that, by
 * path text alone, with the build folder. An unknown executable location falls back to the source
 * content.
 */
#include "platform/ContentFolder.h"

#include <algorithm>
#include <system_error>

// CMake sets these for this file alone; the fallbacks serve a build without it.
#ifndef GRIMHOLLOW_BUILD_DIR
#define GRIMHOLLOW_BUILD_DIR ""
#endif
#ifndef GRIMHOLLOW_SOURCE_ASSETS
#define GRIMHOLLOW_SOURCE_ASSETS "assets"
#endif
#ifndef GRIMHOLLOW_INSTALLED_ASSETS
#define GRIMHOLLOW_INSTALLED_ASSETS "../share/grimhollow"
#endif

namespace gh {

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& path, const fs::path& folder) {
    if (folder.empty())
        return false;
    const fs::path p = path.lexically_normal();
    const fs::path f = (folder / "").lexically_normal();
    // `f` ends in an empty element (the trailing separator); compare the named ones.
    auto fEnd = f.end();
    if (fEnd != f.begin() && std::prev(fEnd)->empty())
        --fEnd;
    // Whole path elements are compared, so /a/build2 is not inside /a/build, while /a/build itself
    // counts as inside.
    return std::mismatch(f.begin(), fEnd, p.begin(), p.end()).first == fEnd;
}

}  // namespace

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path ChooseContentFolder(const fs::path& exeFolder, const fs::path& buildFolder,
                             const fs::path& sourceContent, const fs::path& installedRelative) {
    if (exeFolder.empty() || Inside(exeFolder, buildFolder))
        return sourceContent;
    // From /usr/bin, ../share/grimhollow gives /usr/share/grimhollow.
    return (exeFolder / installedRelative).lexically_normal();
}

fs::path DefaultContentFolder() {
    std::error_code ec;
    fs::path build = GRIMHOLLOW_BUILD_DIR;
    // The system reports the executable's path with symlinks resolved, so the build folder must be
    // resolved too or the two would not match. If that fails, the path is empty and the program
    // counts as installed.
    if (!build.empty())
        build = fs::weakly_canonical(build, ec);
    return ChooseContentFolder(ExecutableFolder(), build, GRIMHOLLOW_SOURCE_ASSETS,
                               GRIMHOLLOW_INSTALLED_ASSETS);
}

}  // namespace gh
