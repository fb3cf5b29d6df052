#pragma once

#include "items/ItemEnums.h"
#include "platform/Geometry.h"
#include "ui/Ui.h"

namespace gh::battleui {

// The battle screen's palette and type sizes: the shared look, plus the battle's own veils.
using ui::kAccent;
using ui::kAccentText;
using ui::kBackground;
using ui::kBody;
using ui::kBorder;
using ui::kHeading;
using ui::kPanel;
using ui::kRaised;
using ui::kSecondary;
using ui::kSmall;
using ui::kText;
using ui::kTitle;
inline const Color kPanelSeeThrough = Color::Hex("#25212df2");
inline const Color kVeil{0.0f, 0.0f, 0.0f, 0.6f};
inline const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace gh::battleui
