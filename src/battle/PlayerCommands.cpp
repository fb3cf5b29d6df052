/*
 * Handles the player's clicks on spells, units, turn-order icons and the move button. The clicks
 * share three pieces of state: the chosen spell, move mode and the previewed unit. Choosing a
 * spell or entering move mode marks the cards that may be clicked next, and a click on a marked
 * card becomes a BattleCommand passed to Execute. Choosing a spell leaves move mode, and the move
 * button drops the spell, so these handlers keep at most one of the two active. With neither
 * active, a click on a unit previews it.
 */
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/BattleWidgets.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"

namespace gh {

// The mark on the card is what decides whether a click counts as a valid target, so marks must be
// cleared or redrawn whenever the choice changes. A unit without a card is never marked.
bool BattleManager::Marked(const BattleUnit* unit) const {
    const UnitCard* card = CardOf(unit);
    return card != nullptr && card->IsAvailableTarget();
}

// Finds the card through previewUnit and leaves that field as it is, so call this before
// previewUnit is cleared or replaced.
void BattleManager::HidePreviewFrame() {
    if (UnitCard* card = CardOf(previewUnit))
        card->HidePreview();
}

// Changes the look of the button and not selectedSpell. A null spell, or one without a card or
// button, is passed over.
void BattleManager::ShowSpellSelected(const Spell* spell, bool selected) {
    UnitCard* card = spell != nullptr ? CardOf(spell->GetUnitCard()) : nullptr;
    if (SpellButton* button = card != nullptr ? card->GetSpellButton(spell) : nullptr) {
        if (selected)
            button->Select();
        else
            button->Unselect();
    }
}

// Leaves the target marks in place; callers clear or replace them first.
void BattleManager::LeaveMoveMode() {
    moveButtonEnabled = false;
    if (moveButtonHighlite != nullptr)
        moveButtonHighlite->SetActive(false);
}

// Each listener keeps the raw spell pointer and this manager, so both must live for as long as the
// button can be clicked.
void BattleManager::AddSpellsListener(UnitCard& card) {
    for (SpellButton* shown : card.GetSpellButtons()) {
        Spell* spell = shown->GetSpell();
        if (Button* button = shown->GetButton())
            button->AddListener([this, spell] { SpellClick(spell); });
    }
}

// Old marks go first, or targets of an earlier spell or of a move would stay clickable. The
// friendly look is chosen once from the spell's team, not for each unit.
void BattleManager::HighliteTargets(Spell& spell) {
    RemoveTargets();
    const bool friendly = spell.GetSpellData()->targetTeam == TargetTeam::Own;
    for (BattleUnit* unit : model_->ValidTargets(spell)) {
        if (UnitCard* card = CardOf(unit))
            card->ShowTargetIcon(friendly);
    }
}

void BattleManager::RemoveTargets() {
    for (const auto* side : {&model_->leftUnits, &model_->rightUnits}) {
        for (BattleUnit* unit : *side) {
            if (UnitCard* card = CardOf(unit))
                card->HideTargetIcon();
        }
    }
}

void BattleManager::SpellClick(Spell* spell) {
    BattleUnit* unit = GetSelectedUnit();
    if (spell == nullptr || unit == nullptr)
        return;
    // Once the cast is on its way, or the turn is over, the choice is settled.
    if (!model_->AwaitingChoice())
        return;
    // A spell other than the chosen one must pass all these checks; if it fails one, the present
    // choice stays. A click on the chosen spell skips to the next branch and drops it, so the
    // button works as a toggle.
    if (!spell->IsOnCooldown() && spell->GetUnitCard() == unit && !ControlledByAI(*unit) &&
        spell != selectedSpell && spell->OwnerCanCastSpell(unit->GetPositions())) {
        ChooseSpell(*spell);
    } else if (spell == selectedSpell) {
        RemoveTargets();
        DropChosenSpell();
    }
}

// The old button is unselected while selectedSpell still names it. HighliteTargets also wipes the
// marks left by move mode, which is why LeaveMoveMode needs no clean-up of its own.
void BattleManager::ChooseSpell(Spell& spell) {
    if (selectedSpell != nullptr && selectedSpell != &spell)
        ShowSpellSelected(selectedSpell, false);
    ShowSpellSelected(&spell, true);
    selectedSpell = &spell;
    HighliteTargets(spell);
    LeaveMoveMode();
}

// Does not touch the marks, so callers pair it with RemoveTargets.
void BattleManager::DropChosenSpell() {
    if (selectedSpell != nullptr)
        ShowSpellSelected(selectedSpell, false);
    selectedSpell = nullptr;
}

// The frame is hidden before previewUnit is cleared, because the card is found through that field.
// The info panel goes back to the acting unit.
void BattleManager::EndPreview() {
    HidePreviewFrame();
    previewUnit = nullptr;
    ShowUnitInfo(GetSelectedUnit());
    HidePreviewIcons();
}

// Tries a move first, then a preview, then a cast. In move mode, or with a spell chosen, a click
// on an unmarked card does nothing.
void BattleManager::UnitClick(BattleUnit* card) {
    if (card == nullptr)
        return;
    BattleUnit* selectedUnit = GetSelectedUnit();
    if (moveButtonEnabled && card != selectedUnit && Marked(card)) {
        if (selectedUnit != nullptr)
            Execute(BattleCommand::Move(selectedUnit, card));
        return;
    }
    // Clicking the previewed unit again, or the acting unit, ends the preview. An empty place that
    // is neither of them is ignored.
    if (selectedSpell == nullptr && !moveButtonEnabled) {
        if (card != previewUnit && card != selectedUnit && !card->IsEmpty()) {
            HidePreviewFrame();
            PreviewUnit(card);
            ShowPreviewIcon(card);
        } else if (card == previewUnit || card == selectedUnit) {
            EndPreview();
        }
    }
    if (selectedSpell != nullptr && Marked(card) && !model_->castingSpell &&
        selectedUnit != nullptr) {
        // The command carries the spell's index in the caster's list, not a pointer: the third
        // spell is sent as 2. If the chosen spell is not in that list, no command is sent.
        const auto& spells = selectedUnit->GetSpells();
        const auto at = std::find(spells.begin(), spells.end(), selectedSpell);
        if (at != spells.end())
            Execute(
                BattleCommand::Cast(selectedUnit, static_cast<int32_t>(at - spells.begin()), card));
    }
}

// Does not hide the frame of the unit previewed before; callers do that first, while previewUnit
// still names it.
void BattleManager::PreviewUnit(BattleUnit* card) {
    if (card == nullptr || card->IsEmpty())
        return;
    previewUnit = card;
    if (UnitCard* shown = CardOf(card))
        shown->ShowPreview();
    ShowUnitInfo(card);
}

// One pass lights the icons of this unit and clears the rest, so no separate call to
// HidePreviewIcons is needed. Children without an OrderIcon are skipped.
void BattleManager::ShowPreviewIcon(BattleUnit* card) {
    for (const auto& child : unitsOrderContainer->Children()) {
        if (OrderIcon* icon = child->Get<OrderIcon>()) {
            if (icon->GetUnitCard() == card)
                icon->ShowPreview();
            else
                icon->HidePreview();
        }
    }
}

void BattleManager::HidePreviewIcons() {
    for (const auto& child : unitsOrderContainer->Children()) {
        if (OrderIcon* icon = child->Get<OrderIcon>())
            icon->HidePreview();
    }
}

void BattleManager::OrderIconClick(BattleUnit* card) {
    HidePreviewIcons();
    HidePreviewFrame();
    BattleUnit* selectedUnit = GetSelectedUnit();
    // previewUnit still holds the earlier choice here, so a second click on the same icon turns
    // its preview off.
    if (card == previewUnit) {
        previewUnit = nullptr;
        ShowUnitInfo(selectedUnit);
    } else if (card != selectedUnit) {
        ShowPreviewIcon(card);
        PreviewUnit(card);
    } else {
        ShowUnitInfo(selectedUnit);
    }
}

void BattleManager::MoveButtonClick() {
    BattleUnit* unit = GetSelectedUnit();
    // The button does not answer while the acting unit is rooted, nor outside the player's
    // turn.
    if (unit == nullptr || unit->IsRooted() || ControlledByAI(*unit) || !model_->AwaitingChoice())
        return;
    // Marks and chosen spell are dropped before the toggle is looked at, so switching move mode
    // off leaves no marks behind, and switching it on starts from a clean board.
    RemoveTargets();
    DropChosenSpell();
    if (moveButtonEnabled) {
        LeaveMoveMode();
        return;
    }
    moveButtonEnabled = true;
    if (moveButtonHighlite != nullptr)
        moveButtonHighlite->SetActive(true);
    HighliteTargetsForMove();
}

// A move goes to a neighbouring position on the same side, so from position 2 the units at 1 and 3
// are marked. Double-size units neither move this way nor serve as a destination. Empty places are
// not filtered out.
void BattleManager::HighliteTargetsForMove() {
    BattleUnit* unit = GetSelectedUnit();
    if (unit == nullptr || unit->IsDoubleSizeUnit())
        return;
    const int32_t p = unit->GetSinglePosition();
    for (BattleUnit* card : GetAllUnits()) {
        if (card == unit || card->GetSide() != unit->GetSide() || card->IsDoubleSizeUnit())
            continue;
        const int32_t q = card->GetSinglePosition();
        if (q == p + 1 || q == p - 1) {
            if (UnitCard* shown = CardOf(card))
                shown->ShowTargetIcon(true);
        }
    }
}

}  // namespace gh
