#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class ConfirmPopup;

// The phone's Back key (Escape on the desktop) when nothing above took it: a popup closes
// first (the canvas's own keys), then a screen's inner panel goes back through its back
// button, then the screen leaves for home; on home it asks before the game quits. Sits on the
// scene's last node, so every screen's own use of the key comes first.
class BackKey : public Behaviour {
  public:
    // The back buttons of inner panels, by their node names.
    static constexpr const char* kBackButtons[] = {"backButton", "GoBackFromHeroesList",
                                                   "HideHeroes"};
    static constexpr const char* kHomeScene = "HomeScene";

    ConfirmPopup* quitConfirm = nullptr;

    bool OnKey(const std::string& key) override;

    // Adds the key to a built scene.
    static void AddTo(Scene& scene);

  private:
    bool ClickBackButton();
    void AskToQuit();
};

}  // namespace gh
