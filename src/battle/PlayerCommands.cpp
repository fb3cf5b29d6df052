#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleWidgets.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

bool Holds(const UnitCard& card, int32_t position) {
    const auto& p = card.GetPositions();
    return std::find(p.begin(), p.end(), position) != p.end();
}

// Two cards touch when a position of one is one step from a position of the other.
bool Touch(const UnitCard& a, const UnitCard& b) {
    for (int32_t p : a.GetPositions()) {
        if (Holds(b, p))
            return false;
    }
    for (int32_t p : a.GetPositions()) {
        if (Holds(b, p + 1) || Holds(b, p - 1))
            return true;
    }
    return false;
}

}  // namespace

bool BattleManager::ControlledByAI(const UnitCard& unit) const {
    return unit.GetSide() == UnitSide::Right ? !fullUnitsControll : autoBattle;
}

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

void BattleManager::SpellClick(Spell* spell) {
    UnitCard* unit = selectedUnit;
    if (spell == nullptr || unit == nullptr)
        return;
    // Once the cast is on its way, or the turn is over, the choice is settled.
    if (castingSpell || !awaitingCommand_ || titleShowing_)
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
    ShowUnitInfo(selectedUnit);
    HidePreviewIcons();
}

void BattleManager::UnitClick(UnitCard* card) {
    if (card == nullptr)
        return;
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
    if (selectedSpell != nullptr && card->IsAvailableTarget() && !castingSpell &&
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
    UnitCard* unit = selectedUnit;
    // The button does not answer while the acting unit is rooted, nor outside the player's
    // turn.
    if (unit == nullptr || unit->IsRooted() || ControlledByAI(*unit) || castingSpell ||
        !awaitingCommand_ || titleShowing_) {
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
    UnitCard* unit = selectedUnit;
    if (unit == nullptr || unit->IsDoubleSizeUnit())
        return;
    const int32_t p = unit->GetSinglePosition();
    for (UnitCard* card : allUnits) {
        if (card == unit || card->GetSide() != unit->GetSide() || card->IsDoubleSizeUnit())
            continue;
        const int32_t q = card->GetSinglePosition();
        if (q == p + 1 || q == p - 1)
            card->ShowTargetIcon(true);
    }
}

CommandResult BattleManager::Move(UnitCard& unit, UnitCard* partner) {
    if (castingSpell)
        return {"a spell is being cast"};
    // As the move button refuses: a rooted unit keeps its turn for something else.
    if (unit.IsRooted())
        return {"the unit is rooted"};
    if (partner == nullptr || partner == &unit)
        return {"no partner to move with"};
    const int32_t p = unit.GetSinglePosition();
    if (GetUnitByPosition(unit, p + 1) != partner && GetUnitByPosition(unit, p - 1) != partner)
        return {"the partner does not stand next to the unit"};
    awaitingCommand_ = false;
    // The turn passes even when the swap itself is refused.
    SwitchUnits(&unit, partner);
    RemoveTargets();
    LeaveMoveMode();
    StartNextTurn();
    return {};
}

void BattleManager::SwitchUnits(UnitCard* unit1, UnitCard* unit2) {
    for (UnitCard* unit : {unit1, unit2}) {
        if (unit->IsRooted())
            spellManager->CreateCombatText(unit, unit, "Rooted", kWhite, false);
    }
    if (unit1->IsDoubleSizeUnit() || unit2->IsDoubleSizeUnit() || unit1->IsRooted() ||
        unit2->IsRooted()) {
        return;
    }
    ExchangePlaces(unit1, unit2);
    TriggerUnitsMoveAction(unit1, unit2);

    std::vector<BattleLogTarget> entries;
    for (UnitCard* unit : {unit1, unit2}) {
        if (!unit->IsEmpty())
            entries.push_back(SpellManager::LogTarget(unit, "Move", false, kWhite));
    }
    spellManager->AddBattleLogWithTargets(unit1, std::move(entries), nullptr);
}

void BattleManager::ExchangePlaces(UnitCard* unit1, UnitCard* unit2) {
    Node* n1 = unit1->GetNode();
    Node* n2 = unit2->GetNode();
    const Vec2 at1 = n1->Transform().position;
    const Vec2 at2 = n2->Transform().position;
    const int32_t sibling1 = n1->SiblingIndex();
    const int32_t sibling2 = n2->SiblingIndex();
    unit1->SetTargetToMove(at2, sibling2);
    unit1->HasToMove();
    unit2->SetTargetToMove(at1, sibling1);
    unit2->HasToMove();

    const int32_t p1 = unit1->GetSinglePosition();
    const int32_t p2 = unit2->GetSinglePosition();
    unit1->SetSinglePosition(p2);
    unit2->SetSinglePosition(p1);
    std::swap(unit1->boardX, unit2->boardX);
}

void BattleManager::TriggerUnitsMoveAction(UnitCard* unit1, UnitCard* unit2) {
    // A hook may change the battle's lists; the cards present at the move are the ones told.
    const std::vector<UnitCard*> cards = allUnits;
    for (UnitCard* card : cards) {
        if (card->IsEmpty())
            continue;
        for (const auto& skill : card->GetItemSkills())
            skill->UnitsMoveAction(card, unit1, unit2, spellManager);
        for (PassiveSkill* skill : card->GetPassiveSkills())
            skill->UnitsMoveAction(card, unit1, unit2, spellManager);
    }
}

UnitCard* BattleManager::GetUnitByPosition(const UnitCard& card, int32_t position) const {
    for (UnitCard* other : GetSameSideUnits(card)) {
        if (Holds(*other, position))
            return other;
    }
    return nullptr;
}

std::vector<UnitCard*> BattleManager::AdjacentHeroes(const UnitCard& card) const {
    std::vector<UnitCard*> out;
    for (UnitCard* other : GetSameSideUnits(card)) {
        if (other != &card && Touch(card, *other))
            out.push_back(other);
    }
    return out;
}

}  // namespace gh
