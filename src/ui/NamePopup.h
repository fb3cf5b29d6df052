#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Button;
class Engine;
class InputField;
class Node;
class Text;

// What a name-entry popup says and how its nodes are named (scripts type into
// "<name>/<inputName>").
struct NamePopupTexts {
    std::string name;  // the popup's root node
    std::string title;
    std::string prompt;
    std::string inputName;  // the text field
    std::string placeholder;
    std::string emptyError;    // shown in "errorEmpty"
    std::string tooLongError;  // shown in "errorTooLong"
    size_t maxLength = 20;     // characters, whatever the script
};

// Asks for a name of 1 to maxLength characters (spaces around it do not count): Confirm (or Return)
// hands a valid name to onAccept and hides the popup, otherwise it shows why not and stays.
class NamePopup : public Behaviour {
  public:
    std::function<void(const std::string&)> onAccept;
    size_t maxLength = 20;

    InputField* input = nullptr;
    Button* confirmButton = nullptr;
    Text* errorEmpty = nullptr;
    Text* errorTooLong = nullptr;

    // Shows the popup with the field holding `currentName` and no error.
    void Show(const std::string& currentName);
    // The confirm action; false when the name was refused. The name is trimmed first.
    bool Accept();
    void HideErrors();

    // Builds the popup, hidden, on the canvas.
    static NamePopup& Build(Node& canvas, const NamePopupTexts& texts);
};

// The pieces of a name popup's panel (1000 wide), so that every name popup takes a name alike.
namespace ui {

// The name's text field across the middle of the panel, its top at `y`: it takes at most
// `limit` characters, and `onTyped` runs at every change (typing again is the answer to an
// error).
InputField& AddNameField(Node& panel, const std::string& name, const std::string& placeholder,
                         float y, size_t limit, std::function<void()> onTyped);
// An error line under the field, hidden until it is needed, in the red small texts are
// readable in.
Text& AddNameError(Node& panel, const std::string& name, const std::string& text, float y);
// Shows the popup with the caret in its field: the player types without tapping it first.
void ShowNamePopup(Engine& engine, Node& popup, InputField& field);

}  // namespace ui

}  // namespace gh
