#include "platform/sdl/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace gh {
namespace {

// Every alpha, over pixels that hold every channel value in every channel, through runs whose
// lengths leave every possible tail after the vector-wide part.
TEST(PixelBlend, VectorPathMatchesThePlainPathOnEveryAlpha) {
    std::vector<uint32_t> under;
    for (uint32_t v = 0; v < 256; ++v) {
        under.push_back(v << 24 | (255 - v) << 16 | ((v * 7) % 256) << 8 | ((v * 13 + 5) % 256));
        under.push_back(((v * 29) % 256) << 24 | v << 16 | (255 - v) << 8 | v);
    }
    const uint8_t colours[][3] = {{0, 0, 0}, {255, 255, 255}, {210, 42, 56}, {1, 254, 128}};
    for (int a = 0; a < 256; ++a) {
        for (const auto& c : colours) {
            const FillBlend blend = FillBlend::Of(c[0], c[1], c[2], static_cast<uint8_t>(a));
            for (int length : {static_cast<int>(under.size()), 1, 2, 3, 5, 6, 7}) {
                std::vector<uint32_t> fast(under.begin(), under.begin() + length);
                std::vector<uint32_t> plain = fast;
                BlendSpan(fast.data(), length, blend);
                BlendSpanScalar(plain.data(), length, blend);
                ASSERT_EQ(fast, plain)
                    << "alpha " << a << " length " << length << " via " << BlendSpanPath();
            }
        }
    }
}

// The plain path is the renderer's integer formula, channel by channel.
TEST(PixelBlend, PlainPathIsTheIntegerBlendFormula) {
    for (uint32_t a = 0; a < 256; ++a) {
        const uint32_t c = (a * 91 + 17) % 256;
        const FillBlend blend = FillBlend::Of(static_cast<uint8_t>(c), static_cast<uint8_t>(c),
                                              static_cast<uint8_t>(c), static_cast<uint8_t>(a));
        for (uint32_t d = 0; d < 256; ++d) {
            uint32_t pixel = d * 0x01010101u;
            BlendSpanScalar(&pixel, 1, blend);
            const uint32_t colour = d * (255 - a) / 255 + c * a / 255;
            const uint32_t alpha = d * (255 - a) / 255 + a;
            ASSERT_EQ(pixel, alpha << 24 | colour << 16 | colour << 8 | colour)
                << "alpha " << a << " under " << d;
        }
    }
}

// Every source alpha under every fade and several tints, over varied pixels: the blends the
// painter does itself, plain and vector, give SDL's own blit.
TEST(PixelBlend, TintedBlendIsTheBlittersOnEveryAlphaAndFade) {
    constexpr int kW = 256, kH = 16;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source != nullptr && target != nullptr) << SDL_GetError();
    auto* from = static_cast<uint32_t*>(source->pixels);
    // Every alpha on even rows; odd rows clear in runs, as between glyphs.
    for (uint32_t y = 0; y < kH; ++y)
        for (uint32_t x = 0; x < kW; ++x)
            from[y * kW + x] = (y % 2 == 1 && x % 12 < 6 ? 0 : x) << 24 |
                               ((x * 7 + y * 53) % 256) << 16 | ((x * 31 + y * 17) % 256) << 8 |
                               ((255 - x + y * 91) % 256);
    const uint8_t tints[][3] = {{255, 255, 255}, {210, 42, 56}, {0, 0, 0}, {1, 254, 128}};
    std::vector<uint32_t> under(kW * kH), plain, fast;
    constexpr int kRuns[] = {64, 1, 2, 3, 5, 6, 7};
    for (uint32_t i = 0; i < under.size(); ++i)
        under[i] = ((i * 37) % 256) << 24 | ((i * 11) % 256) << 16 | ((i * 5 + 3) % 256) << 8 |
                   ((i * 101) % 256);
    for (const auto& t : tints) {
        for (int fade = 0; fade < 256; ++fade) {
            const TintBlend tint{t[0], t[1], t[2], static_cast<uint32_t>(fade)};
            if (!tint.Tinted() && fade == 255)
                continue;  // SDL's plain blend, which the painter leaves to it
            std::copy(under.begin(), under.end(), static_cast<uint32_t*>(target->pixels));
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(source, t[0], t[1], t[2]);
            SDL_SetSurfaceAlphaMod(source, static_cast<uint8_t>(fade));
            ASSERT_EQ(SDL_BlitSurface(source, nullptr, target, nullptr), 0) << SDL_GetError();
            // The plain path whole; the vector path in runs that leave every possible tail.
            plain = under;
            BlendTintedSpanScalar(plain.data(), from, kW * kH, tint);
            fast = under;
            for (int i = 0; i < kW * kH;) {
                const int n = std::min(kW * kH - i, kRuns[(i / 7) % 7]);
                BlendTintedSpan(fast.data() + i, from + i, n, tint);
                i += n;
            }
            const auto* sdl = static_cast<const uint32_t*>(target->pixels);
            for (size_t i = 0; i < plain.size(); ++i) {
                ASSERT_EQ(plain[i], sdl[i]) << "pixel " << i << " tint " << int{t[0]} << ","
                                            << int{t[1]} << "," << int{t[2]} << " fade " << fade;
                ASSERT_EQ(fast[i], sdl[i])
                    << "pixel " << i << " via " << BlendSpanPath() << " fade " << fade;
            }
        }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
    // The painter's own check comes to the same, so that it blends tinted copies itself.
    EXPECT_TRUE(TintedBlendMatchesBlitter());
}

}  // namespace
}  // namespace gh
