#include "battle/UnitBattleInfo.h"

#include <vector>

#include "battle/UnitCard.h"
#include "platform/Node.h"
#include "spells/Spell.h"

namespace gh {

void UnitBattleInfo::ReturnSpells() {
    if (spellsContainer == nullptr)
        return;
    std::vector<Spell*> lent;
    for (const auto& child : spellsContainer->Children()) {
        if (Spell* spell = child->Get<Spell>(); spell != nullptr && spell->GetUnitCard() != nullptr)
            lent.push_back(spell);
    }
    for (Spell* spell : lent) {
        spell->UnselectSpell();
        spell->GetNode()->SetParent(spell->GetUnitCard()->spellsContainer);
    }
    if (shownSpell != nullptr)
        HideSpellInfo();
    shownSpell = nullptr;
}

void UnitBattleInfo::ShowUnitInfo(UnitCard* unitCard) {
    ReturnSpells();
    shownUnit = unitCard;
    if (unitCard == nullptr || spellsContainer == nullptr)
        return;
    for (Spell* spell : unitCard->GetSpells())
        spell->GetNode()->SetParent(spellsContainer);
}

void UnitBattleInfo::ShowSpellInfo(Spell& spell) {
    shownSpell = &spell;
    spellPopupVisible = true;
}

void UnitBattleInfo::HideSpellInfo() {
    spellPopupVisible = false;
}

}  // namespace gh
