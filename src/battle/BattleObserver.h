#pragma once

#include <cstdint>
#include <vector>

namespace gh {

class Spell;
class BattleUnit;

// What the battle screen is told by the rules, at the moment it happens, to show it. It never
// answers: a battle without a screen runs the same without one.
class BattleObserver {
  public:
    virtual ~BattleObserver() = default;

    // A unit took its place (its card is set up).
    virtual void UnitPlaced(BattleUnit& unit) = 0;
    // The wave's units leave the battle (their cards go).
    virtual void UnitsLeaving(const std::vector<BattleUnit*>& units) = 0;
    virtual void StageChanged(int32_t stage) = 0;
    // Everyone is placed and the first wave is about to begin.
    virtual void BattleStarting() = 0;
    // The acting unit changed (nobody: nullptr).
    virtual void UnitSelected(BattleUnit* unit) = 0;
    // The turn order was worked out again.
    virtual void TurnOrderChanged() = 0;
    // The acting unit's turn is under way: its numbers are current.
    virtual void UnitInfoShown(BattleUnit* unit) = 0;
    virtual void TitleShown() = 0;
    virtual void TitleHidden() = 0;
    // The acting unit's turn ends (or its wave does): it is no longer picked out.
    virtual void TurnEnded(BattleUnit* unit) = 0;
    // The wave is over; its units are about to leave.
    virtual void WaveEnding(BattleUnit* acting) = 0;
    // The acting unit waits for the player's command.
    virtual void CommandAwaited(BattleUnit& unit) = 0;
    // Why the player's choosing for the acting unit is over.
    enum class ChoiceEnd { Passed, Moved, AutoBattle };
    virtual void ChoiceEnded(ChoiceEnd why) = 0;
    // A cast was accepted: the spell and its possible targets are shown.
    virtual void CastStarted(BattleUnit& caster, Spell& spell) = 0;
    // A cast at a unit it may not be cast at was refused.
    virtual void CastRefused(Spell& spell) = 0;
    // The cast's targets are known, in the order its effects go.
    virtual void TargetsChosen(const std::vector<BattleUnit*>& targets) = 0;
    // Every effect of the cast is on its way.
    virtual void CastSent(BattleUnit& caster, Spell& spell) = 0;
    // Two units traded places.
    virtual void PlacesExchanged(BattleUnit& a, BattleUnit& b) = 0;
    virtual void AutoBattleChanged() = 0;
    virtual void BattleEnded(bool won) = 0;
};

}  // namespace gh
