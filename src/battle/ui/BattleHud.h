#pragma once

namespace gh {

class BattleManager;
class Node;
struct BattleSceneConfig;

// The battle screen's parts around the cards, built into the scene's canvas and wired to
// the battle. Layout numbers are canvas units of the reference canvas.
namespace battlehud {

// The turn-order strip with its show/hide control, and the wave bar.
void BuildTopBar(Node& canvas, BattleManager& battle);
// The information panel along the bottom ("UnitBattleInfo") with the pass, move and auto
// battle controls.
void BuildInfoPanel(Node& canvas, BattleManager& battle, bool autoBattle);
// The battle speeds (1x, 2x, 4x) and "Skip", in the information panel (built before).
void BuildSpeedControls(Node& canvas, BattleManager& battle);
// Pause and instant-win controls, the wave and boss titles.
void BuildOverlays(Node& canvas, BattleManager& battle);
// The pause, lost and won panels; the won panel holds "rewardsContainer".
void BuildEndPanels(Node& canvas, BattleManager& battle);

}  // namespace battlehud
}  // namespace gh
