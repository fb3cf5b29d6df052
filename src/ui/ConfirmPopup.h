#pragma once

#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Button;
class Node;
class Text;

// A question with two answers: popup `name` with "confirmText", "confirmButton" and
// "cancelButton". Confirm (or Return) closes it and runs the action given to Show; Cancel,
// Escape and the close button only close it.
class ConfirmPopup : public Behaviour {
  public:
    Text* message = nullptr;
    Button* confirmButton = nullptr;
    Button* cancelButton = nullptr;

    // Shows the question; `onConfirm` runs once if the player confirms.
    void Show(const std::string& text, std::function<void()> onConfirm);
    void Confirm();
    void Cancel();

    // Builds the popup, hidden, on the canvas.
    static ConfirmPopup& Build(Node& canvas, const std::string& name, const std::string& title,
                               const std::string& confirmLabel = "Confirm",
                               const std::string& cancelLabel = "Cancel");

  private:
    std::function<void()> onConfirm_;
};

}  // namespace gh
