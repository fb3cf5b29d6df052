/*
 * Asks for a name and hands it on once it passes the checks. Show fills and focuses the field,
 * typing hides the errors, and Accept, reached from the button or the popup's confirm hook, either
 * shows one error or closes the popup and calls onAccept. The helpers in ui build the field and
 * error lines for any panel.
 */
#include "ui/NamePopup.h"

#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/NameRules.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kWidth = 1000;

}  // namespace

namespace ui {

InputField& AddNameField(Node& panel, const std::string& name, const std::string& placeholder,
                         float y, size_t limit, std::function<void()> onTyped) {
    auto* field = panel.Add<InputField>(name);
    // Centred in a panel 1000 wide, with 100 free on either side.
    field->SetFrame(100, y, 800, 96);
    field->placeholder = placeholder;
    field->fontSize = kHeading;
    field->color = kBackground;
    field->outline = kAccent;
    field->outlineWidth = 2.0f;
    field->characterLimit = static_cast<int>(limit);
    // onTyped is called without a check, so callers must pass a function that is set.
    field->onValueChanged = [onTyped = std::move(onTyped)](const std::string&) { onTyped(); };
    return *field;
}

Text& AddNameError(Node& panel, const std::string& name, const std::string& text, float y) {
    Text& error = AddText(panel, name, text, kSmall, TextAlign::Center);
    error.SetFrame(kMargin, y, kWidth - 2 * kMargin, 40);
    error.color = kRedText;
    // Starts hidden; the popup shows it when a check fails.
    error.SetActive(false);
    return error;
}

void ShowNamePopup(Engine& engine, Node& popup, InputField& field) {
    popup.SetActive(true);
    engine.Input().Focus(&field);
}

}  // namespace ui

// Clears errors left from an earlier showing, since the popup may have been closed with one
// visible.
void NamePopup::Show(const std::string& currentName) {
    input->SetText(currentName);
    HideErrors();
    ui::ShowNamePopup(GetEngine(), *GetNode(), *input);
}

void NamePopup::HideErrors() {
    errorEmpty->SetActive(false);
    errorTooLong->SetActive(false);
}

// Returns false and stays open when the name is refused. Errors are hidden first, so at most one
// is visible afterwards.
bool NamePopup::Accept() {
    HideErrors();
    // The trimmed copy is both checked and passed on; the field's own text stays as typed.
    const std::string name = ui::TrimName(input->text);
    switch (ui::CheckName(name, maxLength)) {
        case ui::NameProblem::Empty:
            errorEmpty->SetActive(true);
            return false;
        // Typing cannot get here (the field stops at the limit); kept as a guard.
        case ui::NameProblem::TooLong:
            errorTooLong->SetActive(true);
            return false;
        case ui::NameProblem::None:
            break;
    }
    // Closed before onAccept runs, so the callback can show this popup again. Unlike
    // ConfirmPopup's action, onAccept is kept for the next showing.
    GetNode()->SetActive(false);
    if (onAccept)
        onAccept(name);
    return true;
}

NamePopup& NamePopup::Build(Node& canvas, const NamePopupTexts& texts) {
    Image& panel = AddPopup(canvas, texts.name, {kWidth, 560}, texts.title);
    auto* self = panel.Parent()->AddBehaviour<NamePopup>();
    self->maxLength = texts.maxLength;
    PopupOf(panel).onConfirm = [self] { self->Accept(); };

    auto& prompt = ui::AddText(panel, "prompt", texts.prompt, ui::kBody, TextAlign::Center);
    prompt.SetFrame(ui::kMargin, 120, kWidth - 2 * ui::kMargin, 48);
    prompt.color = ui::kSecondary;

    // The callback reaches the error lines through self, so they may be created after the field,
    // but must be set before anyone types.
    self->input = &ui::AddNameField(panel, texts.inputName, texts.placeholder, 192, texts.maxLength,
                                    [self] { self->HideErrors(); });
    // Both errors share one place, which works because they are not shown together.
    self->errorEmpty = &ui::AddNameError(panel, "errorEmpty", texts.emptyError, 300);
    self->errorTooLong = &ui::AddNameError(panel, "errorTooLong", texts.tooLongError, 300);

    Button& confirm = ui::AddTextButton(panel, "confirmButton", "Confirm", true);
    confirm.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    confirm.SetPosition({0, -ui::kMargin});
    confirm.SetSize({320, ui::kButtonHeight});
    confirm.AddListener([self] { self->Accept(); });
    self->confirmButton = &confirm;
    return *self;
}

}  // namespace gh
