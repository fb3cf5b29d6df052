/*
 * Shows a message in a popup of its own, built on AddPopup. Show adds this behaviour to the
 * popup's root beside the Popup one, and both ways of closing destroy that root.
 */
#include "ui/WarningPopup.h"

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/Ui.h"

namespace gh {

void WarningPopup::SetText(const std::string& text) {
    warningText->text = text;
}

void WarningPopup::ClosePopup() {
    GetNode()->Destroy();
}

WarningPopup& WarningPopup::Show(Node& canvas, const std::string& text) {
    Image& panel = AddPopup(canvas, "WarningPopup", {1000, 480}, "Warning", true);
    Node& root = *panel.Parent();
    // Above ordinary popups, which draw at 100.
    root.SetDrawOrder(200);
    auto* warning = root.AddBehaviour<WarningPopup>();
    auto& body = ui::AddText(panel, "warningText", "", ui::kBody, TextAlign::Center);
    // The bottom inset of 144 holds the OK button: 32 margin + 96 height + 16 gap.
    body.Stretch(ui::kMargin, 112, ui::kMargin, 144);
    body.wrap = true;
    warning->warningText = &body;
    warning->SetText(text);
    auto& ok = ui::AddTextButton(panel, "ClosePopup", "OK", true);
    ok.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    ok.SetPosition({0, -ui::kMargin});
    ok.SetSize({240, ui::kButtonHeight});
    ok.AddListener([warning] { warning->ClosePopup(); });
    // Popup's default would merely hide the node; this makes the corner button and Escape destroy
    // it as OK does.
    PopupOf(panel).onClose = [warning] { warning->ClosePopup(); };
    return *warning;
}

}  // namespace gh
