/*
 * Builds and runs the popup that asks for the guild's name. Build creates the widgets and leads
 * both the confirm button and the popup's own confirm action to UpdateGuildName. That method
 * either shows one error and leaves the popup open, or saves the name, closes the popup and hands
 * control back to the home screen.
 */
#include "shell/GuildNamePopup.h"

#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "shell/HomeManager.h"
#include "shell/Ui.h"

namespace gh {

// Clears errors left from an earlier attempt before the popup becomes visible.
void GuildNamePopup::Show(const std::string& currentName) {
    guildName->SetText(currentName);
    errorEmpty->SetActive(false);
    errorTooLong->SetActive(false);
    GetNode()->SetActive(true);
}

void GuildNamePopup::UpdateGuildName() {
    errorEmpty->SetActive(false);
    errorTooLong->SetActive(false);
    const std::string& name = guildName->text;
    if (name.empty()) {
        errorEmpty->SetActive(true);
        return;
    }
    // Counts characters rather than bytes, so 20 letters that take two bytes each in UTF-8 still
    // fit.
    if (InputField::CountCharacters(name) > kMaxNameLength) {
        errorTooLong->SetActive(true);
        return;
    }
    // The name is stored first because both the save and ShowGuildName read it from GlobalData.
    // The tutorial is offered last, once this popup has closed.
    GlobalData::guildName = name;
    GlobalData::SaveGlobalData();
    homeManager->ShowGuildName();
    GetNode()->SetActive(false);
    homeManager->ShowTutorialPopup();
}

GuildNamePopup& GuildNamePopup::Build(Node& canvas, HomeManager& home) {
    Image& panel = AddPopup(canvas, "guildNamePopup", {1000, 560}, "Name your Guild");
    auto* self = panel.Parent()->AddBehaviour<GuildNamePopup>();
    self->homeManager = &home;
    PopupOf(panel).onConfirm = [self] { self->UpdateGuildName(); };

    auto& prompt = ui::AddText(
        panel, "prompt", "Every guild needs a name. Choose yours:", ui::kBody, TextAlign::Center);
    prompt.SetFrame(ui::kMargin, 120, 1000 - 2 * ui::kMargin, 48);
    prompt.color = ui::kSecondary;

    auto* input = panel.Add<InputField>("guildName");
    input->SetFrame(100, 192, 800, 96);
    input->placeholder = "Guild name";
    input->fontSize = ui::kHeading;
    input->color = ui::kBackground;
    input->outline = ui::kAccent;
    input->outlineWidth = 2.0f;
    self->guildName = input;

    // Both messages use the same frame, which works because UpdateGuildName hides both before
    // showing one.
    auto error = [&](const char* name, const char* text) {
        Text& t = ui::AddText(panel, name, text, ui::kSmall, TextAlign::Center);
        t.SetFrame(ui::kMargin, 300, 1000 - 2 * ui::kMargin, 40);
        t.color = ui::kRed;
        t.SetActive(false);
        return &t;
    };
    self->errorEmpty = error("errorEmpty", "The guild needs a name.");
    // The 20 is written out by hand and must follow kMaxNameLength.
    self->errorTooLong = error("errorTooLong", "The name is too long: 20 characters at most.");

    Button& confirm = ui::AddTextButton(panel, "confirmButton", "Confirm", true);
    confirm.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    confirm.SetPosition({0, -ui::kMargin});
    confirm.SetSize({320, ui::kButtonHeight});
    confirm.AddListener([self] { self->UpdateGuildName(); });
    self->confirmButton = &confirm;
    return *self;
}

}  // namespace gh
