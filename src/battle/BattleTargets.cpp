/*
 * Works out which cards a spell can reach and sends the spell at them. The side lookups choose a
 * team relative to a card or caster, and HighliteTargets uses them to mark candidates.
 * PrepareSpellTargets collects the available cards of both teams into spellTargetUnits, which
 * PrepareToCastSpell refreshes before casting at its random or multiple targets. The cast is a
 * coroutine that pauses after each send, so cards and selection may change midway and are checked
 * again.
 */
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/UnitCard.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellManager.h"

namespace gh {

// The right team is chosen for Opposite cast from the left and for Own cast from the right; every
// other combination gives the left team. A spell without a card counts as cast from the left.
const std::vector<UnitCard*>& BattleManager::GetUnitCardsForTargets(const Spell& spell) const {
    const SpellData& s = *spell.GetSpellData();
    const UnitSide casterSide =
        spell.GetUnitCard() != nullptr ? spell.GetUnitCard()->GetSide() : UnitSide::Left;
    const bool right = (s.targetTeam == TargetTeam::Opposite && casterSide == UnitSide::Left) ||
                       (s.targetTeam == TargetTeam::Own && casterSide == UnitSide::Right);
    return right ? rightUnits : leftUnits;
}

const std::vector<UnitCard*>& BattleManager::GetSameSideUnits(const UnitCard& card) const {
    return card.GetSide() == UnitSide::Left ? leftUnits : rightUnits;
}

const std::vector<UnitCard*>& BattleManager::GetOppositeSideUnits(const UnitCard& card) const {
    return card.GetSide() == UnitSide::Left ? rightUnits : leftUnits;
}

void BattleManager::HighliteTargets(Spell& spell) {
    RemoveTargets();
    const bool friendly = spell.GetSpellData()->targetTeam == TargetTeam::Own;
    for (UnitCard* card : GetUnitCardsForTargets(spell)) {
        // Must come before the health check, which dereferences the card's unit data.
        if (card->IsEmpty())
            continue;
        if (spell.TargetAvailableForPosition(card->GetPositions()) &&
            spell.TargetAvailableByHealth(card->GetUnitData()->currentLife)) {
            card->ShowTargetIcon(friendly);
        }
    }
}

void BattleManager::RemoveTargets() {
    for (const auto* side : {&leftUnits, &rightUnits}) {
        for (UnitCard* card : *side)
            card->HideTargetIcon();
    }
}

void BattleManager::PrepareSpellTargets() {
    spellTargetUnits.clear();
    bool anyEnemy = false;
    for (const auto* side : {&leftUnits, &rightUnits}) {
        for (UnitCard* card : *side) {
            card->DisableSpellTarget();
            if (card->IsAvailableTarget()) {
                card->EnableSpellTarget();
                spellTargetUnits.push_back(card);
                // A single available enemy is enough to reverse the whole list: L1, R1, R2 becomes
                // R2, R1, L1.
                anyEnemy = anyEnemy || side == &rightUnits;
            }
        }
    }
    // Enemy targets are then taken from the back position forward.
    if (anyEnemy)
        std::reverse(spellTargetUnits.begin(), spellTargetUnits.end());
}

Routine BattleManager::PrepareToCastSpell(UnitCard* target) {
    // Local copies, because both members can change during the waits below.
    UnitCard* caster = selectedUnit;
    Spell* spell = selectedSpell;
    if (caster == nullptr || spell == nullptr) {
        castingSpell = false;
        co_return;
    }
    const SpellData& data = *spell->GetSpellData();
    // A card of a wave that is gone must not be cast from or at.
    auto present = [this](UnitCard* card) {
        // Compares pointers only, so it can be asked about a card that no longer exists.
        return std::find(allUnits.begin(), allUnits.end(), card) != allUnits.end();
    };
    auto send = [&](UnitCard* card) {
        if (present(caster) && present(card))
            spellManager->CastSpell(card, caster, spell);
    };
    PrepareSpellTargets();
    if (caster->GetSide() == UnitSide::Left && hooks.updateCastQuest)
        hooks.updateCastQuest(data.damageType);
    castedProjectiles = 0;
    collidedProjectiles = 0;
    switch (data.targetType) {
        case TargetType::Single: {
            castedProjectiles = data.projectilesCount;
            int32_t sent = 0;
            // Sends at least once, even with a projectile count of 0. With 3 there are three
            // sends, each followed by a wait.
            do {
                send(target);
                ++sent;
                co_await Wait(kProjectileSpacing);
            } while (sent < castedProjectiles);
            break;
        }
        case TargetType::Random: {
            castedProjectiles = data.projectilesCount;
            // All draws are made from this one pool before the first wait, and a drawn card stays
            // in it. With 2 cards and 5 projectiles, some card is hit repeatedly; an empty pool
            // draws nothing.
            const std::vector<UnitCard*> pool = spellTargetUnits;
            std::vector<UnitCard*> drawn;
            RandomSource& random = *GetServices().random;
            for (int32_t i = 0; i < data.projectilesCount && !pool.empty(); ++i)
                drawn.push_back(
                    pool[static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())))]);
            for (UnitCard* card : drawn) {
                send(card);
                co_await Wait(kProjectileSpacing);
            }
            break;
        }
        case TargetType::Multiple: {
            // Iterates over a copy, since a rebuild of spellTargetUnits during a wait would
            // invalidate the loop.
            const std::vector<UnitCard*> targets = spellTargetUnits;
            castedProjectiles = static_cast<int32_t>(targets.size());
            for (UnitCard* card : targets) {
                send(card);
                co_await Wait(kProjectileSpacing);
            }
            break;
        }
    }
    // If another spell was selected during the waits, that newer selection is left alone.
    if (selectedSpell == spell && present(caster)) {
        ShowSpellSelected(spell, false);
        selectedSpell = nullptr;
    }
}

}  // namespace gh
