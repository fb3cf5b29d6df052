#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleWidgets.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"

namespace gh {

void BattleManager::LeaveMoveMode() {
    moveButtonEnabled = false;
    if (moveButtonHighlite != nullptr)
        moveButtonHighlite->SetActive(false);
}

void BattleManager::AddSpellsListener(UnitCard* card) {
    const auto& spells = card->GetSpells();
    const auto& buttons = card->GetSpellButtons();
    for (size_t i = 0; i < spells.size(); ++i) {
        Spell* spell = spells[i];
        if (Button* button = buttons[i]->GetButton())
            button->AddListener([this, spell] { SpellClick(spell); });
    }
}

void BattleManager::HighliteTargets(Spell& spell) {
    RemoveTargets();
    const bool friendly = spell.GetSpellData()->targetTeam == TargetTeam::Own;
    for (UnitCard* card : model_->ValidTargets(spell))
        card->ShowTargetIcon(friendly);
}

void BattleManager::RemoveTargets() {
    for (const auto* side : {&model_->leftUnits, &model_->rightUnits}) {
        for (UnitCard* card : *side)
            card->HideTargetIcon();
    }
}

void BattleManager::SpellClick(Spell* spell) {
    UnitCard* unit = GetSelectedUnit();
    if (spell == nullptr || unit == nullptr)
        return;
    // Once the cast is on its way, or the turn is over, the choice is settled.
    if (model_->castingSpell || !AwaitingCommand() || model_->TitleShowing())
        return;
    if (!spell->IsOnCooldown() && spell->GetUnitCard() == unit && !ControlledByAI(*unit) &&
        spell != selectedSpell && spell->OwnerCanCastSpell(unit->GetPositions())) {
        ShowSpellSelected(spell, true);
        if (selectedSpell != nullptr)
            ShowSpellSelected(selectedSpell, false);
        selectedSpell = spell;
        HighliteTargets(*spell);
        LeaveMoveMode();
    } else if (spell == selectedSpell) {
        RemoveTargets();
        ShowSpellSelected(spell, false);
        selectedSpell = nullptr;
    }
}

void BattleManager::EndPreview() {
    if (previewUnit != nullptr)
        previewUnit->HidePreview();
    previewUnit = nullptr;
    ShowUnitInfo(GetSelectedUnit());
    HidePreviewIcons();
}

void BattleManager::UnitClick(UnitCard* card) {
    if (card == nullptr)
        return;
    UnitCard* selectedUnit = GetSelectedUnit();
    if (moveButtonEnabled && card != selectedUnit && card->IsAvailableTarget()) {
        if (selectedUnit != nullptr)
            Execute(BattleCommand::Move(selectedUnit, card));
        return;
    }
    if (selectedSpell == nullptr && !moveButtonEnabled) {
        if (card != previewUnit && card != selectedUnit && !card->IsEmpty()) {
            if (previewUnit != nullptr)
                previewUnit->HidePreview();
            PreviewUnit(card);
            ShowPreviewIcon(card);
        } else if (card == previewUnit || card == selectedUnit) {
            EndPreview();
        }
    }
    if (selectedSpell != nullptr && card->IsAvailableTarget() && !model_->castingSpell &&
        selectedUnit != nullptr) {
        const auto& spells = selectedUnit->GetSpells();
        const auto at = std::find(spells.begin(), spells.end(), selectedSpell);
        if (at != spells.end())
            Execute(
                BattleCommand::Cast(selectedUnit, static_cast<int32_t>(at - spells.begin()), card));
    }
}

void BattleManager::PreviewUnit(UnitCard* card) {
    if (card == nullptr || card->IsEmpty())
        return;
    previewUnit = card;
    card->ShowPreview();
    ShowUnitInfo(card);
}

void BattleManager::ShowPreviewIcon(UnitCard* card) {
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

void BattleManager::OrderIconClick(UnitCard* card) {
    HidePreviewIcons();
    if (previewUnit != nullptr)
        previewUnit->HidePreview();
    UnitCard* selectedUnit = GetSelectedUnit();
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
    UnitCard* unit = GetSelectedUnit();
    // The button does not answer while the acting unit is rooted, nor outside the player's
    // turn.
    if (unit == nullptr || unit->IsRooted() || ControlledByAI(*unit) || model_->castingSpell ||
        !AwaitingCommand() || model_->TitleShowing()) {
        return;
    }
    RemoveTargets();
    if (selectedSpell != nullptr) {
        ShowSpellSelected(selectedSpell, false);
        selectedSpell = nullptr;
    }
    if (moveButtonEnabled) {
        LeaveMoveMode();
        return;
    }
    moveButtonEnabled = true;
    if (moveButtonHighlite != nullptr)
        moveButtonHighlite->SetActive(true);
    HighliteTargetsForMove();
}

void BattleManager::HighliteTargetsForMove() {
    UnitCard* unit = GetSelectedUnit();
    if (unit == nullptr || unit->IsDoubleSizeUnit())
        return;
    const int32_t p = unit->GetSinglePosition();
    for (UnitCard* card : GetAllUnits()) {
        if (card == unit || card->GetSide() != unit->GetSide() || card->IsDoubleSizeUnit())
            continue;
        const int32_t q = card->GetSinglePosition();
        if (q == p + 1 || q == p - 1)
            card->ShowTargetIcon(true);
    }
}

}  // namespace gh
