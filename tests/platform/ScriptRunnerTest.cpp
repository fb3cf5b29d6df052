/*
 * Runs text scripts against a live Engine and checks both what they do to the game and how they
 * report failure. The fixture registers four scenes but loads none, so the first script of a test
 * names its scene unless it needs none. Run makes a new ScriptRunner each time over the same
 * engine and calendar, so a later script goes on from where the last one stopped. Button listeners
 * write to fixture members, which show what a click reached. Waits of 0.25 s after a scene command
 * let input settle before the first press.
 */
#include "platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace gh {
namespace {

// Tells a tap from a hold of 0.25 s, as spell buttons do, by the press time on the game clock.
struct HoldReader : Behaviour {
    // Has to be set before the first click, because the handler uses it without a null check. The
    // Menu scene sets it as soon as the behaviour is added.
    Text* shown = nullptr;
    // The behaviour sits on a plain Image rather than a Button, so it must say itself that it
    // takes pointer presses.
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(Vec2) override {
        // The click arrives on release, and HeldFor then still answers for the press that is just
        // ending.
        shown->text = GetEngine().Input().HeldFor(0.25) ? "held" : "tapped";
    }
};

struct ScriptFixture : ::testing::Test {
    ScriptFixture() {
        engine.RegisterScene("Menu", [this](Scene& s) {
            // Side by side, so that each control can be reached where it is pressed.
            auto* list = s.Root().Add<Node>("list");
            list->SetFrame(0, 0, 1920, 100);
            // Three rows with equal names, at x 0, 120 and 240, let scripts pick one by index.
            for (int i = 0; i < 3; ++i) {
                auto* row = list->Add<Node>("row");
                row->SetFrame(120.0f * static_cast<float>(i), 0, 100, 100);
                auto* b = row->Add<Button>("pick");
                b->Add<Text>("label", "Pick " + std::to_string(i));
                b->AddListener([this, i] { picked = i; });
            }
            // Indexes count active objects, so with the middle row hidden pick#0 is "Pick 0" and
            // pick#1 is "Pick 2". The list then counts two children.
            list->Child(1)->SetActive(false);
            auto* go = s.Root().Add<Button>("next");
            go->SetFrame(0, 200, 100, 100);
            go->AddListener([this] { engine.LoadScene("Other"); });
            auto* hold = s.Root().Add<Image>("spell");
            hold->SetFrame(200, 200, 100, 100);
            hold->AddBehaviour<HoldReader>()->shown = s.Root().Add<Text>("tip", "");
            auto* field = s.Root().Add<InputField>("name");
            field->SetFrame(400, 200, 100, 100);
            field->characterLimit = 5;
            s.Root().Add<Node>("popup")->SetActive(false);
        });
        engine.RegisterScene("Other", [](Scene& s) { s.Root().Add<Text>("title", "Other"); });
        // Ten rows of 100 in a list 300 high: rows 3 and on need scrolling.
        engine.RegisterScene("Long", [this](Scene& s) {
            auto* list = s.Root().Add<ScrollList>("recipes");
            list->SetFrame(0, 0, 400, 300);
            // One wheel step moves the list by exactly one row, so "scroll recipes 3" shows
            // content from 300 to 600, which is rows 3 to 5.
            list->wheelStep = 100;
            list->Content()->spacing = 0;
            for (int i = 0; i < 10; ++i) {
                auto* b = list->Content()->Add<Button>("entry");
                b->SetSize({400, 100});
                b->AddListener([this, i] { picked = i; });
            }
            auto* craft = s.Root().Add<Button>("craftButton");
            craft->SetFrame(500, 0, 200, 100);
            craft->interactable = false;
            auto* cancel = s.Root().Add<Button>("cancelButton");
            cancel->SetFrame(500, 200, 200, 100);
            cancel->Add<Text>("label", "Cancel");
        });
        // Two buttons under a veil over the whole screen; the second is lifted above it.
        engine.RegisterScene("Veiled", [this](Scene& s) {
            for (const char* name : {"under", "lifted"}) {
                auto* b = s.Root().Add<Button>(name);
                b->SetFrame(name[0] == 'u' ? 0.0f : 300.0f, 0, 200, 100);
                // Copying the pointer into the listener is enough: it points to a string literal,
                // which outlives the loop and the scene.
                b->AddListener([this, name] { pressedName = name; });
            }
            // Added after both buttons, so it covers them in the normal order. The layer set on
            // the next line is what brings one of them back on top.
            s.Root().Add<Image>("veil")->Stretch();
            s.Root().Find("lifted")->SetLiftedLayer(1);
        });
    }
    ScriptResult Run(const std::string& text) {
        // The null second member means that there is no renderer, which the screenshot case relies
        // on for its message. The runner is local, but the engine and calendar keep their state
        // between calls.
        ScriptRunner runner(engine, {&calendar, nullptr});
        return runner.RunText(text);
    }
    Engine engine{Services{}};
    FixedCalendarClock calendar{DateTime::FromCivil(2026, 1, 5, 8)};
    int picked = -1;
    std::string pressedName;
};

TEST_F(ScriptFixture, PassingScriptDrivesTheGame) {
    // The order of the steps matters. The first wait lets presses land. The hold lasts exactly the
    // 0.25 s that HoldReader asks for and counts as held, while the click after it is a tap. The
    // field keeps five characters of "Bartholomew". The click on "next" changes the scene, so
    // checks on Menu objects have to come before it.
    const auto r = Run(R"(# comments and blank lines are skipped
scene Menu
wait 0.25

click list/row/pick#1   # the second active one: the third row
expect-text pick#1 Pick 2
expect-count list 2
hold spell 0.25
expect-text tip held
click spell
expect-text tip tapped
type name Bartholomew
expect-text name Barth
clock +3600
wait 0.5
expect-hidden popup
expect-visible next
click next
expect-text title Other
)");
    EXPECT_TRUE(r.ok) << r.Message("test");
    EXPECT_EQ(picked, 2);
    // The calendar starts at 8:00 and the script adds 3600 seconds.
    EXPECT_EQ(calendar.Now().Hour(), 9);
    EXPECT_EQ(engine.CurrentScene()->Name(), "Other");
}

TEST_F(ScriptFixture, FailureStopsWithLineCommandAndReason) {
    // Lines count from 1 and include blank ones. The message is compared as a prefix, so an
    // expected text may stop early, as the one about 0.25 s does.
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    for (
        const Case& c : {
            Case{"scene Menu\n\nexpect-text pick Pick 9\nscene Other\n", 3,
                 R"(s:3: expect-text pick Pick 9: expected "Pick 9", found "Pick 0")"},
            Case{"scene Nowhere\n", 1,
                 R"(s:1: scene Nowhere: no scene "Nowhere" (scenes: Long, Menu, Other, Veiled))"},
            Case{"scene Menu\nclick pick#2\n", 2,
                 R"(s:2: click pick#2: index 2 of "pick" but only 2 active objects)"},
            Case{"scene Menu\nexpect-hidden nothere\n", 2,
                 R"(s:2: expect-hidden nothere: no object "nothere")"},
            Case{"scene Menu\nwait soon\n", 2,
                 R"(s:2: wait soon: expected seconds from 0 to 3600, found "soon")"},
            Case{"scene Menu\nscreenshot a.png\n", 2,
                 "s:2: screenshot a.png: this run has no renderer for screenshots"},
            Case{"jump\n", 1, "s:1: jump: unknown command \"jump\""},
            Case{
                "scene Veiled\nwait 0.25\nclick under\n", 3,
                R"(s:3: click under: the object is covered by "Root/veil" where it would be pressed)"},
            Case{"scene Menu\nclick next\n", 2,
                 "s:2: click next: dropped: the screen, panel or turn appeared less than 0.25 s"},
            Case{"scene Menu\nwait 0.25\nclick next dropped\n", 3,
                 "s:3: click next dropped: expected the press to be dropped, but it landed"},
            Case{"scene Menu\nwait 0.25\nclick next twice\n", 3,
                 R"(s:3: click next twice: unexpected "twice" after the object)"},
            Case{"scene Menu\nwait 0.25\nhold spell 0.5 then\n", 3,
                 R"(s:3: hold spell 0.5 then: expected a number of seconds)"},
            Case{"scene Menu\nwait 0.25\nhold spell 0.5 then jump\n", 3,
                 R"(s:3: hold spell 0.5 then jump: while held: unknown command "jump")"},
            Case{"scene Menu\nkey Esc\n", 2, R"(s:2: key Esc: unknown key "Esc")"},
            Case{"scene Menu\nkey escape\n", 2, R"(s:2: key escape: unknown key "escape")"},
            Case{"scene Menu\nwait \x1b[2J1\n", 2,
                 R"(s:2: wait \x1b[2J1: control character \x1b at column 6)"},
        }) {
        const auto r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        // The argument of Message becomes the label in front of the line number. The column in a
        // message also counts from 1: in "wait " the five characters before the escape put it at
        // column 6.
        EXPECT_TRUE(r.Message("s").starts_with(c.message)) << r.Message("s");
    }
    EXPECT_NE(engine.CurrentScene()->Name(), "Other");  // nothing ran after a failure
    // A NUL byte must not cut the message short: it is shown, escaped.
    using namespace std::string_literals;
    // The s suffix builds a std::string that knows its length. A plain literal would end at the
    // NUL when converted, and the rest of the script would be lost before the runner saw it.
    const auto r = Run("scene Menu\nclick pi\0ck\n"s);
    EXPECT_EQ(r.Message("s"), R"(s:2: click pi\x00ck: control character \x00 at column 9)");
}

TEST_F(ScriptFixture, CalendarClockSaturatesAtTheEndOfTime) {
    // Even the smallest step, 9e11 seconds, is over 28,000 years, so each one passes the last
    // date.
    for (const char* step : {"+9e11", "+1e12", "+1e300"}) {
        // Each step starts again from the same date. Otherwise the second would start at the end
        // of time and pass without moving.
        calendar.Set(DateTime::FromCivil(2026, 1, 5, 8));
        const auto r = Run(std::string("clock ") + step + "\n");
        ASSERT_TRUE(r.ok) << step << ": " << r.Message("s");
        EXPECT_EQ(calendar.Now().ToIso(), "9999-12-31T23:59:59") << step;
    }
    // Infinity is refused as input and not treated as a very large step. A second sign after the
    // plus is refused as well.
    EXPECT_FALSE(Run("clock +inf\n").ok);
    EXPECT_FALSE(Run("clock +-5\n").ok);
}

TEST_F(ScriptFixture, ALiftedButtonIsReachedAboveTheVeil) {
    const auto r = Run("scene Veiled\nwait 0.25\nclick lifted\n");
    EXPECT_TRUE(r.ok) << r.Message("s");
    EXPECT_EQ(pressedName, "lifted");
    // This point lies within the lifted button, which spans x 300 to 500. The next point lies
    // within "under", yet the veil answers there.
    EXPECT_EQ(engine.Input().HitTest({350, 50}), engine.FindObject("lifted"));
    EXPECT_EQ(engine.Input().HitTest({100, 50}), engine.FindObject("veil"));
}

TEST_F(ScriptFixture, ClickOnALabelReachesItsButton) {
    // The index again skips the hidden row, so row#1 is the third. The label has no listener of
    // its own, and the click is taken by the button that holds it.
    EXPECT_TRUE(Run("scene Menu\nwait 0.25\nclick row#1/label\n").ok);
    EXPECT_EQ(picked, 2);
    // The scene is still loaded and has settled, so it is the hidden popup that makes this fail.
    EXPECT_FALSE(Run("click popup\n").ok);  // hidden
}

TEST_F(ScriptFixture, RowsBeyondTheVisibleAreaNeedAScrollFirst) {
    // Row 5 spans 500 to 600 of the content, while the list shows 0 to 300.
    const auto refused = Run("scene Long\nwait 0.25\nclick entry#5\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.find("outside the visible area of the scroll list \"recipes\""),
              std::string::npos)
        << refused.reason;
    EXPECT_EQ(picked, -1);
    // Goes on in the scene the refused script left open. Scrolling back by the same three steps
    // brings row 0 into view, and since it is clicked last, picked ends at 0.
    const auto r = Run("scroll recipes 3\nclick entry#5\nscroll recipes -3\nclick entry#0\n");
    EXPECT_TRUE(r.ok) << r.Message("s");
    EXPECT_EQ(picked, 0);
    EXPECT_FALSE(Run("scroll recipes#0/entry 1\n").ok);  // not a scroll list
    EXPECT_FALSE(Run("scroll recipes far\n").ok);
}

