#pragma once

#include <cstdint>
#include <vector>

#include "spells/Projectile.h"

namespace gh {

class BattleModel;
class ItemSkill;
class SpellManager;
class BattleUnit;

namespace skills {

// A card with a unit on it, dead or alive.
bool HoldsUnit(const BattleUnit* card);
// A card with a living unit on it.
bool Standing(const BattleUnit* card);
// Both cards hold units of opposite sides.
bool Opposed(const BattleUnit* a, const BattleUnit* b);

BattleModel* BattleOf(const SpellManager* manager);
// The living units of the owner's side, or of the other side, in the side's list order.
std::vector<BattleUnit*> StandingAllies(const BattleUnit& owner, const SpellManager* manager);
std::vector<BattleUnit*> StandingEnemies(const BattleUnit& owner, const SpellManager* manager);
// One card by an index drawn uniformly from 0 to count − 1; nothing, and no draw, from none.
BattleUnit* Choose(const std::vector<BattleUnit*>& cards, SpellManager& manager);
// The chance rule on the battle's draws; no battle, no effect.
bool Triggered(const ItemSkill& skill, SpellManager* manager);

// The skill's first spell component on a fresh projectile from one card to another.
void CastAt(ItemSkill& skill, SpellManager* manager, BattleUnit* from, BattleUnit* to);
// The skill's first buff component on a fresh projectile; damage −1 leaves the amount to it.
void BuffAt(ItemSkill& skill, SpellManager* manager, BattleUnit* from, BattleUnit* to,
            int32_t damage = -1);

// d raised or lowered by x % of d, (x ÷ 100) × d in single precision, rounded half to even.
int32_t Raised(int32_t d, int32_t x);
int32_t Lowered(int32_t d, int32_t x);

// Keeps a skill from answering again while its own answer is still being dealt: two units
// that strike back at each other stop after one exchange instead of never.
class AnswerGuard {
  public:
    explicit AnswerGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~AnswerGuard() {
        if (entered_)
            busy_ = false;
    }
    AnswerGuard(const AnswerGuard&) = delete;
    AnswerGuard& operator=(const AnswerGuard&) = delete;
    // False when the skill was already answering.
    bool Entered() const { return entered_; }

  private:
    bool& busy_;
    bool entered_;
};

}  // namespace skills
}  // namespace gh
