/*
 * Shows a question and holds the action for its answer. Build wires the buttons, the close control
 * and the popup's confirm hook to Confirm and Cancel. Show stores the action, and either answer
 * removes it, so it cannot run twice.
 */
#include "ui/ConfirmPopup.h"

#include <utility>

#include "ui/Ui.h"

namespace gh {

namespace {

constexpr Vec2 kPanel{1000, 480};
constexpr float kButtonWidth = 280;

}  // namespace

// Showing again replaces both the text and an action still waiting. An empty action is allowed:
// confirming then just closes the popup.
void ConfirmPopup::Show(const std::string& text, std::function<void()> onConfirm) {
    message->text = text;
    onConfirm_ = std::move(onConfirm);
    GetNode()->SetActive(true);
}

void ConfirmPopup::Confirm() {
    // Hidden before the action runs; the other way round, a popup shown again by the action would
    // be closed at once.
    GetNode()->SetActive(false);
    // Taken first: the action may show this popup again with a new one.
    auto action = std::exchange(onConfirm_, nullptr);
    if (action)
        action();
}

void ConfirmPopup::Cancel() {
    onConfirm_ = nullptr;
    GetNode()->SetActive(false);
}

ConfirmPopup& ConfirmPopup::Build(Node& canvas, const std::string& name, const std::string& title,
                                  const std::string& confirmLabel, const std::string& cancelLabel) {
    Image& panel = AddPopup(canvas, name, kPanel, title);
    auto* self = panel.Parent()->AddBehaviour<ConfirmPopup>();
    Popup& popup = PopupOf(panel);
    popup.onClose = [self] { self->Cancel(); };
    popup.onConfirm = [self] { self->Confirm(); };

    Text& text = ui::AddText(panel, "confirmText", "", ui::kBody, TextAlign::Center);
    text.Stretch(ui::kMargin, 112, ui::kMargin, 144);
    text.wrap = true;
    // Show writes through this pointer, so it must be set before the popup is used.
    self->message = &text;

    auto* buttons = panel.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    buttons->SetPosition({0, -ui::kMargin});
    // Exactly two buttons and the gap between them, which keeps the pair centred.
    buttons->SetSize({2 * kButtonWidth + ui::kGap, ui::kButtonHeight});
    buttons->spacing = ui::kGap;
    Button& cancel = ui::AddTextButton(*buttons, "cancelButton", cancelLabel);
    cancel.SetSize({kButtonWidth, ui::kButtonHeight});
    cancel.AddListener([self] { self->Cancel(); });
    Button& confirm = ui::AddTextButton(*buttons, "confirmButton", confirmLabel, true);
    confirm.SetSize({kButtonWidth, ui::kButtonHeight});
    confirm.AddListener([self] { self->Confirm(); });
    self->cancelButton = &cancel;
    self->confirmButton = &confirm;
    return *self;
}

}  // namespace gh
