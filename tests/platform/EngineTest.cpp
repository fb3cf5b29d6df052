/*
 * Builds small scenes in an Engine with default services and checks how scene changes, routines,
 * clicks, settling presses and typed text behave as frames pass. A test registers scenes as
 * callbacks that fill a node tree, loads one, moves game time with Frame or Advance, then reads
 * counters. The counters sit outside the node tree, so they can still be read after the behaviour
 * that wrote them is gone. Queued input waits for the next frame, so a check on it has to come
 * after one.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/SettleOnShow.h"
#include "platform/Widgets.h"

namespace gh {
namespace {

struct Counter : Behaviour {
    int* starts;
    int* updates;
    int* destroys;
    Counter(int* s, int* u, int* d) : starts(s), updates(u), destroys(d) {}
    void Start() override { ++*starts; }
    void Update() override { ++*updates; }
    void OnDestroy() override { ++*destroys; }
};

struct Waiter : Behaviour {
    int* finished;
    explicit Waiter(int* f) : finished(f) {}
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        co_await Wait(1.0);
        ++*finished;
    }
};

struct Fixture : ::testing::Test {
    // A press and release at one point, then one frame.
    void Tap(float x, float y) {
        // Both events are queued before the frame runs, so a press and its release are handled
        // within one frame step.
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerDown, {x, y}));
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerUp, {x, y}));
        engine.Frame(Engine::kFrameStep);
    }

    Engine engine{Services{}};
    int starts = 0, updates = 0, destroys = 0, finished = 0;
};

TEST_F(Fixture, SceneChangeDuringAFrameWaitsForTheFrameEnd) {
    engine.RegisterScene("A", [&](Scene& s) {
        s.Root().Add<Node>("a")->AddBehaviour<Counter>(&starts, &updates, &destroys);
    });
    engine.RegisterScene("B", [](Scene& s) { s.Root().Add<Node>("b"); });
    // Outside a frame the change happens at once: the Counter has started before any frame has
    // run.
    ASSERT_TRUE(engine.LoadScene("A"));
    EXPECT_EQ(starts, 1);
    // An unknown name is refused with false and leaves A running, as the update counted in the
    // next frame shows.
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(updates, 1);

    auto* a = engine.FindObject("a");
    // Asks for B from inside its own Update. Changing at once would destroy this behaviour while
    // its code is still running. When Frame returns, B is current and the Counter in A has been
    // destroyed once.
    struct Switcher : Behaviour {
        void Update() override { GetEngine().LoadScene("B"); }
    };
    a->AddBehaviour<Switcher>();
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(engine.CurrentScene()->Name(), "B");
    EXPECT_EQ(destroys, 1);
    EXPECT_NE(engine.FindObject("b"), nullptr);
}

TEST_F(Fixture, RoutinesFollowTheGameClockAndStopWithTheirOwner) {
    Node* holder = nullptr;
    engine.RegisterScene("A", [&](Scene& s) {
        holder = s.Root().Add<Node>("holder");
        holder->AddBehaviour<Waiter>(&finished);
        s.Root().Add<Node>("other")->AddBehaviour<Waiter>(&finished);
    });
    engine.LoadScene("A");
    engine.Advance(0.5);
    // Ends one of two equal waits half-way. The remaining frame and 0.6 s take the clock past 1.0
    // s, when both would have finished, so a count of 1 means that the holder's routine stopped
    // with it.
    holder->Destroy();
    engine.Frame(Engine::kFrameStep);
    engine.Advance(0.6);
    EXPECT_EQ(finished, 1);
}

TEST_F(Fixture, ClicksReachTheTopmostButtonOnly) {
    int below = 0, above = 0;
    engine.RegisterScene("A", [&](Scene& s) {
        auto* b1 = s.Root().Add<Button>("below");
        // This button covers x 100 to 300 and the next one 150 to 350, at the same height. A tap
        // at x 120 meets only the first. A tap at 200 lies in both and goes to the one added
        // later, until that one is hidden.
        b1->SetFrame(100, 100, 200, 100);
        b1->AddListener([&] { ++below; });
        auto* b2 = s.Root().Add<Button>("above");
        b2->SetFrame(150, 100, 200, 100);
        b2->AddListener([&] { ++above; });
    });
    engine.LoadScene("A");
    engine.Advance(InputDispatcher::kSettleSeconds);
    Tap(120, 150);
    Tap(200, 150);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    engine.FindObject("above")->SetActive(false);
    Tap(200, 150);
    EXPECT_EQ(below, 2);
}

// A tap aimed at what was there before lands nowhere: presses and keys settle for 0.25 s of
// game time on a new screen and on a panel just shown; one press acts once however it ends.
TEST_F(Fixture, PressesSettleOnNewScreensAndPanelsAndActOncePerPress) {
    int taps = 0;
    engine.RegisterScene("A", [&](Scene& s) {
        auto* b = s.Root().Add<Button>("tap");
        b->SetFrame(0, 0, 200, 100);
        b->AddListener([&] { ++taps; });
        auto* panel = s.Root().Add<Image>("panel");
        // The panel lies far below the button, so a tap dropped after it is shown is dropped by
        // settling and not because the panel covers the button.
        panel->SetFrame(0, 500, 200, 100);
        panel->AddBehaviour<SettleOnShow>();
        panel->SetActive(false);
    });
    engine.LoadScene("A");
    Tap(100, 50);
    engine.Advance(0.2);
    // With the frame of the first tap and the 0.2 s wait, this comes about 0.23 s after the load,
    // still short of 0.25.
    Tap(100, 50);
    EXPECT_EQ(taps, 0);
    engine.Advance(0.05);
    Tap(100, 50);
    EXPECT_EQ(taps, 1);
    engine.FindObject("panel")->SetActive(true);
    engine.Frame(Engine::kFrameStep);
    Tap(100, 50);
    EXPECT_EQ(taps, 1);
    engine.Advance(InputDispatcher::kSettleSeconds);
    Tap(100, 50);
    EXPECT_EQ(taps, 2);
    // A release that comes twice for one press (pointer up and a script's release) acts once.
    Node& button = *engine.FindObject("tap");
    engine.Input().Press(button);
    EXPECT_TRUE(engine.Input().Release(button));
    EXPECT_FALSE(engine.Input().Release(button));
    EXPECT_EQ(taps, 3);
}

TEST_F(Fixture, InputFieldTakesTypedTextUpToItsLimit) {
    engine.RegisterScene("A", [&](Scene& s) {
        auto* f = s.Root().Add<InputField>("name");
        f->SetFrame(0, 0, 400, 80);
        // The limit counts characters, not bytes: "Åsa" is four bytes in UTF-8 but three
        // characters, so it fits whole and the "x" after it is dropped.
        f->characterLimit = 3;
    });
    engine.LoadScene("A");
    engine.Advance(InputDispatcher::kSettleSeconds);
    auto* field = dynamic_cast<InputField*>(engine.FindObject("name"));
    // Typed events name no target, so the field has to be clicked first to receive them.
    ASSERT_TRUE(engine.Input().Click(*field));
    engine.QueueInput(InputEvent::Typed("Åsa"));
    engine.QueueInput(InputEvent::Typed("x"));
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(field->text, "Åsa");
    engine.QueueInput(InputEvent::KeyPress("Backspace"));
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(field->text, "Ås");
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

struct FrameRecorder : Behaviour {
    int64_t* resumedOn;
    explicit FrameRecorder(int64_t* r) : resumedOn(r) {}
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        co_await Wait(0.5);
        *resumedOn = GetEngine().FrameCount();
        // Keeps the routine alive after the first result is written, so that the scene change has
        // something to stop.
        co_await Wait(10.0);
        *resumedOn = -1;  // only reached if the routine outlives its scene
    }
};

TEST(EngineRoutines, HalfSecondWaitResumesOnTheThirtiethFrameAndDiesWithItsScene) {
    Engine engine{Services{}};
    int64_t resumedOn = 0;
    engine.RegisterScene(
        "A", [&](Scene& s) { s.Root().Add<Node>("n")->AddBehaviour<FrameRecorder>(&resumedOn); });
    engine.RegisterScene("B", [](Scene&) {});
    engine.LoadScene("A");  // started before frame 1, at time 0
    // At 60 frames a second, 29 frames make 0.483 s and the 30th makes 0.5. Checking on both sides
    // catches a wait that ends one frame early or late.
    for (int i = 0; i < 29; ++i)
        engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(resumedOn, 0);
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(resumedOn, 30);
    EXPECT_EQ(engine.Routines().ActiveCount(), 1u);
    engine.LoadScene("B");
    EXPECT_EQ(engine.Routines().ActiveCount(), 0u);
    // Long enough for the ten-second wait to have ended, so a surviving routine would have written
    // -1.
    engine.Advance(11.0);
    EXPECT_EQ(resumedOn, 30);
}

}  // namespace
}  // namespace gh
