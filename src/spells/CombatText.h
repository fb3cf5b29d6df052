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
    static constexpr float kRise = 80.0f;
    static constexpr float kFontSize = 40.0f;
    static constexpr float kCriticalFontSize = 56.0f;

    // A new floating text under `parent`, centred at `offset` from the parent's centre.
    static CombatText* Create(Node& parent, Vec2 offset);

    void SetCombatText(const std::string& text);
    const std::string& GetCombatText() const;
    void SetTextColor(Color color);
    void ShowCriticalIcon();
    // Rises and fades over its lifetime.
    void Update() override;

    Text* combatText = nullptr;
    Image* criticalIcon = nullptr;
    Image* criticalIconOutline = nullptr;

  private:
    Routine FadeAway();

    double born_ = -1.0;
    Vec2 start_{};
    Color textColor_{1, 1, 1, 1};
    Color iconColor_{1, 1, 1, 1};
};

}  // namespace gh
