/*
 * Draws what the spell system reports: effects in flight, floating combat texts and sounds. Each
 * effect is stored under its flight number when sent, and the same number finds and destroys it
 * when it ends. Texts need the target's card and are dropped without one, while effects are
 * spawned even if no cards are found.
 */
#include "battle/SpellEffectsView.h"

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/UnitCard.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "spells/CombatText.h"
#include "spells/SpellData.h"
#include "spells/SpellEffect.h"
#include "spells/SpellSound.h"

namespace gh {

void SpellEffectsView::EffectSent(uint64_t flight, BattleUnit& caster, BattleUnit& target,
                                  const SpellData& spell, Vec2 from, Vec2 to, double seconds) {
    // An instant spell has no path from caster to target, so both ends use the target's node.
    const bool instant = spell.animationType == AnimationType::Instant;
    UnitCard* casterCard = battle != nullptr ? battle->CardOf(&caster) : nullptr;
    UnitCard* targetCard = battle != nullptr ? battle->CardOf(&target) : nullptr;
    if (casterCard != nullptr && targetCard != nullptr) {
        Node* end = targetCard->GetSpellTarget();
        Node* start = instant ? end : casterCard->GetSpellTarget();
        if (spell.targetTeam == TargetTeam::Own && spell.targetType == TargetType::Single &&
            start != end) {
            casterCard->DisableSpellTarget();
        }
        // Higher positions draw later: position 0 gives 200 and position 3 gives 800. The caster's
        // node gets the target's depth too.
        const int depth = 200 * target.GetSinglePosition() + 200;
        end->SetDrawOrder(depth);
        start->SetDrawOrder(depth);
    }
    effects_[flight] = SpellEffect::Spawn(*GetNode(), spell.spellAnimation, from, to, seconds);
}

void SpellEffectsView::EffectEnded(uint64_t flight) {
    const auto at = effects_.find(flight);
    // An unknown flight, or one already ended, is ignored.
    if (at == effects_.end())
        return;
    at->second->GetNode()->Destroy();
    effects_.erase(at);
}

void SpellEffectsView::CombatTextShown(BattleUnit* over, const std::string& text, Color color,
                                       bool critical, CombatTextPlace place) {
    RandomSource* cosmetic = GetServices().cosmetic;
    // The starting offset is the plain "beside" place. Scattered replaces both axes with values
    // from -50 to 50, or with zero if there is no random source; BesideScattered keeps x at -80
    // and varies y alone.
    Vec2 offset{kSideOffset, 0.0f};
    if (place == CombatTextPlace::Scattered) {
        offset = cosmetic != nullptr ? Vec2{cosmetic->RangeFloat(-kTextSpread, kTextSpread),
                                            cosmetic->RangeFloat(-kTextSpread, kTextSpread)}
                                     : Vec2{0.0f, 0.0f};
    } else if (place == CombatTextPlace::BesideScattered && cosmetic != nullptr) {
        offset.y = cosmetic->RangeFloat(-kTextSpread, kTextSpread);
    }
    UnitCard* card = battle != nullptr ? battle->CardOf(over) : nullptr;
    if (card == nullptr)
        return;
    auto* shown = CombatText::Create(*card->GetNode(), offset);
    shown->SetCombatText(text);
    shown->SetTextColor(color);
    if (critical)
        shown->ShowCriticalIcon();
}

void SpellEffectsView::SoundPlayed(const std::string& clip) {
    // A skipped battle plays ten seconds a frame: its sounds would only pile up.
    if (battle != nullptr && battle->IsSkipping())
        return;
    SpellSound::Play(*GetNode(), clip);
}

}  // namespace gh
