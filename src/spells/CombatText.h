#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Image;
class Node;
class Text;

// A number or word floating over a unit for a moment.
class CombatText : public Behaviour {
  public:
    static constexpr double kLifetime = 1.0;

    // A new floating text under `parent`, centred at `offset` from the parent's centre.
    static CombatText* Create(Node& parent, Vec2 offset);

    void SetCombatText(const std::string& text);
    const std::string& GetCombatText() const;
    void SetTextColor(Color color);
    void ShowCriticalIcon();

    Text* combatText = nullptr;
    Image* criticalIcon = nullptr;
    Image* criticalIconOutline = nullptr;

  private:
    Routine FadeAway();
};

}  // namespace gh
