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

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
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
    engine.Advance(InputDispatcher::kSettleSeconds);
    const int64_t framesBefore = engine.FrameCount();
    FontLibrary fonts;
    SdlWindow window(engine, nullptr, fonts);
    ASSERT_EQ(window.Open("test", 1280, 720), "");
    Push(SDL_MOUSEBUTTONDOWN, 640, 360);
    Push(SDL_MOUSEBUTTONUP, 640, 360);
    Push(SDL_MOUSEBUTTONDOWN, 100, 100);  // canvas (150, 150): nothing there
    Push(SDL_MOUSEBUTTONUP, 100, 100);
    PushQuit();
    window.Run(nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.FrameCount(), framesBefore + 1);
    // No GPU here: the frame was drawn in memory and copied into the window.
    EXPECT_FALSE(window.Accelerated());
    SDL_Surface* shown = SDL_GetWindowSurface(window.Handle());
    ASSERT_NE(shown, nullptr);
    const Uint32 centre = static_cast<Uint32*>(shown->pixels)[360 * (shown->pitch / 4) + 640];
    EXPECT_NE(centre & 0xffffffu, 0u);
}

// Fingers press, drag and release as the mouse does; a second finger and the mouse events SDL
// makes up from a touch do nothing more.
TEST(SdlWindow, FingersTapAndDragAsTheMouseDoes) {
    Engine engine{Services{}};
    int clicks = 0;
    ScrollList* list = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        auto* b = s.Root().Add<Button>("middle");
        b->SetFrame(900, 500, 120, 80);  // the canvas centre
        b->AddListener([&] { ++clicks; });
        list = s.Root().Add<ScrollList>("list");
        list->SetFrame(0, 0, 400, 300);
        for (int i = 0; i < 10; ++i)
            list->Content()->Add<Image>("row")->SetSize({400, 100});
    });
    engine.LoadScene("A");
    engine.Advance(InputDispatcher::kSettleSeconds);
    FontLibrary fonts;
    SdlWindow window(engine, nullptr, fonts);
    ASSERT_EQ(window.Open("test", 1280, 720), "");
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);  // a second thumb: ignored
    PushFinger(SDL_FINGERUP, 2, 0.1f, 0.1f);
    SDL_Event made{};  // what SDL makes of the touch for mouse-only code
    made.type = SDL_MOUSEBUTTONDOWN;
    made.button.which = SDL_TOUCH_MOUSEID;
    made.button.button = SDL_BUTTON_LEFT;
    made.button.x = 640;
    made.button.y = 360;
    SDL_PushEvent(&made);
    made.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&made);
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    // Up a list by 160 canvas units.
    PushFinger(SDL_FINGERDOWN, 3, 100.0f / 1280, 250.0f / 720 * 2 / 3);
    PushFinger(SDL_FINGERMOTION, 3, 100.0f / 1280, 170.0f / 720 * 2 / 3);
    PushFinger(SDL_FINGERMOTION, 3, 100.0f / 1280, 90.0f / 720 * 2 / 3);
    PushFinger(SDL_FINGERUP, 3, 100.0f / 1280, 90.0f / 720 * 2 / 3);
    PushQuit();
    window.Run(nullptr);
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->Offset(), 160.0f, 1.0f);
}

TEST(SdlInput, FingerEventsBecomePointerEventsOnTheCanvas) {
    const CanvasMapping mapping = CanvasMapping::Fit(1280, 1024);  // letterboxed
    PointerTrack track;
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    auto down = TranslateEvent(e, mapping, 1.0f, {1280, 1024}, track);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_NEAR(down->position.x, 960, 0.01);
    EXPECT_NEAR(down->position.y, 540, 0.01);
    e.tfinger.fingerId = 8;  // another finger while the first is down
    EXPECT_FALSE(TranslateEvent(e, mapping, 1.0f, {1280, 1024}, track).has_value());
    e.type = SDL_FINGERUP;
    EXPECT_FALSE(TranslateEvent(e, mapping, 1.0f, {1280, 1024}, track).has_value());
    e.tfinger.fingerId = 7;
    auto up = TranslateEvent(e, mapping, 1.0f, {1280, 1024}, track);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->kind, InputEvent::Kind::PointerUp);
    // Lifted: the next finger down drives the pointer.
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 8;
    EXPECT_TRUE(TranslateEvent(e, mapping, 1.0f, {1280, 1024}, track).has_value());
}

// A screen where nothing moves is drawn once and then waits: a few frames in a third of a
// second, where a loop at the display's pace would run twenty.
TEST(SdlWindow, AStillScreenSleepsUntilSomethingHappens) {
    Engine engine{Services{}};
    engine.RegisterScene("A",
                         [](Scene& s) { s.Root().Add<Button>("still")->SetFrame(0, 0, 99, 99); });
    engine.LoadScene("A");
    FontLibrary fonts;
    SdlWindow window(engine, nullptr, fonts);
    ASSERT_EQ(window.Open("test", 640, 360), "");
    const SDL_TimerID timer = SDL_AddTimer(
        330,
        [](Uint32, void*) -> Uint32 {
            PushQuit();
            return 0;
        },
        nullptr);
    window.Run(nullptr);
    SDL_RemoveTimer(timer);
    EXPECT_LE(engine.FrameCount(), 4);
    EXPECT_EQ(window.PresentedFrames(), 1);
}

}  // namespace
}  // namespace gh
