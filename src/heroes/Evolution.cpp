/*
 * Decides whether a hero may change class and carries the change out. Evolve makes every check
 * before its first change, so a refusal leaves hero and inventory untouched; after that it pays,
 * unequips, switches class, saves and counts the quest.
 */
#include "heroes/Evolution.h"

#include <algorithm>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/SaveTransaction.h"
#include "progression/GlobalData.h"

namespace gh::evolution {

bool IsUnitValidForChange(const HeroData& hero, const UnitDataTemplate& unit) {
    const auto& active = hero.activeTemplateData;
    if (!active || active->level < HeroTemplateData::kMaxLevel)
        return false;
    return std::find(unit.requirements.begin(), unit.requirements.end(),
                     active->unitDataTemplateName) != unit.requirements.end();
}

int32_t CountEvolutionItems(const ItemData& evolutionItem) {
    return InventoryData::GetTotalQuantity(evolutionItem);
}

EvolveResult Evolve(HeroData& hero, const UnitDataTemplate& unit, const ItemData& evolutionItem) {
    if (!IsUnitValidForChange(hero, unit) || !hero.GetTemplateDataWithTemplate(unit))
        return EvolveResult::NotAllowed;
    if (CountEvolutionItems(evolutionItem) < unit.evolutionItemAmount)
        return EvolveResult::NotEnoughItems;
    auto& active = *hero.activeTemplateData;
    // One free slot is needed for each entry in the class's items. Slots that the payment may
    // empty are not counted, as it has not been made yet.
    if (InventoryData::GetInventoryFreeSlots() < static_cast<int32_t>(active.items.size()))
        return EvolveResult::NoRoomToUnequip;

    SaveTransaction saving;
    // The amount is set on a clone, leaving the caller's item unchanged.
    auto price = evolutionItem.GetClone();
    price->quantity = unit.evolutionItemAmount;
    if (price->quantity > 0)
        InventoryData::RemoveQuantity(*price);
    // Unequipping comes before the switch, while the old class is still the active one.
    active.UnequipAllItems();
    hero.SetActiveTemplateData(unit);
    HeroesData::SaveHeroes();
    GlobalData::UpdateQuest(QuestType::EvolveHero);
    return EvolveResult::Evolved;
}

}  // namespace gh::evolution
