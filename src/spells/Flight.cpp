/*
 * Turns the straight-line distance between two points into a clamped travel time: 1000 units take
 * 0.4 seconds, 5000 take 0.6.
 */
#include "spells/Flight.h"

#include <algorithm>
#include <cmath>

namespace gh::flight {

double Seconds(Vec2 from, Vec2 to, bool instant) {
    if (instant)
        return kInstantSeconds;
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    return std::clamp(static_cast<double>(distance / kSpeed), kMinSeconds, kMaxSeconds);
}

}  // namespace gh::flight
