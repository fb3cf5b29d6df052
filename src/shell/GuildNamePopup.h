#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Button;
class HomeManager;
class InputField;
class Node;
class Text;

// Asks for the guild's name; the home screen opens it while the guild has none.
class GuildNamePopup : public Behaviour {
  public:
    static constexpr size_t kMaxNameLength = 20;  // characters, whatever the script

    HomeManager* homeManager = nullptr;
    InputField* guildName = nullptr;
    Button* confirmButton = nullptr;
    Text* errorEmpty = nullptr;
    Text* errorTooLong = nullptr;

    void Show(const std::string& currentName);
    // The confirm action: stores a name of 1 to 20 characters, otherwise shows why not.
    void UpdateGuildName();

    static GuildNamePopup& Build(Node& canvas, HomeManager& home);
};

}  // namespace gh
