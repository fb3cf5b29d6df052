#include "ui/NamePopup.h"

#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/NameRules.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kWidth = 1000;

}  // namespace

void NamePopup::Show(const std::string& currentName) {
    input->SetText(currentName);
    HideErrors();
    GetNode()->SetActive(true);
    // The caret is there at once: the player types without tapping the field first.
    GetEngine().Input().Focus(input);
}

void NamePopup::HideErrors() {
    errorEmpty->SetActive(false);
    errorTooLong->SetActive(false);
}

bool NamePopup::Accept() {
    HideErrors();
    const std::string name = ui::TrimName(input->text);
    switch (ui::CheckName(name, maxLength)) {
        case ui::NameProblem::Empty:
            errorEmpty->SetActive(true);
            return false;
        case ui::NameProblem::TooLong:
            errorTooLong->SetActive(true);
            return false;
        case ui::NameProblem::None:
            break;
    }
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

    auto* field = panel.Add<InputField>(texts.inputName);
    field->SetFrame(100, 192, 800, 96);
    field->placeholder = texts.placeholder;
    field->fontSize = ui::kHeading;
    field->color = ui::kBackground;
    field->outline = ui::kAccent;
    field->outlineWidth = 2.0f;
    field->characterLimit = static_cast<int>(texts.maxLength);
    // Typing again is the answer to an error: it goes away.
    field->onValueChanged = [self](const std::string&) { self->HideErrors(); };
    self->input = field;

    auto error = [&](const char* name, const std::string& text) {
        Text& t = ui::AddText(panel, name, text, ui::kSmall, TextAlign::Center);
        t.SetFrame(ui::kMargin, 300, kWidth - 2 * ui::kMargin, 40);
        t.color = ui::kRedText;
        t.SetActive(false);
        return &t;
    };
    self->errorEmpty = error("errorEmpty", texts.emptyError);
    self->errorTooLong = error("errorTooLong", texts.tooLongError);

    Button& confirm = ui::AddTextButton(panel, "confirmButton", "Confirm", true);
    confirm.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    confirm.SetPosition({0, -ui::kMargin});
    confirm.SetSize({320, ui::kButtonHeight});
    confirm.AddListener([self] { self->Accept(); });
    self->confirmButton = &confirm;
    return *self;
}

}  // namespace gh
