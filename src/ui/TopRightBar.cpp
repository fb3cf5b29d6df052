/*
 * Builds a bar with the gold amount, a home button and a settings button, and keeps the amount
 * current. Build makes the nodes and records which buttons are wanted; Start turns that into shown
 * or hidden buttons and fits the width, and Update rereads the gold. Gold and settings come
 * through static hooks that all bars share.
 */
#include "ui/TopRightBar.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "ui/Ui.h"

namespace gh {

// Needs the pointers Build fills in. The buttons are switched before FitRow because it counts
// shown children only.
void TopRightBar::Start() {
    homeButton->SetActive(showHomeButton);
    settingsButton->SetActive(showSettingsButton && static_cast<bool>(settingsPopup));
    // The bar keeps to the right edge: it is as wide as what it shows.
    ui::FitRow(*static_cast<LayoutGroup*>(GetNode()));
    Update();
}

void TopRightBar::Update() {
    goldAmount->text = std::to_string(goldSource ? goldSource() : 0);
}

void TopRightBar::GoToHomeScene() {
    GetEngine().LoadScene("HomeScene");
}

void TopRightBar::SettingsClick() {
    if (!settingsPopup)
        return;
    if (Node* canvas = GetScene()->FindObject("Canvas"))
        settingsPopup(*canvas);
}

TopRightBar& TopRightBar::Build(Node& canvas, bool showHome, bool showSettings) {
    auto* bar = canvas.Add<LayoutGroup>("TopRightBar", LayoutKind::Row);
    // Anchor and pivot are both the top right corner, so a change of width moves the left edge.
    bar->SetAnchors({1, 0}, {1, 0}, {1, 0});
    bar->SetPosition({-ui::kMargin, ui::kMargin});
    bar->SetSize({560, 96});
    bar->SetDrawOrder(50);
    auto* self = bar->AddBehaviour<TopRightBar>();
    self->showHomeButton = showHome;
    self->showSettingsButton = showSettings;

    Image& gold = ui::AddPanel(*bar, "gold");
    gold.SetSize({320, 96});
    gold.pointerTarget = false;
    Image& icon = ui::AddIcon(gold, "goldIcon", "UI/gold");
    icon.SetFrame(12, 12, 72, 72);
    Text& amount = ui::AddText(gold, "goldAmount", "0", ui::kHeading, TextAlign::Right);
    amount.Stretch(96, 0, 20, 0);
    amount.color = ui::kAccent;
    self->goldAmount = &amount;

    Button& home = ui::AddIconButton(*bar, "homeButton", "UI/home");
    home.SetSize({96, 96});
    home.AddListener([self] { self->GoToHomeScene(); });
    self->homeButton = &home;
    Button& settings = ui::AddIconButton(*bar, "settingsButton", "UI/settings");
    settings.SetSize({96, 96});
    settings.AddListener([self] { self->SettingsClick(); });
    self->settingsButton = &settings;
    return *self;
}

}  // namespace gh
