#pragma once

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/UnitCard.h"
#include "spells/SpellManager.h"

namespace gh::test {

// The card the battle screen shows a unit with (the unit must be on a screen's board).
inline UnitCard* CardOf(const BattleUnit* unit) {
    auto* screen = dynamic_cast<BattleManager*>(unit->GetSpellManager()->battle->observer);
    return screen != nullptr ? screen->CardOf(unit) : nullptr;
}
inline UnitCard* CardOf(const BattleUnit& unit) {
    return CardOf(&unit);
}

}  // namespace gh::test
