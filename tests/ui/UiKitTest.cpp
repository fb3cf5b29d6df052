/*
 * Builds one scene holding a confirm popup, a name popup and a button with a long press, then
 * drives them with synthetic key and pointer events and checks what their callbacks recorded. The
 * scene builder stores raw pointers to the widgets in the fixture, so the scene has to be loaded
 * before a test can use them. Tests move game time forward themselves, which lets them choose how
 * long a press lasts.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/ConfirmPopup.h"
#include "ui/LongPress.h"
#include "ui/NamePopup.h"
#include "ui/Ui.h"

namespace gh {
namespace {

struct UiKit : ::testing::Test {
    UiKit() {
        engine.RegisterScene("Kit", [this](Scene& scene) {
            Image& canvas = ui::AddCanvas(scene);
            confirm = &ConfirmPopup::Build(canvas, "askPopup", "Sure?");
            name = &NamePopup::Build(canvas, {.name = "namePopup",
                                              .title = "Name",
                                              .prompt = "Name it:",
                                              .inputName = "nameField",
                                              .placeholder = "Name",
                                              .emptyError = "empty",
                                              .tooLongError = "too long",
                                              .maxLength = 5});
            name->onAccept = [this](const std::string& n) { accepted = n; };
            auto& button = ui::AddTextButton(canvas, "holdMe", "Hold");
            button.SetFrame(100, 100, 200, 100);
            // The lambda reads press when a click arrives, so it can be added before the next line
            // sets that pointer. Held() still has to be true during the click that ends a hold, or
            // the hold would count as a tap too.
            button.AddListener([this] { taps += press->Held() ? 0 : 1; });
            press = &LongPress::Attach(button, [this] { ++holds; });
        });
        EXPECT_TRUE(engine.LoadScene("Kit"));
        engine.Frame(Engine::kFrameStep);
        // Tests dispatch input only once the dispatcher's settle time has passed since loading.
        engine.Advance(InputDispatcher::kSettleSeconds);
    }
    void Key(const std::string& key) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.key = key;
        engine.Input().Dispatch(e);
    }
    void Pointer(InputEvent::Kind kind) {
        InputEvent e;
        e.kind = kind;
        e.position = {150, 150};
        engine.Input().Dispatch(e);
    }
    // A press on the hold button lasting `seconds` of game time.
    void PressFor(double seconds) {
        Pointer(InputEvent::Kind::PointerDown);
        engine.Advance(seconds);
        Pointer(InputEvent::Kind::PointerUp);
        engine.Frame(Engine::kFrameStep);
    }

    Engine engine{Services{}};
    ConfirmPopup* confirm = nullptr;
    NamePopup* name = nullptr;
    LongPress* press = nullptr;
    std::string accepted;
    int holds = 0, taps = 0;
};

TEST_F(UiKit, ConfirmRunsTheActionOnceAndCancelNever) {
    int runs = 0;
    confirm->Show("Release Hild?", [&] { ++runs; });
    EXPECT_TRUE(confirm->GetNode()->ActiveSelf());
    EXPECT_EQ(confirm->message->text, "Release Hild?");
    Key("Return");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(confirm->GetNode()->ActiveSelf());
    confirm->Confirm();  // a second confirm has nothing left to run
    EXPECT_EQ(runs, 1);

    // After each way of cancelling, Confirm() is called on the hidden popup: runs stays at 1 only
    // if cancelling dropped the pending action as well as hiding the popup.
    for (const char* way : {"Escape", "cancel", "close"}) {
        confirm->Show("Again?", [&] { ++runs; });
        if (std::string(way) == "Escape")
            Key("Escape");
        else if (std::string(way) == "cancel")
            confirm->cancelButton->Click();
        else
            confirm->GetNode()->FindAs<Button>("ClosePopup")->Click();
        EXPECT_FALSE(confirm->GetNode()->ActiveSelf()) << way;
        confirm->Confirm();
        EXPECT_EQ(runs, 1) << way;
    }
}

TEST_F(UiKit, NamePopupRefusesEmptyAndLongNamesInCharacters) {
    name->Show("");
    EXPECT_FALSE(name->Accept());
    EXPECT_TRUE(name->errorEmpty->ActiveSelf());
    name->input->SetText("Воронs");  // six characters, more bytes: the field keeps five
    EXPECT_FALSE(name->errorEmpty->ActiveSelf());  // typing hid the error
    // Each Cyrillic letter takes two bytes in UTF-8, so the kept text is 10 bytes long; a limit of
    // five bytes would cut the third letter in half.
    EXPECT_EQ(name->input->text, "Ворон");
    EXPECT_TRUE(accepted.empty());
    EXPECT_TRUE(name->Accept());
    EXPECT_EQ(accepted, "Ворон");
    EXPECT_FALSE(name->GetNode()->ActiveSelf());
}

TEST_F(UiKit, LongPressFiresOnceAfterTheHoldAndLeavesTapsAlone) {
    PressFor(0.1);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(taps, 1);
    PressFor(1.0);
    EXPECT_EQ(holds, 1);  // once, however long the press lasts
    EXPECT_EQ(taps, 1);   // the click ending a hold is not a tap
    // A new press clears the held state left by the previous one, so this short press counts as a
    // tap again.
    PressFor(0.1);
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace gh
