#pragma once

#include "items/ItemEnums.h"
#include "platform/Geometry.h"

namespace gh::battleui {

// The battle screen's palette and type sizes, in canvas units of the reference canvas.
inline const Color kBackground = Color::Hex("#17151d");
inline const Color kPanel = Color::Hex("#25212d");
inline const Color kPanelSeeThrough = Color::Hex("#25212df2");
inline const Color kBorder = Color::Hex("#3a3445");
inline const Color kRaised = Color::Hex("#302a3a");
inline const Color kText = Color::Hex("#ece6d6");
inline const Color kSecondary = Color::Hex("#a39a8a");
inline const Color kAccent = Color::Hex("#d9a441");
inline const Color kAccentText = Color::Hex("#17151d");
inline const Color kVeil{0.0f, 0.0f, 0.0f, 0.6f};
inline const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

inline constexpr float kTitle = 64;
inline constexpr float kHeading = 40;
inline constexpr float kBody = 30;
inline constexpr float kSmall = 24;

// The frame colour of an item of that quality.
Color QualityColor(ItemQuality quality);

}  // namespace gh::battleui
