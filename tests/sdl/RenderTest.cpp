/*
 * Checks the software renderer by drawing small widget trees into memory and reading the resulting
 * pixels or draw operations back. Each rendering test builds a tree, calls Layout so the frames
 * take effect, renders it, and only then looks at the renderer's surface or draw list. Two of them
 * render one tree through two renderers, one with its fast paths switched off, and demand equal
 * pixels, so the slower path serves as the reference. Pictures they need are written under the
 * system's temporary directory first and removed at the end. The last test draws nothing: it
 * checks the arithmetic between window pixels and canvas units, and the translation of a click and
 * of key names.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

// The pitch is the length of a row in bytes and may include padding, so it is divided by 4 to step
// in whole pixels. This holds only for surfaces with 32 bits per pixel, and x and y must lie
// inside the surface, as nothing checks them.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Distinct colours in a coarse sample of the picture.
size_t ColourCount(SDL_Surface* s) {
    std::set<Uint32> colours;
    // A step of 7 in both directions reads about one pixel in 49, so the count is a lower bound:
    // details thinner than the step can be missed.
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
    // Half of a 400 wide bar starting at x = 100 ends at x = 300, which is why the probes below
    // sit at 110 and 450, well to either side of that edge.
    bar->fillAmount = 0.5f;
    auto* missing = root.Add<Image>("missing", "Nowhere/Nothing");
    missing->SetFrame(600, 300, 128, 128);
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});

    Resources resources(std::filesystem::temp_directory_path());
    FontLibrary fonts;
    SoftwareRenderer renderer(&resources, fonts);
    ASSERT_TRUE(renderer.Ready()) << SDL_GetError();
    const auto file = std::filesystem::temp_directory_path() / "gh-render-test.png";
    // An empty string means success; otherwise the returned text shows up in the failed assertion.
    ASSERT_EQ(renderer.Screenshot(root, file.string()), "");

    // Reading the file back proves that a decodable PNG of the full canvas size reached the disk,
    // which the surface in memory could not show.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1920);
    EXPECT_EQ(loaded->h, 1080);
    SDL_FreeSurface(loaded);

    SDL_Surface* s = renderer.Surface();
    // This point lies outside the title, the bar and the missing picture, so it gives the bare
    // background that the other probes are compared with.
    const Uint32 background = PixelAt(s, 1500, 900);
    EXPECT_GT(ColourCount(s), 4u);                // background, bar, checker, glyph edges
    EXPECT_NE(PixelAt(s, 110, 320), background);  // the filled half of the bar
    EXPECT_EQ(PixelAt(s, 450, 320), background);  // the empty half
    // Comparing the whole set also shows that images without a picture name, such as the
    // background and the bar, are not reported as missing.
    EXPECT_EQ(renderer.Painter().MissingPictures(), std::set<std::string>{"Nowhere/Nothing"});
    EXPECT_NE(PixelAt(s, 601, 301), background);  // placeholder drawn
    std::filesystem::remove(file);
}

// Writes a w×h picture whose pixel (x, y) is pick(x, y) as 0xAARRGGBB.
template <typename Pick>
void WritePicture(const std::filesystem::path& file, int w, int h, Pick pick) {
    // In ARGB8888 a pixel read as a Uint32 is 0xAARRGGBB on any byte order, so the values from
    // pick can be stored unchanged. The function returns void because the ASSERT macros need that;
    // a failed one leaves this helper only, not the calling test.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pick(x, y);
    // Saving a PNG does not create directories, so the picture's folder has to exist first.
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// The plain copies and prepared scaled copies give the very pixels of the blended path.
TEST(SoftwareRenderer, FastPathsDrawWhatTheBlendedPathDraws) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-fast-paths";
    // With x up to 11 and y up to 8, the products reach at most 231 and 224, so neither channel
    // spills into its neighbour. A larger picture would need smaller factors.
    WritePicture(dir / "T" / "opaque.png", 12, 9, [](int x, int y) {
        return 0xff000000u | static_cast<Uint32>(x * 21) << 16 | static_cast<Uint32>(y * 28) << 8 |
               static_cast<Uint32>((x * y * 7) % 256);
    });
    // The alpha runs from clear to nearly opaque: pixel (0, 0) gets 0, while (6, 1) gets 249. The
    // blue part is OR-ed onto 0x40 and y * 20 stays at 160 or less, so it remains within its byte.
    WritePicture(dir / "T" / "translucent.png", 12, 9, [](int x, int y) {
        return static_cast<Uint32>((x * 40 + y * 9) % 256) << 24 | 0x00d0a040u |
               static_cast<Uint32>(y * 20);
    });
    struct Case {
        const char* picture;
        Rect frame;
        Color color;
        bool mirrored;
        float fill;
    };
    const Color grey{0.6f, 0.6f, 0.6f, 1.0f};
    const Color faded{1, 1, 1, 0.5f};
    // The frames are chosen against the 12×9 source: 60×45 is exactly five times its size, 50×31
    // is an uneven scale, and 1890 + 60 runs 30 columns past the canvas's right edge. Opaque
    // pictures stand at y = 10 and translucent ones at y = 100, spaced so that they do not overlap
    // each other.
    const Case cases[] = {
        {"T/opaque", {10, 10, 12, 9}, Color{}, false, 1},       // same size
        {"T/opaque", {40, 10, 12, 9}, grey, false, 1},          // tinted
        {"T/opaque", {60, 10, 12, 9}, faded, false, 1},         // translucent tint
        {"T/opaque", {80, 10, 12, 9}, Color{}, true, 1},        // mirrored
        {"T/opaque", {100, 10, 60, 45}, Color{}, false, 1},     // scaled up
        {"T/opaque", {200, 10, 7, 5}, grey, false, 1},          // scaled down, tinted
        {"T/opaque", {220, 10, 50, 31}, grey, true, 1},         // scaled, mirrored, tinted
        {"T/opaque", {300, 10, 60, 45}, Color{}, false, 0.5f},  // part of the picture
        {"T/opaque", {400.5f, 10, 60, 45}, Color{}, false, 1},  // fractional
        {"T/opaque", {1890, 10, 60, 45}, Color{}, false, 1},    // clipped at the edge
        {"T/translucent", {10, 100, 12, 9}, Color{}, false, 1},
        {"T/translucent", {40, 100, 12, 9}, Color{}, true, 1},
        {"T/translucent", {100, 100, 60, 45}, Color{}, false, 1},
        {"T/translucent", {200, 100, 50, 31}, grey, true, 1},
        {"T/translucent", {300, 100, 60, 45}, faded, false, 0.5f},
    };
    Node root("Root");
    root.SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    auto* bg = root.Add<Image>("bg");
    bg->Stretch();
    bg->color = Color::Hex("#3a2f4d");
    for (const Case& c : cases) {
        auto* image = root.Add<Image>("image", c.picture);
        image->SetFrame(c.frame.x, c.frame.y, c.frame.w, c.frame.h);
        image->color = c.color;
        image->mirrored = c.mirrored;
        image->fillAmount = c.fill;
    }
    // Translucent fills over the pictures, and one at a fractional place.
    for (const Case& c : {Case{"", {5, 5, 420, 60}, Color{0.82f, 0.16f, 0.22f, 0.8f}, false, 1},
                          Case{"", {90, 95, 300, 30}, Color{0.1f, 0.9f, 0.4f, 0.25f}, false, 1},
                          Case{"", {20.5f, 120, 100, 20}, Color{1, 1, 1, 0.5f}, false, 1}}) {
        auto* fill = root.Add<Image>("fill");
        fill->SetFrame(c.frame.x, c.frame.y, c.frame.w, c.frame.h);
        fill->color = c.color;
    }
    // Tinted and faded texts over the pictures, one cut by the canvas's top left corner.
    struct Label {
        Rect frame;
        Color color;
    };
    for (const Label& l : {Label{{10, 130, 400, 60}, Color{0.82f, 0.16f, 0.22f, 1}},
                           Label{{420, 130, 400, 60}, Color{1, 1, 1, 0.45f}},
                           Label{{830, 130, 400, 60}, Color{0.1f, 0.9f, 0.4f, 0.7f}},
                           Label{{-40, -12, 400, 60}, Color{0.5f, 0.5f, 1, 0.9f}},
                           Label{{1800, 150, 400, 60}, Color{1, 0.8f, 0.2f, 0.3f}}}) {
        auto* text = root.Add<Text>("label", "Wÿrm 1234 crit!");
        text->SetFrame(l.frame.x, l.frame.y, l.frame.w, l.frame.h);
        text->color = l.color;
        text->fontSize = 44;
    }
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});

    Resources resources(dir);
    FontLibrary fonts;
    SoftwareRenderer fast(&resources, fonts);
    SoftwareRenderer blended(&resources, fonts);
    ASSERT_TRUE(fast.Ready() && blended.Ready()) << SDL_GetError();
    // This must come before the first Render, or the reference renderer could already have
    // prepared scaled copies, and its count below would not be zero.
    blended.Painter().SetFastPaths(false);
    for (int frame = 0; frame < 3; ++frame) {  // prepared copies appear on the second frame
        fast.Render(root);
        blended.Render(root);
        SDL_Surface* a = fast.Surface();
        SDL_Surface* b = blended.Surface();
        // The pictures and fills end by row 145, so the first 200 rows hold them all without
        // comparing the plain background beneath.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 1920; ++x)
                ASSERT_EQ(PixelAt(a, x, y), PixelAt(b, x, y))
                    << "at " << x << "," << y << " frame " << frame;
    }
    // Without these counts the test would also pass if both renderers took the same path. They
    // prove that the fast one did use prepared copies and the other one did not.
    EXPECT_GT(fast.Painter().CachedScaledCount(), 0u);
    EXPECT_EQ(blended.Painter().CachedScaledCount(), 0u);
    std::filesystem::remove_all(dir);
}

// Every channel value under fills of several colours and alphas blends as the renderer blends.
TEST(SoftwareRenderer, TranslucentFillsBlendEveryValueAsTheRendererDoes) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-fast-fills";
    // Red rises while green falls, and since 7 is odd, x * 7 modulo 256 takes each value exactly
    // once. One row of 256 pixels therefore holds every value in all three channels.
    WritePicture(dir / "T" / "ramp.png", 256, 1, [](int x, int) {
        return 0xff000000u | static_cast<Uint32>(x) << 16 | static_cast<Uint32>(255 - x) << 8 |
               static_cast<Uint32>((x * 7) % 256);
    });
    // The first and last alphas, 1 and 254 out of 255, are the translucent values next to fully
    // clear and fully opaque, where rounding mistakes show most easily.
    const Color fills[] = {{1, 1, 1, 1 / 255.0f},
                           {0.82f, 0.16f, 0.22f, 0.25f},
                           {0, 0, 0, 0.5f},
                           {0.1f, 0.9f, 0.4f, 0.8f},
                           {1, 1, 1, 254 / 255.0f}};
    Node root("Root");
    root.SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    // Each colour gets a row of its own, with the ramp added before the fill that covers it. After
    // the loop y equals the number of fills and serves as the row count for the comparison.
    int y = 0;
    for (const Color& c : fills) {
        root.Add<Image>("ramp", "T/ramp")->SetFrame(0, static_cast<float>(y), 256, 1);
        auto* fill = root.Add<Image>("fill");
        fill->SetFrame(0, static_cast<float>(y), 256, 1);
        fill->color = c;
        ++y;
    }
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});
    Resources resources(dir);
    FontLibrary fonts;
    SoftwareRenderer fast(&resources, fonts);
    SoftwareRenderer blended(&resources, fonts);
    ASSERT_TRUE(fast.Ready() && blended.Ready()) << SDL_GetError();
    blended.Painter().SetFastPaths(false);
    fast.Render(root);
    blended.Render(root);
    for (int row = 0; row < y; ++row)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(PixelAt(fast.Surface(), x, row), PixelAt(blended.Surface(), x, row))
                << "at " << x << "," << row;
    std::filesystem::remove_all(dir);
}

// The widths of the texts drawn (whole-pixel copies) when the tree is rendered at that text size.
std::vector<int> TextWidths(const Node& root, FontLibrary& fonts, float textScale) {
    // A fresh renderer for each call keeps one text size from affecting the next measurement. It
    // gets no resources, so the tree should hold texts only.
    SoftwareRenderer renderer(nullptr, fonts);
    renderer.Painter().SetTextScale(textScale);
    // Rendering fills the draw list, so the operations can be read only after it. The widths come
    // out in drawing order, which the caller relies on to tell its texts apart.
    renderer.Render(root);
    std::vector<int> out;
    for (const DrawOp& op : renderer.Painter().List().Ops()) {
        if (op.kind == DrawOp::Kind::Exact)
            out.push_back(op.target.w);
    }
    return out;
}

// The player's text size grows a text where its box has room, and steps back down where the
// larger text would overrun the box, never below the laid-out size.
TEST(SoftwareRenderer, TextSizeGrowsTextsThatStillFitTheirBox) {
    Node root;
    auto* roomy = root.Add<Text>("roomy", "Battle speed");
    roomy->SetFrame(0, 0, 900, 100);
    auto* tight = root.Add<Text>("tight", "Battle speed");
    tight->SetFrame(0, 200, 900, 100);
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});
    FontLibrary fonts;
    const std::vector<int> base = TextWidths(root, fonts, 1.0f);
    ASSERT_EQ(base.size(), 2u);
    // The tight box is exactly as wide as the text at its laid-out size.
    tight->SetFrame(0, 200, static_cast<float>(base[1]), 100);
    // The frame has changed since the first layout, so the tree is laid out again before it is
    // measured.
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});
    const std::vector<int> grown = TextWidths(root, fonts, 1.3f);
    ASSERT_EQ(grown.size(), 2u);
    // The bound is 125 % rather than 130 %, because glyph widths are rounded to whole pixels: a
    // base of 200 must exceed 250, where exact scaling would give 260.
    EXPECT_GT(grown[0], base[0] * 5 / 4);  // room: drawn at about 130 %
    EXPECT_EQ(grown[1], base[1]);          // no room: back to the laid-out size
}

TEST(CanvasMapping, LetterboxesAndMapsPointersBack) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The smaller of the two ratios wins and the spare room is split evenly. For 1280×1024 that is
    // 1280 / 1920 = 2/3, giving a picture 720 high and (1024 - 720) / 2 = 152 above it; for
    // 2560×1080 the scale stays 1 and (2560 - 1920) / 2 = 320 is left on each side.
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
    // The bar above the picture is 152 pixels high, so this row maps to (152 - 152) / (2/3) = 0 on
    // the canvas.
    e.button.y = 152;
    Vec2 last{};
    const auto event = TranslateEvent(e, CanvasMapping::Fit(1280, 1024), 1.0f, last);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->kind, InputEvent::Kind::PointerDown);
    EXPECT_NEAR(event->position.y, 0, 0.01);
    EXPECT_EQ(KeyName(SDLK_q), "Q");
    // The keypad's Enter shares its name with the main Return key, so code that compares names
    // treats both alike.
    EXPECT_EQ(KeyName(SDLK_KP_ENTER), "Return");
}

}  // namespace
}  // namespace gh
