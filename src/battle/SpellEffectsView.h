#pragma once

#include <map>

#include "platform/Behaviour.h"
#include "spells/SpellView.h"

namespace gh {

class BattleManager;
class SpellEffect;

// The battle screen's side of the spells: flying effects, floating texts and sounds, drawn
// above the cards. Lives on the "SpellManager" node.
class SpellEffectsView : public Behaviour, public SpellView {
  public:
    static constexpr float kTextSpread = 50.0f;
    static constexpr float kSideOffset = -80.0f;

    void EffectSent(uint64_t flight, BattleUnit& caster, BattleUnit& target, const SpellData& spell,
                    Vec2 from, Vec2 to, double seconds) override;
    void EffectEnded(uint64_t flight) override;
    void CombatTextShown(BattleUnit* over, const std::string& text, Color color, bool critical,
                         CombatTextPlace place) override;
    void SoundPlayed(const std::string& clip) override;

    // The screen whose cards the effects and texts are drawn over.
    BattleManager* battle = nullptr;

  private:
    std::map<uint64_t, SpellEffect*> effects_;
};

}  // namespace gh
