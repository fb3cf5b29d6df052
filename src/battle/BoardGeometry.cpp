#include "battle/BoardGeometry.h"

namespace gh::board {

Vec2 MarkerCentre(UnitSide side, float cardX, bool doubleSize) {
    // Summed in the order the screen's layout sums them, so both give the same floats.
    const float row = side == UnitSide::Left ? kLeftX : kRightX;
    const float x = row + cardX + (doubleSize ? kMarkerX + kDoubleShift : kMarkerX);
    const float y = kCardsY + kMarkerY;
    return {x + kMarkerSize * 0.5f, y + kMarkerSize * 0.5f};
}

}  // namespace gh::board
