#pragma once

#include <functional>
#include <string>

#include "platform/Geometry.h"

namespace gh {

class BattleLogManager;
class BattleStatsManager;
class Image;
class Node;

namespace battleui {

inline constexpr int kPopupDrawOrder = 3000;

// A popup root named `name` over the whole canvas, hidden: a 60 % veil and a centred panel
// with a title and a close button named `closeName` that runs `onClose`. Returns the panel.
Image& AddPopupPanel(Node& canvas, const std::string& name, Vec2 size, const std::string& title,
                     const std::string& closeName, std::function<void()> onClose);

}  // namespace battleui

// The statistics table popup and its row template, wired to the manager.
void BuildBattleStatsPopup(Node& canvas, BattleStatsManager& manager);
// The log popup, its entry and target-line templates, wired to the manager.
void BuildBattleLogPopup(Node& canvas, BattleLogManager& manager);

}  // namespace gh
