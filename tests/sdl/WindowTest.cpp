#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "platform/sdl/SdlWindow.h"

namespace gh {
namespace {

void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Under the dummy video driver the window is real to SDL but shows nowhere.
TEST(SdlWindow, ClicksInAScaledWindowReachTheCanvasButton) {
    Engine engine{Services{}};
    int clicks = 0;
    engine.RegisterScene("A", [&](Scene& s) {
        auto* b = s.Root().Add<Button>("middle");
        b->SetFrame(900, 500, 120, 80);  // the canvas centre
        b->AddListener([&] { ++clicks; });
    });
    engine.LoadScene("A");
    FontLibrary fonts;
    SdlWindow window(engine, nullptr, fonts);
    ASSERT_EQ(window.Open("test", 1280, 720), "");
    Push(SDL_MOUSEBUTTONDOWN, 640, 360);
    Push(SDL_MOUSEBUTTONUP, 640, 360);
    Push(SDL_MOUSEBUTTONDOWN, 100, 100);  // canvas (150, 150): nothing there
    Push(SDL_MOUSEBUTTONUP, 100, 100);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.Run(nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.FrameCount(), 1);
    // No GPU here: the frame was drawn in memory and copied into the window.
    EXPECT_FALSE(window.Accelerated());
    SDL_Surface* shown = SDL_GetWindowSurface(window.Handle());
    ASSERT_NE(shown, nullptr);
    const Uint32 centre = static_cast<Uint32*>(shown->pixels)[360 * (shown->pitch / 4) + 640];
    EXPECT_NE(centre & 0xffffffu, 0u);
}

}  // namespace
}  // namespace gh
