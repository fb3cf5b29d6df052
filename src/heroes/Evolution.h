#pragma once

#include <cstdint>

#include "battle/UnitDataTemplate.h"
#include "heroes/HeroData.h"
#include "items/ItemData.h"

namespace gh {

// Moving a hero from its completed class to one that grows out of it.
namespace evolution {

enum class EvolveResult {
    Evolved,
    NotAllowed,       // not a class the hero may evolve into now
    NotEnoughItems,   // fewer evolution items in the inventory than the class asks
    NoRoomToUnequip,  // the current class's equipment would not fit into the inventory
};

inline constexpr const char* kNoRoomToUnequip = "Not enough inventory space to unequip Hero items";

// One of the class's prerequisites is the hero's active class, and that class is complete.
bool IsUnitValidForChange(const HeroData& hero, const UnitDataTemplate& unit);

// How many of the evolution item the inventory holds.
int32_t CountEvolutionItems(const ItemData& evolutionItem);

// Pays `unit.evolutionItemAmount` of `evolutionItem`, returns the active class's equipment to
// the inventory, makes the new class active, saves and counts the evolve quests. Refuses with
// nothing changed; the caller shows the refusal. A hero without a record for the class (a save
// from other content) is refused too, so the item is never paid for nothing.
EvolveResult Evolve(HeroData& hero, const UnitDataTemplate& unit, const ItemData& evolutionItem);

}  // namespace evolution

}  // namespace gh
