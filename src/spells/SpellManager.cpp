/*
 * Carries a spell from cast to landing and keeps the buffs, shown amounts and battle log that go
 * with it. A cast creates a projectile, steps the cooldowns if it came from a unit's Spell, and
 * goes to Launch, which starts a timed routine and records the flight. When the time is up, Fly
 * takes the flight off the list and OnSpellCollision runs the spell's components on the
 * projectile. The view and the event listeners are told along the way, but the outcome does not
 * wait for either. Launch needs battle to be set, while view and log may be null.
 */
#include "spells/SpellManager.h"

#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "battle/BoardGeometry.h"
#include "platform/Random.h"
#include "spells/Buff.h"
#include "spells/BuffComponent.h"
#include "spells/Flight.h"
#include "spells/Spell.h"
#include "spells/SpellComponent.h"
#include "spells/SpellView.h"

namespace gh {

namespace {

// Compares pointers without reading the buff, so it can be asked about one that has already been
// taken off the unit.
bool Holds(const BattleUnit& card, const Buff* buff) {
    const auto& list = card.GetUnitData()->buffs;
    return std::find(list.begin(), list.end(), buff) != list.end();
}

// A barrier counts as spent once its damage value is 0 or less, however many turns it has left;
// buffs of other categories never do.
bool IsSpentBarrier(const Buff* buff) {
    return buff->GetSpellData() && buff->GetSpellData()->buffCategory == BuffCategory::Barrier &&
           buff->GetDamage() <= 0;
}

}  // namespace

ProjectilePtr SpellManager::CreateProjectile(BattleUnit* casterCard, BattleUnit* targetCard,
                                             SpellDataPtr spellData) {
    auto projectile = std::make_shared<Projectile>();
    projectile->spellManager = this;
    projectile->spellData = std::move(spellData);
    projectile->targetCard = targetCard;
    projectile->casterCard = casterCard;
    if (battle != nullptr)
        projectile->allUnits = battle->GetAllUnits();
    return projectile;
}

// With a Spell, all the caster's cooldowns step down before the cast spell gets its own, so the
// new cooldown is not shortened by the very cast that started it. A null spell skips both steps.
void SpellManager::Send(BattleUnit* targetCard, BattleUnit* casterCard,
                        const SpellDataPtr& spellData, Spell* spell) {
    auto projectile = CreateProjectile(casterCard, targetCard, spellData);
    if (spell != nullptr) {
        UpdateCooldowns(*casterCard);
        spell->AddCooldown();
    }
    Launch(std::move(projectile));
}

void SpellManager::CastSpell(BattleUnit* targetCard, BattleUnit* casterCard, Spell* spell) {
    if (spell == nullptr || targetCard == nullptr || casterCard == nullptr)
        return;
    Send(targetCard, casterCard, spell->GetSpellData(), spell);
}

void SpellManager::CastSpellFromSpellData(BattleUnit* targetCard, BattleUnit* casterCard,
                                          SpellDataPtr spellData) {
    if (!spellData || targetCard == nullptr || casterCard == nullptr)
        return;
    Send(targetCard, casterCard, spellData, nullptr);
}

void SpellManager::Launch(ProjectilePtr projectile) {
    // All three pointers are read without a check, so a projectile must arrive here with its
    // spell, caster and target set.
    const SpellData& spell = *projectile->spellData;
    BattleUnit& caster = *projectile->casterCard;
    BattleUnit& target = *projectile->targetCard;
    const bool instant = spell.animationType == AnimationType::Instant;
    // An instant spell plays no cast sound; its collision sound is the one heard.
    if (!instant && !spell.castSound.empty())
        PlaySound(spell.castSound);
    const Vec2 to = board::MarkerCentre(target.GetSide(), target.boardX, target.IsDoubleSizeUnit());
    const Vec2 from =
        instant ? to
                : board::MarkerCentre(caster.GetSide(), caster.boardX, caster.IsDoubleSizeUnit());
    const double seconds = flight::Seconds(from, to, instant);
    // The event carries the expected landing time: a flight of 0.5 seconds sent at battle time
    // 12.0 is announced for 12.5.
    Emit([&] {
        return BattleEvent::ProjectileSent(caster, target, spell, battle->BattleTime() + seconds);
    });
    // Ids count up and are not reused, so the routine and the view can name a flight even after
    // others have left the list and shifted its entries.
    const uint64_t id = nextFlight_++;
    // The flight is the rules' own timer; the screen's effect only shows it.
    inFlight_.push_back({id, projectile, battle->StartRoutine(Fly(id, seconds))});
    if (view != nullptr)
        view->EffectSent(id, caster, target, spell, from, to, seconds);
}

Routine SpellManager::Fly(uint64_t id, double seconds) {
    co_await Wait(seconds);
    const auto at = std::find_if(inFlight_.begin(), inFlight_.end(),
                                 [id](const Flight& f) { return f.id == id; });
    // No entry means the flight was called off, so nothing lands.
    if (at == inFlight_.end())
        co_return;
    // Kept alive through the landing even if the flight list changes inside it.
    const ProjectilePtr projectile = at->projectile;
    // Taken off before the landing, so EffectsInFlight and LastFlightTarget no longer count it
    // while the components run, and a spell launched by one of them can add to the list.
    inFlight_.erase(at);
    if (view != nullptr)
        view->EffectEnded(id);
    OnSpellCollision(*projectile);
}

// Drops each flight that has the card at either end. The routine is stopped and the view told to
// end the effect, but OnSpellCollision is not called, so the spell has no result. This keeps a
// later landing from using the card's pointer.
void SpellManager::ForgetCard(BattleUnit* card) {
    std::erase_if(inFlight_, [&](Flight& flight) {
        const auto& p = flight.projectile;
        if (!p || (p->targetCard != card && p->casterCard != card))
            return false;
        flight.routine.Stop();
        if (view != nullptr)
            view->EffectEnded(flight.id);
        return true;
    });
}

void SpellManager::OnSpellCollision(Projectile& projectile) {
    // This copy keeps the spell record alive until the sound at the end, whatever the components
    // do to the projectile.
    const SpellDataPtr spell = projectile.spellData;
    // Spell components run before buff components on the same projectile, so the buffs see any
    // change the first group made to it. The battle is told once per landing, after both groups.
    for (const auto& component : spell->spellComponents)
        component->OnSpellCollision(projectile);
    for (const auto& component : spell->buffComponents)
        component->OnSpellCollision(projectile);
    if (battle != nullptr)
        battle->SpellHitTarget();
    if (!spell->collisionSound.empty())
        PlaySound(spell->collisionSound);
}

void SpellManager::UpdateCooldowns(BattleUnit& unitCard) {
    for (Spell* spell : unitCard.GetSpells())
        spell->LowerCooldown();
}

// Runs the buffs due at the given moment, then takes off those that have run out. Only buffs with
// a matching perform time are performed, but the check for no turns left or a spent barrier covers
// each buff the unit still holds. A dead unit's buffs are not performed.
void SpellManager::PerformBuffs(BattleUnit& unitCard, BuffPerformTime buffPerformTime) {
    if (unitCard.GetUnitData() == nullptr)
        return;
    if (unitCard.GetUnitData()->buffs.empty())
        return;
    // Loops over a copy, because performing a buff can change the unit's own list.
    const std::vector<Buff*> buffs = unitCard.GetUnitData()->buffs;
    std::vector<Buff*> spent;
    for (Buff* buff : buffs) {
        // A tick may take other buffs off; those are neither performed nor removed again.
        if (!Holds(unitCard, buff))
            continue;
        if (unitCard.IsAlive() && buff->GetSpellData() &&
            buff->GetSpellData()->buffPerformTime == buffPerformTime) {
            buff->PerformBuff();
        }
        if (buff->GetTurns() <= 0 || IsSpentBarrier(buff))
            spent.push_back(buff);
    }
    // Removal waits until the whole copy has been walked. Holds is asked again because taking one
    // buff off may have taken another with it.
    for (Buff* buff : spent) {
        if (Holds(unitCard, buff))
            buff->RemoveBuff();
    }
    // A tick can kill its owner; whatever buffs are left then come off together.
    if (!unitCard.IsAlive())
        unitCard.RemoveBuffs();
}

// Clears spent barriers from all the given cards without performing anything or looking at turns.
// The buffs are collected first and removed afterwards, since removing one inside the inner loop
// would change the list being walked.
void SpellManager::RemovInvalidBuffs(const std::vector<BattleUnit*>& allUnits) {
    std::vector<std::pair<BattleUnit*, Buff*>> spent;
    for (BattleUnit* card : allUnits) {
        if (card == nullptr || card->IsEmpty() || card->GetUnitData() == nullptr)
            continue;
        for (Buff* buff : card->GetUnitData()->buffs) {
            if (IsSpentBarrier(buff))
                spent.emplace_back(card, buff);
        }
    }
    for (auto [card, buff] : spent) {
        if (Holds(*card, buff))
            buff->RemoveBuff();
    }
}

void SpellManager::CreateCombatText(Projectile& projectile, AmountFrom from) {
    // A miss shows the word whatever damage the projectile carries; otherwise a damage of 35
    // becomes "35".
    const std::string text = projectile.isMiss ? "Dodge" : std::to_string(projectile.damage);
    if (view != nullptr && projectile.targetCard != nullptr) {
        view->CombatTextShown(
            projectile.targetCard, text, projectile.combatTextColor, projectile.isCritical,
            projectile.isMiss ? CombatTextPlace::Beside : CombatTextPlace::Scattered);
    }
    // The amount is read back from the text and colour, so listeners count what the screen shows.
    // Reading it inside the lambda skips the work when nobody listens.
    Emit([&] {
        const ShownAmount shown = ShownAmount::Of(text, projectile.combatTextColor);
        return BattleEvent::Amount(AmountKind(shown, from), projectile.targetCard,
                                   projectile.casterCard, shown, projectile.isCritical,
                                   projectile.isMiss);
    });
    AddBattleLog(projectile, LogTarget(projectile.targetCard, text, projectile.isCritical,
                                       projectile.combatTextColor));
}

void SpellManager::CreateCombatText(BattleUnit* targetCard, BattleUnit* casterCard,
                                    const std::string& text, Color color, bool isCrit,
                                    AmountFrom from) {
    if (view != nullptr && targetCard != nullptr)
        view->CombatTextShown(targetCard, text, color, isCrit, CombatTextPlace::BesideScattered);
    // A word ("Immune", "Rooted") is only in the log; a number is read only for a listener.
    if (events.Listened()) {
        // Sent directly and not through Emit, because a text that holds no amount must produce no
        // event at all.
        const ShownAmount shown = ShownAmount::Of(text, color);
        if (shown.kind != ShownAmount::Kind::None)
            Send(BattleEvent::Amount(AmountKind(shown, from), targetCard, casterCard, shown, isCrit,
                                     false));
    }
    // No spell is passed, so the record has neither spell name nor sprite.
    AddBattleLog(casterCard, LogTarget(targetCard, text, false, color), nullptr);
}

BattleLogTarget SpellManager::LogTarget(BattleUnit* target, const std::string& text,
                                        bool isCritical, Color color) {
    BattleLogTarget entry;
    if (target != nullptr && target->GetUnitData() != nullptr) {
        entry.targetSprite = target->GetUnitData()->thumbnailSpriteName;
        entry.targetName = target->GetUnitData()->unitName;
    }
    entry.text = text;
    entry.isCritical = isCritical;
    entry.textColor = color;
    return entry;
}

// Fills the part of a record that does not depend on targets. Without a battle the turn and time
// are 0, and a missing unit or spell leaves its fields at their defaults.
BattleLogRecord SpellManager::NewRecord(BattleUnit* unitCard, const SpellData* spellData) const {
    BattleLogRecord record;
    record.turnId = battle != nullptr ? battle->GetCurrentTurn() : 0;
    record.time = battle != nullptr ? battle->BattleTime() : 0.0;
    if (unitCard != nullptr && unitCard->GetUnitData() != nullptr) {
        record.casterSprite = unitCard->GetUnitData()->thumbnailSpriteName;
        record.casterName = unitCard->GetUnitData()->unitName;
    }
    if (spellData != nullptr) {
        record.spellSprite = spellData->spriteName;
        record.spellName = spellData->spellName;
    }
    return record;
}

void SpellManager::AddBattleLog(BattleUnit* unitCard, BattleLogTarget entry,
                                const SpellData* spellData) {
    if (log == nullptr)
        return;
    // The reference is good only until the log grows again, as a vector may move its records.
    BattleLogRecord& record = log->emplace_back(NewRecord(unitCard, spellData));
    record.targets.push_back(std::move(entry));
    // Sent once the target is in, so listeners get the full record together with its index; the
    // third record has index 2.
    Emit([&] { return BattleEvent::Log(record, log->size() - 1); });
}

void SpellManager::AddBattleLogWithTargets(BattleUnit* unitCard,
                                           std::vector<BattleLogTarget> targets,
                                           const SpellData* spellData) {
    if (log == nullptr)
        return;
    BattleLogRecord& record = log->emplace_back(NewRecord(unitCard, spellData));
    record.targets = std::move(targets);
    Emit([&] { return BattleEvent::Log(record, log->size() - 1); });
}

void SpellManager::AddBattleLog(const Projectile& projectile, BattleLogTarget entry) {
    AddBattleLog(projectile.casterCard, std::move(entry), projectile.spellData.get());
}

void SpellManager::AddSkipTurnBattleLog(BattleUnit* unitCard) {
    // The unit is both caster and target of its own skipped turn.
    AddBattleLog(unitCard, LogTarget(unitCard, "Skip", false, kWhite), nullptr);
}

BattleEvent::Kind SpellManager::AmountKind(const ShownAmount& shown, AmountFrom from) {
    // The source is checked before the colour, so a buff's healing turn is reported as a tick and
    // not as a heal.
    if (from == AmountFrom::Tick)
        return BattleEvent::Kind::Tick;
    return shown.kind == ShownAmount::Kind::Healing ? BattleEvent::Kind::Heal
                                                    : BattleEvent::Kind::Hit;
}

void SpellManager::Send(BattleEvent event) const {
    // Overwrites any time the event was built with, so all events sent from here share the
    // battle's clock.
    event.time = battle != nullptr ? battle->BattleTime() : 0.0;
    events.Send(event);
}

void SpellManager::PlaySound(const std::string& clip) {
    // Without a view the battle runs silently.
    if (view != nullptr)
        view->SoundPlayed(clip);
}

}  // namespace gh
