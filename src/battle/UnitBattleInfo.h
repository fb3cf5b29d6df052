#pragma once

#include "platform/Behaviour.h"

namespace gh {

class BattleManager;
class Node;
class Spell;
class UnitCard;

// The information panel of the unit being looked at, scene object "UnitBattleInfo". The
// unit's spell buttons are lent to the panel while it is shown; the rest of the panel's
// fill-in belongs to the battle screen.
class UnitBattleInfo : public Behaviour {
  public:
    virtual void ShowUnitInfo(UnitCard* unitCard);
    virtual void ShowSpellInfo(Spell& spell);
    virtual void HideSpellInfo();
    // Puts every lent spell button back on its own card.
    void ReturnSpells();

    BattleManager* battleManager = nullptr;
    Node* spellsContainer = nullptr;
    UnitCard* shownUnit = nullptr;
    Spell* shownSpell = nullptr;
    bool spellPopupVisible = false;
};

}  // namespace gh
