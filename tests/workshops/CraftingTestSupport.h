#pragma once

#include <memory>
#include <string>

#include "items/ItemData.h"
#include "workshops/CraftingRecipe.h"

namespace gh::test {

// A stack of a crafting reagent.
inline ItemPtr Reagent(const std::string& name, int quantity, int stackSize = 20) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->quantity = quantity;
    item->stackSize = stackSize;
    item->type = ItemType::CraftingReagent;
    return item;
}

// A recipe's line: `amount` of one reagent.
inline CraftingRecipeReagent Line(const std::string& name, int amount, int stackSize = 20) {
    CraftingRecipeReagent line;
    line.craftingReagent.itemData = Reagent(name, 1, stackSize);
    line.amount = amount;
    return line;
}

}  // namespace gh::test
