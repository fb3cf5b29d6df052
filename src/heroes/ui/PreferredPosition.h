#pragma once

#include <array>

#include "platform/Behaviour.h"

namespace gh {

class Image;
class Node;
struct UnitDataTemplate;

// Four markers showing from which positions a class casts its spells: each grows with the
// share of spells usable from there.
class PreferredPosition : public Behaviour {
  public:
    static constexpr float kMarkerSize = 44;

    std::array<Image*, 4> positions{};
    std::array<Image*, 4> activeFrames{};
    std::array<float, 4> scale{0, 0, 0, 0};

    void Setup(const UnitDataTemplate& unitTemplate);
    // Each spell adds a quarter (four spells) or 0.333333 (any other count) to every position
    // it may be cast from.
    static std::array<float, 4> Scales(const UnitDataTemplate& unitTemplate);

    // Markers from the back (position 0) on the left to the front on the right.
    static PreferredPosition& Build(Node& parent);
};

}  // namespace gh
