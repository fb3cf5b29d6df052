#pragma once

#include <filesystem>

namespace gh {

// The folder of the running program; empty when the system cannot say.
std::filesystem::path ExecutableFolder();

// The content folder a program in `exeFolder` reads when none is given. Inside its build
// folder it reads the source tree's content; anywhere else it is installed, and reads the
// folder installed beside it (`installedRelative` to its own folder), so that a package never
// reaches into the tree it was built from. Without `exeFolder`, the source tree's.
std::filesystem::path ChooseContentFolder(const std::filesystem::path& exeFolder,
                                          const std::filesystem::path& buildFolder,
                                          const std::filesystem::path& sourceContent,
                                          const std::filesystem::path& installedRelative);

// ChooseContentFolder for this program, with the folders it was built and installed with.
std::filesystem::path DefaultContentFolder();

}  // namespace gh
