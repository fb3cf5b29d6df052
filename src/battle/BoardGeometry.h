#pragma once

#include "battle/UnitEnums.h"
#include "platform/Geometry.h"

// The board as the battle screen draws it, in canvas units. Spells fly across it, so how long a
// flight takes follows from where the cards stand; the screen is built from these same numbers.
namespace gh::board {

inline constexpr float kCardWidth = 216.0f;
inline constexpr float kCardHeight = 420.0f;
inline constexpr float kCardGap = 16.0f;
inline constexpr float kDoubleCardWidth = 2 * kCardWidth + kCardGap;
inline constexpr float kSideWidth = 4 * kCardWidth + 3 * kCardGap;
inline constexpr float kSideMargin = 32.0f;
inline constexpr float kCardsY = 184.0f;
// Heroes on the left, position 3 nearest the middle; enemies on the right.
inline constexpr float kLeftX = kSideMargin;
inline constexpr float kRightX = kCanvasWidth - kSideMargin - kSideWidth;
// A card's spell marker: a small square centred across the card, where effects leave and land.
inline constexpr float kMarkerSize = 8.0f;
inline constexpr float kMarkerX = kCardWidth / 2 - kMarkerSize / 2;
inline constexpr float kMarkerY = 150.0f;
// A double card's parts narrower than a card stay centred on it.
inline constexpr float kDoubleShift = (kDoubleCardWidth - kCardWidth) / 2;

// The marker's centre for a card standing `cardX` into its side's row.
Vec2 MarkerCentre(UnitSide side, float cardX, bool doubleSize);

}  // namespace gh::board
