#pragma once

#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"

namespace gh {

class BattleRewardsManager;
class Button;
class Node;
class Text;

// One amount on the won panel (experience or gold), drawn as a tile beside the item tiles.
class Reward : public Behaviour {
  public:
    // A copy of `widgetTemplate` under `parent`.
    static Reward* Create(Node& parent, const Node& widgetTemplate);
    void SetAmount(int32_t n);

    Text* amount = nullptr;
};

// The won panel's rewards: its "rewardsContainer" (made when the panel has none yet), the
// hidden widget templates and the button back to the dungeon selection, all wired to the
// manager.
void BuildRewardWidgets(Node& wonPanel, BattleRewardsManager& manager);
// Dims a reward tile whose item the inventory had no room for, and says so on the panel.
void MarkLeftBehind(Node& tile);
// Narrows the rewards area to the tiles it holds, so that they stand centred on the panel.
void FitRewardsContainer(Node& container);
// The button back to the dungeon selection ("GoToDungeonsListScene") on a panel that ends the
// battle, unless it has one; `y` is its top below the panel's centre.
void AddLeaveButton(Node& panel, BattleRewardsManager& manager, float y = 200,
                    const char* label = "Continue");

// The log and the statistics beside a panel's way back, so that a finished battle can still
// be looked over.
void AddReviewButtons(Node& panel, std::function<void()> showLog, std::function<void()> showStats);
// "Replay" under a panel's way back, which plays the battle again on screen; it stays
// disabled until the battle has a replay.
Button* AddReplayButton(Node& panel, std::function<void()> play);
// Hides the panel's fresh-start button ("RestartGame") and closes the room it held: a button
// beside it moves to the middle of the row, or else the controls below move up and the box
// shrinks by its row.
void HideRestartButton(Node& panel);

}  // namespace gh
