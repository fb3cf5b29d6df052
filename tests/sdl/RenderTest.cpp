#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Distinct colours in a coarse sample of the picture.
size_t ColourCount(SDL_Surface* s) {
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            colours.insert(PixelAt(s, x, y));
    return colours.size();
}

TEST(SoftwareRenderer, ScreenshotShowsTheTreeAndAMissingPicture) {
    Node root("Root");
    root.SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    auto* bg = root.Add<Image>("bg");
    bg->Stretch();
    bg->color = Color::Hex("#17151d");
    auto* title = root.Add<Text>("title", "Grimhollow");
    title->SetFrame(32, 32, 800, 96);
    title->fontSize = 64;
    auto* bar = root.Add<Image>("bar");
    bar->SetFrame(100, 300, 400, 40);
    bar->color = Color::Rgb(210, 42, 56);
    bar->fillAmount = 0.5f;
    auto* missing = root.Add<Image>("missing", "Nowhere/Nothing");
    missing->SetFrame(600, 300, 128, 128);
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});

    Resources resources(std::filesystem::temp_directory_path());
    FontLibrary fonts;
    SoftwareRenderer renderer(&resources, fonts);
    ASSERT_TRUE(renderer.Ready()) << SDL_GetError();
    const auto file = std::filesystem::temp_directory_path() / "gh-render-test.png";
    ASSERT_EQ(renderer.Screenshot(root, file.string()), "");

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1920);
    EXPECT_EQ(loaded->h, 1080);
    SDL_FreeSurface(loaded);

    SDL_Surface* s = renderer.Surface();
    const Uint32 background = PixelAt(s, 1500, 900);
    EXPECT_GT(ColourCount(s), 4u);                // background, bar, checker, glyph edges
    EXPECT_NE(PixelAt(s, 110, 320), background);  // the filled half of the bar
    EXPECT_EQ(PixelAt(s, 450, 320), background);  // the empty half
    EXPECT_EQ(renderer.Painter().MissingPictures(), std::set<std::string>{"Nowhere/Nothing"});
    EXPECT_NE(PixelAt(s, 601, 301), background);  // placeholder drawn
    std::filesystem::remove(file);
}

TEST(CanvasMapping, LetterboxesAndMapsPointersBack) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    for (const Case c : {Case{1920, 1080, 1.0f, 0, 0}, Case{1280, 720, 2.0f / 3.0f, 0, 0},
                         Case{1280, 1024, 2.0f / 3.0f, 0, 152}, Case{2560, 1080, 1.0f, 320, 0}}) {
        const auto m = CanvasMapping::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(m.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(m.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(m.offsetY, c.offsetY);
        const Vec2 back = m.ToCanvas(m.ToPixels(Vec2{960, 540}));
        EXPECT_NEAR(back.x, 960, 0.01);
        EXPECT_NEAR(back.y, 540, 0.01);
    }
    // A click in a letterboxed 1280×1024 window at the canvas's top left corner.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 0;
    e.button.y = 152;
    Vec2 last{};
    const auto event = TranslateEvent(e, CanvasMapping::Fit(1280, 1024), 1.0f, last);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, InputEvent::Kind::PointerDown);
    EXPECT_NEAR(event->position.y, 0, 0.01);
    EXPECT_EQ(KeyName(SDLK_q), "Q");
    EXPECT_EQ(KeyName(SDLK_KP_ENTER), "Return");
}

}  // namespace
}  // namespace gh
