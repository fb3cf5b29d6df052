/*
 * Builds the events that tell what happened in a battle and passes them to the listeners. Each
 * factory fills the fields its kind uses and leaves the others at their defaults; none sets
 * `time`, so that is left to whoever sends the event. Listeners are held as plain pointers that
 * are not owned, so one must stop listening before it is destroyed.
 */
#include "battle/BattleEvent.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "spells/Buff.h"

namespace gh {

BattleEvent BattleEvent::CastStarted(BattleUnit& caster, const SpellData& spell) {
    BattleEvent e;
    e.kind = Kind::CastStarted;
    e.unit = &caster;
    e.spell = &spell;
    return e;
}

BattleEvent BattleEvent::ProjectileSent(BattleUnit& caster, BattleUnit& target,
                                        const SpellData& spell, double landsAt) {
    BattleEvent e;
    e.kind = Kind::ProjectileSent;
    e.unit = &caster;
    e.other = &target;
    e.spell = &spell;
    e.landsAt = landsAt;
    return e;
}

BattleEvent BattleEvent::Amount(Kind kind, BattleUnit* target, BattleUnit* caster,
                                const ShownAmount& shown, bool critical, bool dodged) {
    BattleEvent e;
    e.kind = kind;
    e.unit = target;
    e.other = caster;
    e.amount = shown.amount;
    e.shown = shown.kind;
    e.critical = critical;
    e.dodged = dodged;
    return e;
}

// Turns are copied as they stand at the call, and the plain spell pointer does not keep the spell
// data alive.
BattleEvent BattleEvent::OfBuff(Kind kind, const Buff& buff) {
    BattleEvent e;
    e.kind = kind;
    e.unit = buff.GetOwnerCard();
    e.other = buff.GetCasterCard();
    e.spell = buff.GetSpellData().get();
    e.turns = buff.GetTurns();
    return e;
}

BattleEvent BattleEvent::Death(BattleUnit& dead, BattleUnit* killer) {
    BattleEvent e;
    e.kind = Kind::Death;
    e.unit = &dead;
    e.other = killer;
    return e;
}

BattleEvent BattleEvent::Move(BattleUnit& a, BattleUnit& b) {
    BattleEvent e;
    e.kind = Kind::Move;
    e.unit = &a;
    e.other = &b;
    // Both positions are read at the call, so a swap has to be finished before its event is made.
    e.position = a.GetSinglePosition();
    e.otherPosition = b.GetSinglePosition();
    return e;
}

BattleEvent BattleEvent::Log(const BattleLogRecord& record, size_t index) {
    BattleEvent e;
    e.kind = Kind::LogRecord;
    e.record = &record;
    e.recordIndex = index;
    return e;
}

const char* EventKindName(BattleEvent::Kind kind) {
    using K = BattleEvent::Kind;
    // Without a default case, compilers can warn when a new kind has no name here; the last return
    // covers values outside the enum.
    switch (kind) {
        case K::CastStarted:
            return "castStarted";
        case K::ProjectileSent:
            return "projectileSent";
        case K::Hit:
            return "hit";
        case K::Heal:
            return "heal";
        case K::Tick:
            return "tick";
        case K::BuffApplied:
            return "buffApplied";
        case K::BuffRefreshed:
            return "buffRefreshed";
        case K::BuffRemoved:
            return "buffRemoved";
        case K::Death:
            return "death";
        case K::Move:
            return "move";
        case K::LogRecord:
            return "log";
    }
    return "log";
}

// Registering twice has no effect, so a listener hears each event once.
void BattleEvents::Listen(BattleEventListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

// A listener that was never registered is simply not found, and the list stays as it is.
void BattleEvents::StopListening(BattleEventListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

// The size is read again on each pass, so a listener added during the call also gets this event.
void BattleEvents::Send(const BattleEvent& event) const {
    // By index: a listener may start or stop listening while it is told.
    for (size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->OnBattleEvent(event);
}

void BattleEventLog::OnBattleEvent(const BattleEvent& event) {
    // Stores a copy, but the pointers in it still lead to the battle's own objects.
    events.push_back(event);
}

}  // namespace gh
