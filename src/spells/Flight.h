#pragma once

#include "platform/Geometry.h"

// How long a spell's effect takes to land: it crosses the board at a fixed speed, within a
// shortest and a longest time; an instant effect shows at its target for a moment.
namespace gh::flight {

inline constexpr float kSpeed = 2500.0f;  // canvas units per second
inline constexpr double kMinSeconds = 0.1;
inline constexpr double kMaxSeconds = 0.6;
inline constexpr double kInstantSeconds = 0.2;

double Seconds(Vec2 from, Vec2 to, bool instant);

}  // namespace gh::flight
