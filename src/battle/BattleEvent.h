#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/BattleLog.h"

namespace gh {

class Buff;
class BattleUnit;
struct SpellData;

// One step of what the rules did, in the order they did it, stamped with the battle's clock.
// It holds no text and no list, so that making one costs nothing worth counting: the units and
// the spell are the battle's own, and `record` points into the battle's log only while the
// event is being handed out (`recordIndex` stays good for as long as the log does).
struct BattleEvent {
    enum class Kind : uint8_t {
        CastStarted,     // unit: the caster; spell
        ProjectileSent,  // unit: the caster; other: the target; spell; landsAt
        Hit,             // unit: the target; other: the caster; amount, critical, dodged
        Heal,            // unit: the one healed; other: the healer; amount, critical
        Tick,            // unit: the buff's owner; other: its caster; amount, shown
        BuffApplied,     // unit: the owner; other: the caster; spell; turns
        BuffRefreshed,   // as applied
        BuffRemoved,     // as applied; turns: those it had left
        Death,           // unit: the dead; other: the killer (may be none)
        Move,            // unit, other: the two; position, otherPosition: where they stand now
        LogRecord,       // record, recordIndex
    };

    Kind kind = Kind::LogRecord;
    // Seconds since the battle began.
    double time = 0.0;
    BattleUnit* unit = nullptr;
    BattleUnit* other = nullptr;
    const SpellData* spell = nullptr;
    int32_t amount = 0;
    int32_t turns = 0;
    // How the statistics class the shown number (damage, healing, a plain number, a word).
    ShownAmount::Kind shown = ShownAmount::Kind::None;
    bool critical = false;
    bool dodged = false;
    // The battle time the projectile lands.
    double landsAt = 0.0;
    int32_t position = -1;
    int32_t otherPosition = -1;
    const BattleLogRecord* record = nullptr;
    size_t recordIndex = 0;

    static BattleEvent CastStarted(BattleUnit& caster, const SpellData& spell);
    static BattleEvent ProjectileSent(BattleUnit& caster, BattleUnit& target,
                                      const SpellData& spell, double landsAt);
    // A number or word shown over `target`: a hit, a heal or a tick as `kind` says.
    static BattleEvent Amount(Kind kind, BattleUnit* target, BattleUnit* caster,
                              const ShownAmount& shown, bool critical, bool dodged);
    static BattleEvent OfBuff(Kind kind, const Buff& buff);
    static BattleEvent Death(BattleUnit& dead, BattleUnit* killer);
    static BattleEvent Move(BattleUnit& a, BattleUnit& b);
    static BattleEvent Log(const BattleLogRecord& record, size_t index);
};

// The event kind's name as tools print it ("hit", "buffApplied", ...).
const char* EventKindName(BattleEvent::Kind kind);

class BattleEventListener {
  public:
    virtual ~BattleEventListener() = default;
    virtual void OnBattleEvent(const BattleEvent& event) = 0;
};

// Whoever listens to a battle's events, told in the order they listened.
class BattleEvents {
  public:
    bool Listened() const { return !listeners_.empty(); }
    void Listen(BattleEventListener& listener);
    void StopListening(BattleEventListener& listener);
    void Send(const BattleEvent& event) const;

  private:
    std::vector<BattleEventListener*> listeners_;
};

// Keeps every event it is told of, for tests and tools.
class BattleEventLog final : public BattleEventListener {
  public:
    void OnBattleEvent(const BattleEvent& event) override;
    std::vector<BattleEvent> events;
};

}  // namespace gh
