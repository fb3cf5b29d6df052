#pragma once

#include "platform/Behaviour.h"

namespace gh {

class BattleManager;
class Spell;
class UnitCard;

// The information panel of the unit being looked at, scene object "UnitBattleInfo". The
// battle tells it whom to show; the panel's fill-in belongs to the battle screen.
class UnitBattleInfo : public Behaviour {
  public:
    virtual void ShowUnitInfo(UnitCard* unitCard) { shownUnit = unitCard; }
    virtual void ShowSpellInfo(Spell& spell) {
        shownSpell = &spell;
        spellPopupVisible = true;
    }
    virtual void HideSpellInfo() { spellPopupVisible = false; }

    BattleManager* battleManager = nullptr;
    UnitCard* shownUnit = nullptr;
    Spell* shownSpell = nullptr;
    bool spellPopupVisible = false;
};

}  // namespace gh
