#pragma once

#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleLog.h"
#include "platform/Routine.h"
#include "spells/Projectile.h"

namespace gh {

class BattleModel;
class RandomSource;
class SkillLibrary;
class Spell;
class SpellView;
class BattleUnit;

// The battle's one service for applying spells: projectiles, their flight and landing,
// cooldowns, the buff clock, shown amounts and the battle log. Part of the battle's rules; it
// tells the screen (if any) what to show and the listeners what to count.
class SpellManager {
  public:
    ProjectilePtr CreateProjectile(BattleUnit* casterCard, BattleUnit* targetCard,
                                   SpellDataPtr spellData);
    // One projectile of a player or AI cast, with its cooldown steps.
    void CastSpell(BattleUnit* targetCard, BattleUnit* casterCard, Spell* spell);
    // The same flight and landing for a skill's spell, without cooldowns.
    void CastSpellFromSpellData(BattleUnit* targetCard, BattleUnit* casterCard,
                                SpellDataPtr spellData);
    // Sends the projectile from the caster's marker to the target's; it lands after a flight
    // as long as the board says, whatever the screen shows meanwhile.
    void Launch(ProjectilePtr projectile);
    void OnSpellCollision(Projectile& projectile);

    void UpdateCooldowns(BattleUnit& unitCard);
    void PerformBuffs(BattleUnit& unitCard, BuffPerformTime buffPerformTime);
    void RemovInvalidBuffs(const std::vector<BattleUnit*>& allUnits);

    // What a shown amount comes from: a landing (a hit or a heal, as its colour says) or a
    // buff's turn on its owner.
    enum class AmountFrom { Landing, Tick };
    void CreateCombatText(Projectile& projectile, AmountFrom from = AmountFrom::Landing);
    void CreateCombatText(BattleUnit* targetCard, BattleUnit* casterCard, const std::string& text,
                          Color color, bool isCrit, AmountFrom from = AmountFrom::Landing);

    static BattleLogTarget LogTarget(BattleUnit* target, const std::string& text, bool isCritical,
                                     Color color);
    void AddBattleLog(BattleUnit* unitCard, BattleLogTarget target, const SpellData* spellData);
    void AddBattleLogWithTargets(BattleUnit* unitCard, std::vector<BattleLogTarget> targets,
                                 const SpellData* spellData);
    void AddBattleLog(const Projectile& projectile, BattleLogTarget target);
    void AddSkipTurnBattleLog(BattleUnit* unitCard);

    // Effects still in the air.
    size_t EffectsInFlight() const { return inFlight_.size(); }
    // Whom the effect sent last is flying to; nullptr when none is in the air.
    BattleUnit* LastFlightTarget() const {
        return inFlight_.empty() ? nullptr : inFlight_.back().projectile->targetCard;
    }
    // A card is going away: effects from or to it never land.
    void ForgetCard(BattleUnit* card);

    // Hands the event `make()` builds, stamped with the battle's time, to the listeners; with
    // nobody listening nothing is built.
    template <class Make>
    void Emit(Make&& make) {
        if (events.Listened())
            Send(make());
    }

    BattleModel* battle = nullptr;
    RandomSource* random = nullptr;
    SkillLibrary* skillLibrary = nullptr;
    // Where the records go.
    std::vector<BattleLogRecord>* log = nullptr;
    // The screen, when there is one.
    SpellView* view = nullptr;
    // Every step of the rules, in order, for whoever listens.
    BattleEvents events;

  private:
    void PlaySound(const std::string& clip);
    void Send(BattleEvent event) const;
    static BattleEvent::Kind AmountKind(const ShownAmount& shown, AmountFrom from);
    BattleLogRecord NewRecord(BattleUnit* unitCard, const SpellData* spellData) const;
    void Send(BattleUnit* targetCard, BattleUnit* casterCard, const SpellDataPtr& spellData,
              Spell* spell);

    struct Flight {
        uint64_t id = 0;
        ProjectilePtr projectile;
        RoutineHandle routine;
    };
    Routine Fly(uint64_t id, double seconds);

    std::vector<Flight> inFlight_;
    uint64_t nextFlight_ = 1;
};

}  // namespace gh
