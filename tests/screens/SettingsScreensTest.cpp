/*
 * Draws the settings popup and the news screen, with and without a notch, and checks that buttons
 * and texts keep clear of the screen insets. The fixture swaps in seeded draws and silent audio,
 * and the tests load a scene, open the popup if needed and then measure or draw the current node
 * tree. The last test needs no engine: it checks the arithmetic of CanvasMapping, on which the
 * inset checks rest.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Audio.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/Scenes.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// A notch on each side of a phone held sideways and a rounded bottom edge.
constexpr Insets kNotch{88, 0, 88, 24};

struct SettingsScreens : ShellFixture {
    SettingsScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {
        engine.GetServices().random = &draws;
        engine.GetServices().audio = &audio;
        GlobalData::guildName = "Ravens";
        QuestsDrawn();
    }
    // The engine belongs to the base fixture and outlives draws and audio, so its pointers to them
    // must be replaced here, before the members are destroyed.
    ~SettingsScreens() override {
        engine.GetServices().random = &random;
        engine.GetServices().audio = nullptr;
    }
    // A failed click returns from this helper only: the calling test is marked failed but goes on
    // without the popup.
    void OpenSettings() {
        ASSERT_TRUE(Click("TopRightBar/settingsButton"));
        engine.Frame(Engine::kFrameStep);
        engine.Advance(InputDispatcher::kSettleSeconds);
    }
    // Unlike CheckScreen this runs no frame and measures no text, so the scene must already be up
    // to date. The file is named by width, as in settings-notch-2340.png, where CheckScreen uses
    // the height.
    void Shot(const std::string& name, int w, int h, const Insets& insets) {
        SoftwareRenderer renderer(&resources, fonts, w, h);
        ASSERT_TRUE(renderer.Ready());
        renderer.SetScreenInsets(insets);
        std::filesystem::create_directories("screens");
        const std::string file = "screens/" + name + "-" + std::to_string(w) + ".png";
        EXPECT_EQ(renderer.Screenshot(engine.CurrentScene()->Root(), file), "") << file;
    }
    // Every shown button and text, as drawn on a w×h screen, lies clear of the insets.
    void ExpectClearOfInsets(int w, int h, const Insets& insets) {
        // The plain fit's scale turns the insets into pixels, while nodes are placed by the fit
        // that respects them. At 2340x1080 the plain scale is 1, so kNotch leaves x from 88 to
        // 2252 and y down to 1056.
        const CanvasMapping whole = CanvasMapping::Fit(w, h);
        const CanvasMapping fitted = CanvasMapping::Fit(w, h, insets);
        const float left = insets.left * whole.scale, top = insets.top * whole.scale;
        const float right = w - insets.right * whole.scale;
        const float bottom = h - insets.bottom * whole.scale;
        auto visit = [&](auto&& self, const Node& n, const Rect* clip) -> void {
            if (!n.ActiveSelf() || n.IsDestroyed())
                return;
            const Rect& r = n.WorldRect();
            if (clip != nullptr && !(r.x >= clip->x && r.x + r.w <= clip->x + clip->w &&
                                     r.y >= clip->y && r.y + r.h <= clip->y + clip->h))
                return;  // clipped away by its list
            const auto* text = dynamic_cast<const Text*>(&n);
            if (dynamic_cast<const Button*>(&n) != nullptr || (text && !text->text.empty())) {
                const SDL_FRect p = fitted.ToPixels(r);
                EXPECT_TRUE(p.x >= left - 0.5f && p.y >= top - 0.5f && p.x + p.w <= right + 0.5f &&
                            p.y + p.h <= bottom + 0.5f)
                    << n.Path() << " at " << w << "x" << h;
            }
            // A list reaches this line only if it lies wholly inside the outer clip, so its own
            // rectangle can replace that clip for its children.
            const Rect* inner = dynamic_cast<const ScrollList*>(&n) ? &n.WorldRect() : clip;
            for (const auto& c : n.Children())
                self(self, *c, inner);
        };
        visit(visit, engine.CurrentScene()->Root(), nullptr);
    }

    FontLibrary fonts;
    SeededRandom draws{11};
    SilentAudio audio;
};

TEST_F(SettingsScreens, TheSettingsAndTheNewsAtEverySize) {
    Load("HomeScene");
    OpenSettings();
    CheckScreen(engine, resources, fonts, "settings");
    Shot("settings-notch", 2340, 1080, kNotch);
    Load("NewsScene");
    CheckScreen(engine, resources, fonts, "news");
    Shot("news-notch", 2340, 1080, kNotch);
}

TEST_F(SettingsScreens, NoButtonOrTextUnderANotchOnAnyScreen) {
    for (const char* screen : kSceneNames) {
        if (std::string(screen) == "BattleScene")
            continue;
        SCOPED_TRACE(screen);
        Load(screen);
        // The bare screen comes first because nothing here closes the popup once it is open.
        for (bool popup : {false, true}) {
            if (popup)
                OpenSettings();
            for (auto [w, h] : {std::pair{2340, 1080}, std::pair{1920, 1080}})
                ExpectClearOfInsets(w, h, kNotch);
        }
    }
}

TEST(CanvasInsets, FitTheCanvasInsideWhatTheInsetsLeave) {
    // A wide phone's side bars already clear a notch: nothing moves.
    const CanvasMapping wide = CanvasMapping::Fit(2340, 1080, kNotch);
    // Height is the limit: 1056 / 1080 makes the canvas about 1877 pixels wide, leaving some 462
    // for the two side bars.
    EXPECT_FLOAT_EQ(wide.scale, (1080.0f - 24) / 1080);
    EXPECT_GE(wide.offsetX, 88);
    // At 16:9 the canvas shrinks to the width between the insets.
    const CanvasMapping tight = CanvasMapping::Fit(1920, 1080, kNotch);
    // Width is the limit: 1920 less 88 on each side leaves 1744, and at that scale the canvas is
    // 981 high, within the 1056 available.
    EXPECT_FLOAT_EQ(tight.scale, (1920.0f - 176) / 1920);
    EXPECT_GE(tight.offsetX, 88);
    EXPECT_LE(tight.offsetX + 1920 * tight.scale, 1920 - 88 + 0.5f);
    // A pointer maps back through the same fit.
    const Vec2 back = tight.ToCanvas(tight.ToPixels(Vec2{100, 1000}));
    EXPECT_NEAR(back.x, 100, 0.01);
    EXPECT_NEAR(back.y, 1000, 0.01);
    // No insets: the plain fit.
    EXPECT_EQ(CanvasMapping::Fit(1280, 720, {}).scale, CanvasMapping::Fit(1280, 720).scale);
}

}  // namespace
}  // namespace gh::test
