/*
 * Checks the rules for typed names twice over one table: first the bare trim and check functions,
 * then the popup that applies them to an input field. The two may disagree on purpose, since the
 * functions report a name that is too long while the popup's field has already cut it. The fixture
 * builds a small scene holding only the popup and records what it accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/NamePopup.h"
#include "ui/NameRules.h"
#include "ui/Ui.h"

namespace gh {
namespace {

struct NameCase {
    const char* typed;
    // What TrimName alone returns. Nothing is cut here, so 21 letters stay 21 and the check
    // reports TooLong.
    const char* stored;
    ui::NameProblem problem;
    // What the popup accepts, empty when it refuses: its field stops at 20 characters while
    // typing, spaces around the name included, and the rest is trimmed.
    const char* kept;
};

// Names as players type them: spaces around a name go, spaces alone name nothing, and the
// limit counts characters, whatever the script.
const NameCase kNames[] = {
    {"Ravens", "Ravens", ui::NameProblem::None, "Ravens"},
    {"  Ravens of the North  ", "Ravens of the North", ui::NameProblem::None, "Ravens of the Nort"},
    {"   ", "", ui::NameProblem::Empty, ""},
    {"", "", ui::NameProblem::Empty, ""},
    {"\t \u3000\u00A0", "", ui::NameProblem::Empty, ""},
    {"\u00A0Ravens\u3000", "Ravens", ui::NameProblem::None, "Ravens"},
    {"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWW", ui::NameProblem::None, "WWWWWWWWWWWWWWWWWWWW"},
    {"WWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWW", ui::NameProblem::TooLong,
     "WWWWWWWWWWWWWWWWWWWW"},
    {"龍の騎士団龍の騎士団龍の騎士団龍の騎士団", "龍の騎士団龍の騎士団龍の騎士団龍の騎士団",
     ui::NameProblem::None, "龍の騎士団龍の騎士団龍の騎士団龍の騎士団"},
    {" Ravens  of  Ash ", "Ravens  of  Ash", ui::NameProblem::None, "Ravens  of  Ash"},
};

TEST(NameRules, TrimAndCheck) {
    for (const NameCase& c : kNames) {
        const std::string stored = ui::TrimName(c.typed);
        EXPECT_EQ(stored, c.stored) << '"' << c.typed << '"';
        // Checks the trimmed name, so spaces alone count as Empty. The limit is inclusive: 20
        // letters pass and 21 do not, and the Japanese name passes with 20 characters although it
        // takes more bytes.
        EXPECT_EQ(ui::CheckName(stored, 20), c.problem) << '"' << c.typed << '"';
    }
}

struct NamePopupRules : ::testing::Test {
    NamePopupRules() {
        // The popup pointer is set by this builder, so Show has to wait until the scene is loaded.
        engine.RegisterScene("Names", [this](Scene& scene) {
            Image& canvas = ui::AddCanvas(scene);
            popup = &NamePopup::Build(canvas, {.name = "namePopup",
                                               .title = "Name",
                                               .prompt = "Name it:",
                                               .inputName = "nameField",
                                               .placeholder = "Name",
                                               .emptyError = "empty",
                                               .tooLongError = "too long",
                                               .maxLength = 20});
            popup->onAccept = [this](const std::string& n) { accepted = n; };
        });
        engine.LoadScene("Names");
        engine.Frame(Engine::kFrameStep);
        popup->Show("");
    }
    // No services are given: the popup needs no draws, sound or content.
    Engine engine{Services{}};
    NamePopup* popup = nullptr;
    // Differs from every name in the table, the empty one included, so a callback made for a
    // refused name would be noticed.
    std::string accepted = "(none)";
};

TEST_F(NamePopupRules, EachTypedNameIsStoredTrimmedOrRefused) {
    for (const NameCase& c : kNames) {
        popup->Show("");
        accepted = "(none)";
        popup->input->SetText(c.typed);
        // The cut to 20 characters comes before the trim. Two leading spaces use up two of them,
        // so "Ravens of the North" loses its last letter and 18 characters are kept.
        const bool ok = popup->Accept();
        // A name longer than the limit is cut, not refused.
        const std::string kept = c.kept;
        if (kept.empty()) {
            EXPECT_FALSE(ok) << '"' << c.typed << '"';
            EXPECT_TRUE(popup->errorEmpty->ActiveSelf());
            EXPECT_EQ(accepted, "(none)");
        } else {
            EXPECT_TRUE(ok) << '"' << c.typed << '"';
            EXPECT_EQ(accepted, kept);
        }
    }
}

TEST_F(NamePopupRules, FieldHasTheCaretStopsAtTheLimitAndTypingHidesTheError) {
    // Nothing has been clicked: the Show in the fixture's constructor must itself have given the
    // field the focus.
    EXPECT_EQ(engine.Input().Focused(), popup->input);
    EXPECT_TRUE(popup->input->focused);
    popup->input->SetText("   ");
    EXPECT_FALSE(popup->Accept());
    EXPECT_TRUE(popup->errorEmpty->ActiveSelf());
    // Sent through the engine's input rather than SetText, so it reaches the field by way of the
    // focus, as a key press would.
    engine.Input().Dispatch(InputEvent::Typed("R"));
    EXPECT_FALSE(popup->errorEmpty->ActiveSelf());
    // More letters than the limit leaves room for; the extra ones are dropped and the count stops
    // at 20.
    for (int i = 0; i < 30; ++i)
        engine.Input().Dispatch(InputEvent::Typed("W"));
    EXPECT_EQ(InputField::CountCharacters(popup->input->text), 20u);
}

}  // namespace
}  // namespace gh
