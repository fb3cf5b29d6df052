#pragma once

#include "content/EnumNames.h"
#include "items/ItemEnums.h"
#include "items/LootContent.h"

namespace gh::testing {

// Every folder the item generators read holds exactly one picture, "<folder>/a", so a picture
// pick is always the draw 0; the skills cover every rune quality and one unique skill.
inline LootContent FullLootContent() {
    LootContent content;
    for (const auto& w : EnumTable<WeaponType>::entries) {
        for (const auto& q : EnumTable<ItemQuality>::entries) {
            const std::string folder =
                "Items/Weapon/" + std::string(w.name) + "/" + std::string(q.name);
            content.SetPictures(folder, {folder + "/a"});
        }
    }
    content.SetPictures("Items/Armor", {"Items/Armor/a"});
    content.SetPictures("Items/Accessory/Ring", {"Items/Accessory/Ring/a"});
    content.SetPictures("Items/Accessory/Necklace", {"Items/Accessory/Necklace/a"});
    content.SetItemSkills({
        {"Vigor", ItemQuality::Rare, false, RuneTarget::Any, "Rune of Vigor", "Runes/vigor"},
        {"Bleed", ItemQuality::Epic, false, RuneTarget::Weapon, "Rune of Bleeding", "Runes/bleed"},
        {"Storm", ItemQuality::Legendary, false, RuneTarget::Armor, "Rune of Storms",
         "Runes/storm"},
        {"Crown", ItemQuality::Mythic, true, RuneTarget::Any, "Rune of Kings", "Runes/crown"},
        {"Fury", ItemQuality::Mythic, false, RuneTarget::Accessory, "Rune of Fury", "Runes/fury"},
    });
    return content;
}

}  // namespace gh::testing
