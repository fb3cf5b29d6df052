#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

// The lit pixels of one box of the picture, and how colourful the most colourful one is.
struct Glyphs {
    std::vector<bool> lit;
    int lightCount = 0;
    int colour = 0;  // largest channel spread of a lit pixel
};

Glyphs Read(SDL_Surface* s, const SDL_Rect& box) {
    Glyphs g;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = box.x; x < box.x + box.w; ++x) {
            Uint8 r = 0, gr = 0, b = 0;
            SDL_GetRGB(row[x], s->format, &r, &gr, &b);
            const bool on = std::max({r, gr, b}) > 96;
            g.lit.push_back(on);
            if (on) {
                ++g.lightCount;
                g.colour = std::max(g.colour, std::max({r, gr, b}) - std::min({r, gr, b}));
            }
        }
    }
    return g;
}

// Share of pixels where two boxes differ.
double Difference(const Glyphs& a, const Glyphs& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.lit.size() && i < b.lit.size(); ++i)
        differ += a.lit[i] != b.lit[i] ? 1 : 0;
    return static_cast<double>(differ) / static_cast<double>(a.lit.size());
}

// Glyphs DejaVu lacks come from the Noto fonts: a Chinese name and an emoji are drawn as
// themselves, not as the empty box a font draws for a glyph it does not have.
TEST(FallbackFonts, CjkAndEmojiAreDrawnNotBoxes) {
    FontLibrary fonts;
    ASSERT_FALSE(fonts.FallbackFiles(FontFace::Sans).empty())
        << "no Noto fonts found: scripts/setup installs them";
    Node root("Root");
    root.Stretch();
    const char* shown[] = {"\U0010FFFD", "\u9F8D", "\u738B", "\U0001F409"};  // none, 龍, 王, 🐉
    for (int i = 0; i < 4; ++i) {
        auto* t = root.Add<Text>("t", shown[i]);
        t->SetFrame(100.0f + 300.0f * static_cast<float>(i), 100, 200, 200);
        t->fontSize = 120;
        t->align = TextAlign::Center;
        t->color = Color::Hex("#ffffff");
    }
    root.Layout({0, 0, kCanvasWidth, kCanvasHeight});
    SoftwareRenderer renderer(nullptr, fonts);
    ASSERT_TRUE(renderer.Ready());
    renderer.Render(root);
    ASSERT_EQ(renderer.SavePng("fallback-glyphs.png"), "");
    std::vector<Glyphs> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.push_back(Read(renderer.Surface(), {100 + 300 * i, 100, 200, 200}));
    const Glyphs& missing = boxes[0];
    ASSERT_GT(missing.lightCount, 0) << "the missing glyph draws its box";
    for (int i = 1; i < 4; ++i) {
        EXPECT_GT(boxes[static_cast<size_t>(i)].lightCount, 200) << shown[i];
        EXPECT_GT(Difference(boxes[static_cast<size_t>(i)], missing), 0.05) << shown[i];
    }
    EXPECT_GT(Difference(boxes[1], boxes[2]), 0.05) << "two characters, two pictures";
    EXPECT_GT(boxes[3].colour, 80) << "the emoji keeps its colours";
}

// A name mixing scripts keeps every part: the width is that of its parts side by side.
TEST(FallbackFonts, MixedScriptsMeasureAsTheirParts) {
    FontLibrary fonts;
    int latin = 0, cjk = 0, both = 0, h = 0;
    ASSERT_TRUE(fonts.MeasureLine(FontFace::Sans, 40, "Ravens", latin, h));
    ASSERT_TRUE(fonts.MeasureLine(FontFace::Sans, 40, "\u9F8D\u738B", cjk, h));
    ASSERT_TRUE(fonts.MeasureLine(FontFace::Sans, 40, "Ravens\u9F8D\u738B", both, h));
    EXPECT_GT(cjk, 40);
    EXPECT_EQ(both, latin + cjk);
}

// A piece that draws nothing (an emoji tag letter outside a flag has no width) leaves every
// later piece where it would stand without it, on the line's one baseline.
TEST(FallbackFonts, APieceThatDrawsNothingLeavesTheRestInPlace) {
    FontLibrary fonts;
    ASSERT_FALSE(fonts.FallbackFiles(FontFace::Sans).empty())
        << "no Noto fonts found: scripts/setup installs them";
    SDL_Surface* without = fonts.RenderLine(FontFace::Sans, 40, "Ravens\u9F8D");
    SDL_Surface* with = fonts.RenderLine(FontFace::Sans, 40, "Ravens\U000E0067\u9F8D");
    ASSERT_NE(without, nullptr);
    ASSERT_NE(with, nullptr);
    ASSERT_EQ(with->w, without->w);
    ASSERT_EQ(with->h, without->h);
    int differ = 0;
    for (int y = 0; y < with->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(with->pixels) +
                                                        y * with->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(without->pixels) +
                                                        y * without->pitch);
        for (int x = 0; x < with->w; ++x)
            differ += a[x] != b[x] ? 1 : 0;
    }
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(with);
    SDL_FreeSurface(without);
}

}  // namespace
}  // namespace gh
