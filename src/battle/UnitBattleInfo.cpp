/*
 * Fills the panel for one unit: ShowUnitInfo stores the unit, then writes its numbers, controls,
 * spells and gear in turn. Spell buttons and passive icons are not copied but moved out of the
 * unit's card, and lent_ remembers where they came from, so an earlier loan has to be returned
 * before the next one starts. The spell popup's state is kept in shownSpell and spellPopupVisible,
 * which change even when no popup is bound.
 */
#include "battle/UnitBattleInfo.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/UnitCard.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "spells/PassiveSkill.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellInfoPopup.h"

namespace gh {

ItemPtr UnitBattleInfo::GetItemDataEquipedByType(const std::vector<ItemPtr>& items,
                                                 ItemType itemType) {
    for (const auto& item : items) {
        if (item && item->type == itemType)
            return item;
    }
    return nullptr;
}

// Units are compared by address, so the very object the manager has selected must be passed;
// without a manager the answer is false.
bool UnitBattleInfo::PlayerCommandsActingUnit(const BattleUnit& unit) const {
    if (battleManager == nullptr || battleManager->GetSelectedUnit() != &unit)
        return false;
    return !battleManager->ControlledByAI(unit);
}

void UnitBattleInfo::ShowActionButtons() {
    if (actionButtons != nullptr)
        actionButtons->SetActive(shownUnit != nullptr && PlayerCommandsActingUnit(*shownUnit));
    if (moveButton != nullptr)
        moveButton->interactable = MoveButtonClickable();
}

// False for one case alone: a unit the player commands that is rooted. With no unit, or one the
// player does not command, it answers true.
bool UnitBattleInfo::MoveButtonClickable() const {
    if (shownUnit == nullptr || !PlayerCommandsActingUnit(*shownUnit))
        return true;
    return !shownUnit->IsRooted();
}

void UnitBattleInfo::ShowUnitInfo(BattleUnit* unitCard) {
    // An empty place leaves the panel untouched: the previous unit stays shown and its buttons
    // stay lent.
    if (unitCard == nullptr || unitCard->IsEmpty() || unitCard->GetUnitData() == nullptr)
        return;
    shownUnit = unitCard;
    ShowNumbers(*unitCard);
    ShowActionButtons();

    // Has to precede the new loans. If the same unit is shown twice, its buttons still sit in
    // spellsContainer, and Lend would record the panel itself as their home.
    ReturnSpells();
    if (UnitCard* card = battleManager != nullptr ? battleManager->CardOf(unitCard) : nullptr) {
        for (SpellButton* button : card->GetSpellButtons())
            Lend(button->GetNode());
        for (Node* icon : card->GetPassiveSkillObjects())
            Lend(icon);
    }
    ShowGear(*unitCard);
}

void UnitBattleInfo::ShowNumbers(BattleUnit& unit) {
    const UnitData& d = *unit.GetUnitData();
    if (stats.life != nullptr)
        stats.life->text = std::to_string(d.currentLife) + " / " + std::to_string(d.maxLife);
    stats.ShowNumbers(d);
    if (unitName != nullptr)
        unitName->text = d.unitName;
    if (unitImage != nullptr) {
        unitImage->sprite = d.thumbnailSpriteName;
        unitImage->mirrored = unit.GetSide() == UnitSide::Right;
    }
}

void UnitBattleInfo::Lend(Node* button) {
    // A node without a parent is refused, because there would be no home to return it to.
    if (button == nullptr || spellsContainer == nullptr || button->Parent() == nullptr)
        return;
    lent_.emplace_back(button, button->Parent());
    button->SetParent(spellsContainer);
}

void UnitBattleInfo::ReturnSpells() {
    for (auto [button, home] : lent_) {
        if (button->IsDestroyed() || home->IsDestroyed())
            continue;
        button->SetParent(home);
        // Passive icons come back through this loop too; the lookup picks out the nodes that carry
        // a SpellButton to unselect.
        if (SpellButton* spell = button->Get<SpellButton>())
            spell->Unselect();
    }
    lent_.clear();
    if (spellPopupVisible)
        HideSpellInfo();
    // HideSpellInfo leaves shownSpell as it is, so it is cleared separately here.
    shownSpell = nullptr;
}

void UnitBattleInfo::ShowGear(BattleUnit& unit) {
    const std::array<std::pair<Node*, ItemType>, 3> areas{
        {{weaponContainer, ItemType::Weapon},
         {armorContainer, ItemType::Armor},
         {accessoryContainer, ItemType::Accessory}}};
    for (auto [area, type] : areas) {
        if (area == nullptr)
            continue;
        for (const auto& child : area->Children())
            child->Destroy();
        // The frame is cloned whether or not an item is worn, so an empty slot shows it as well.
        if (defaultGradeFrame != nullptr) {
            auto frame = defaultGradeFrame->Clone();
            frame->SetActive(true);
            area->AddChild(std::move(frame));
        }
        if (ItemPtr item = GetItemDataEquipedByType(unit.GetItems(), type))
            Item::Create(*area, item, kGearScale).isBattleItem = true;
    }
}

void UnitBattleInfo::ShowSpellInfo(Spell& spell) {
    shownSpell = &spell;
    spellPopupVisible = true;
    if (spellInfoPopup == nullptr)
        return;
    spellInfoPopup->SetPopupData(spell, 0, spell.GetUnitCard());
    spellInfoPopup->GetNode()->SetActive(true);
}

void UnitBattleInfo::ShowSpellInfo(PassiveSkill& passiveSkill, BattleUnit* unitCard) {
    // A passive skill is no Spell, so shownSpell is null while its popup is open;
    // spellPopupVisible is the field that tells whether one is showing.
    shownSpell = nullptr;
    spellPopupVisible = true;
    if (spellInfoPopup == nullptr)
        return;
    spellInfoPopup->SetPopupData(passiveSkill, 0, unitCard);
    spellInfoPopup->GetNode()->SetActive(true);
}

void UnitBattleInfo::HideSpellInfo() {
    spellPopupVisible = false;
    if (spellInfoPopup != nullptr)
        spellInfoPopup->GetNode()->SetActive(false);
}

}  // namespace gh
