#include "platform/ContentFolder.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

TEST(ContentFolder, BuildFolderReadsTheSourceTreeAndAnInstallReadsItsOwn) {
    struct Case {
        const char* exe;
        const char* expected;
    };
    const Case cases[] = {
        {"/src/game/build/release", "/src/game/assets"},
        {"/src/game/build/release/tests", "/src/game/assets"},
        {"/src/game/build", "/src/game/assets"},
        // A prefix next to the build folder, or one whose name merely begins like it.
        {"/src/game/build-install/bin", "/src/game/build-install/share/grimhollow"},
        {"/usr/bin", "/usr/share/grimhollow"},
        {"/opt/grimhollow/bin", "/opt/grimhollow/share/grimhollow"},
        // The system could not say where the program is.
        {"", "/src/game/assets"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseContentFolder(c.exe, "/src/game/build", "/src/game/assets",
                                      "../share/grimhollow"),
                  std::filesystem::path(c.expected))
            << c.exe;
    }
    // Built without knowing its build folder: every place is an install.
    EXPECT_EQ(ChooseContentFolder("/src/game/build", "", "/src/game/assets", "../share/grimhollow"),
              std::filesystem::path("/src/game/share/grimhollow"));
}

TEST(ContentFolder, TheRunningTestKnowsItsFolder) {
    EXPECT_TRUE(ExecutableFolder().is_absolute());
    // The tests run inside the build folder, so they read the source tree's content.
    EXPECT_EQ(DefaultContentFolder(), std::filesystem::path(GRIMHOLLOW_ASSETS));
}

}  // namespace
}  // namespace gh
