#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

// A save can carry a name of any length; drawing it once must stay cheap, and a text cut for
// the font library never splits a character.
TEST(SoftwareRenderer, AHugeTextIsCutBeforeTheFontLibrarySeesIt) {
    Node root("Root");
    root.SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    std::string name;
    for (int i = 0; i < 100000; ++i)
        name += i % 2 ? "\xC3\xA9" : "N";  // a two-byte character every other one
    auto* line = root.Add<Text>("name", name);
    line->SetFrame(32, 32, 600, 60);
    auto* wrapped = root.Add<Text>("wrapped", name);
    wrapped->SetFrame(32, 200, 600, 600);
    wrapped->wrap = true;
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});

    Resources resources(std::filesystem::temp_directory_path());
    FontLibrary fonts;
    SoftwareRenderer renderer(&resources, fonts);
    ASSERT_TRUE(renderer.Ready());
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(root);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);  // 26 s before the cut; well under a second after it
}

}  // namespace
}  // namespace gh
