#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Text;

// The text shown over a card while one of its buff icons is held.
class BuffPopup : public Behaviour {
  public:
    void SetBuffDescription(const std::string& description);

    Text* buffDescription = nullptr;
};

}  // namespace gh
