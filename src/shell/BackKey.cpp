/*
 * Turns Escape into one step back. OnKey tries the visible back buttons, then loads the home
 * scene, and on home asks before quitting; the first step that works ends the key press.
 */
#include "shell/BackKey.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "ui/ConfirmPopup.h"

namespace gh {

bool BackKey::OnKey(const std::string& key) {
    if (key != "Escape")
        return false;
    if (ClickBackButton())
        return true;
    if (GetScene()->Name() != kHomeScene) {
        GetEngine().LoadScene(kHomeScene);
        return true;
    }
    AskToQuit();
    return true;
}

// Tries the names in the order of kBackButtons and clicks the first button that passes the checks.
// A false result, also from the click itself, makes OnKey go on to the next step.
bool BackKey::ClickBackButton() {
    Node& root = GetScene()->Root();
    InputDispatcher& input = GetEngine().Input();
    for (const char* name : kBackButtons) {
        std::vector<Node*> found;
        root.FindAll(name, found, true);
        for (Node* n : found) {
            auto* button = dynamic_cast<Button*>(n);
            // Only what the player could press: shown, enabled and not under something else.
            if (button == nullptr || !button->ActiveInHierarchy() || !button->interactable ||
                input.CoveredBy(*button) != nullptr)
                continue;
            return input.Click(*button);
        }
    }
    return false;
}

// The popup is built on first use and then reused. Without a canvas nothing is shown, yet OnKey
// still reports the key as handled.
void BackKey::AskToQuit() {
    if (quitConfirm == nullptr) {
        Node* canvas = GetScene()->FindObject("Canvas");
        if (canvas == nullptr)
            return;
        quitConfirm = &ConfirmPopup::Build(*canvas, "quitConfirm", "Quit", "Quit", "Stay");
        quitConfirm->GetNode()->SetDrawOrder(300);
    }
    System* system = GetServices().system;
    quitConfirm->Show("Quit the game? Your guild is saved.", [system] {
        if (system != nullptr)
            system->Quit();
    });
}

void BackKey::AddTo(Scene& scene) {
    scene.Root().Add<Node>("BackKey")->AddBehaviour<BackKey>();
}

}  // namespace gh