// A new screen takes no press for its first 0.25 s of game time; a script says when it expects
// one dropped. Keys settle alike.
TEST_F(ScriptFixture, InputSettlesOnANewScreen) {
    // The two waits add up to 0.25 s, after which the same click lands. That click opens a new
    // screen with a settle time of its own, so the Escape right after it is dropped too.
    const auto r =
        Run("scene Menu\nclick next dropped\nwait 0.2\nclick next dropped\nwait 0.05\nclick next\n"
            "expect-text title Other\nkey Escape dropped\n");
    EXPECT_TRUE(r.ok) << r.Message("s");
}

TEST_F(ScriptFixture, HoverHoldThenAndTypedSpaces) {
    // An expect-text with nothing after the name expects empty text, which is what the tip holds
    // until release. Quotes keep the spaces around the typed "a", four characters in all and
    // within the limit of five.
    const auto r = Run(R"(scene Menu
wait 0.25
hover next
hold spell 0.3 then expect-text tip
expect-text tip held
type name "  a "
)");
    ASSERT_TRUE(r.ok) << r.Message("s");
    // The hold on another object and the typing came after the hover, and neither changed what is
    // hovered.
    EXPECT_EQ(engine.Input().Hovered(), engine.FindObject("next"));
    EXPECT_EQ(dynamic_cast<InputField*>(engine.FindObject("name"))->text, "  a ");
    // While held, the press is still on: the tip is written only on release.
    const auto held =
        Run("click spell\nhold spell 0.3 then expect-text tip tapped\n"
            "expect-text tip held\n");
    EXPECT_TRUE(held.ok) << held.Message("s");
}

TEST_F(ScriptFixture, EnabledAndDisabledControls) {
    // The second name points to the label inside the button, so the state checked is that of the
    // control around it.
    EXPECT_TRUE(
        Run("scene Long\nexpect-disabled craftButton\nexpect-enabled cancelButton/label\n").ok);
    const auto r = Run("expect-enabled craftButton\n");
    EXPECT_EQ(r.reason, "\"craftButton\" is disabled");
    EXPECT_EQ(Run("scene Other\nexpect-enabled title\n").reason,
              "\"title\" is a Text, not a control");
}

TEST_F(ScriptFixture, DumpWritesTheTreeAsJson) {
    const auto file = std::filesystem::temp_directory_path() / "gh-dump-test.json";
    ASSERT_TRUE(Run("scene Other\ndump " + file.string() + "\n").ok);
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["name"], "Root");
    EXPECT_EQ(json["children"][0]["kind"], "Text");
    EXPECT_EQ(json["children"][0]["text"], "Other");
    // The title is never given a size, so 100 is the width a Text starts with.
    EXPECT_EQ(json["children"][0]["rect"]["w"], 100);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace gh
