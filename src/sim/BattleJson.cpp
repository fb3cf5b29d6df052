/*
 * Turns battle records, events and outcomes into JSON whose keys keep the order in which they are
 * added. The three public builders share the small helpers for colours, times, sides and units,
 * and an event that carries a log record nests the output of LogRecordJson. Nothing is kept
 * between calls, and the inputs are only read.
 */
#include "sim/BattleJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BattleUnit.h"
#include "spells/SpellData.h"

namespace gh {

namespace {

int Channel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rounds to three decimals: 1.23456 becomes 1235 thousandths and then 1.235.
double Millis(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

nlohmann::ordered_json UnitJson(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    return {{"side", SideName(unit->GetSide())},
            {"position", unit->GetSinglePosition()},
            {"name", unit->DisplayName()}};
}

const char* ShownName(ShownAmount::Kind kind) {
    switch (kind) {
        case ShownAmount::Kind::Damage:
            return "damage";
        case ShownAmount::Kind::Healing:
            return "healing";
        case ShownAmount::Kind::Number:
            return "number";
        case ShownAmount::Kind::None:
            return "word";
    }
    // Reached only by a value outside the enumeration.
    return "word";
}

}  // namespace

const char* SideName(UnitSide side) {
    return side == UnitSide::Left ? "hero" : "enemy";
}

std::string ColorHex(const Color& color) {
    // Room for the longest form, "#rrggbbaa", and its closing zero.
    char text[10];
    // Opacity is judged after rounding: an alpha of 0.999 becomes 255 and gets the short form.
    if (Channel(color.a) == 255) {
        std::snprintf(text, sizeof text, "#%02x%02x%02x", Channel(color.r), Channel(color.g),
                      Channel(color.b));
    } else {
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", Channel(color.r), Channel(color.g),
                      Channel(color.b), Channel(color.a));
    }
    return text;
}

nlohmann::ordered_json LogRecordJson(const BattleLogRecord& record, bool withTime) {
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const auto& t : record.targets) {
        targets.push_back({{"target", t.targetName},
                           {"text", t.text},
                           {"critical", t.isCritical},
                           {"color", ColorHex(t.textColor)}});
    }
    nlohmann::ordered_json out = {{"turn", record.turnId}};
    if (withTime)
        out["time"] = Millis(record.time);
    out["caster"] = record.casterName;
    // The sprite decides, not the name: a record with a spell name but no sprite still gives null.
    out["spell"] = record.spellSprite ? nlohmann::ordered_json(record.spellName)
                                      : nlohmann::ordered_json(nullptr);
    out["targets"] = std::move(targets);
    return out;
}

nlohmann::ordered_json EventJson(const BattleEvent& e) {
    using K = BattleEvent::Kind;
    nlohmann::ordered_json out = {{"event", EventKindName(e.kind)}, {"time", Millis(e.time)}};
    switch (e.kind) {
        case K::CastStarted:
            // The role of unit and other depends on the kind: here unit is the caster, while for
            // hits, heals and ticks it is the target and other is the caster.
            out["caster"] = UnitJson(e.unit);
            out["spell"] = e.spell->spellName;
            break;
        case K::ProjectileSent:
            out["caster"] = UnitJson(e.unit);
            out["target"] = UnitJson(e.other);
            out["spell"] = e.spell->spellName;
            out["landsAt"] = Millis(e.landsAt);
            break;
        case K::Hit:
        case K::Heal:
        case K::Tick:
            out["target"] = UnitJson(e.unit);
            out["caster"] = UnitJson(e.other);
            out["amount"] = e.amount;
            out["shown"] = ShownName(e.shown);
            out["critical"] = e.critical;
            out["dodged"] = e.dodged;
            break;
        case K::BuffApplied:
        case K::BuffRefreshed:
        case K::BuffRemoved:
            out["owner"] = UnitJson(e.unit);
            out["caster"] = UnitJson(e.other);
            // A buff event may come without a spell and then gives an empty string; the cast and
            // projectile cases need one.
            out["spell"] = e.spell != nullptr ? e.spell->spellName : std::string();
            out["turns"] = e.turns;
            break;
        case K::Death:
            out["unit"] = UnitJson(e.unit);
            out["killer"] = UnitJson(e.other);
            break;
        case K::Move:
            // Stays an array of two: the library turns braces into an object only when each
            // element is itself a pair that starts with a string.
            out["units"] = {UnitJson(e.unit), UnitJson(e.other)};
            break;
        case K::LogRecord:
            // The record is written without its time, since the event already has one.
            out["record"] = LogRecordJson(*e.record);
            break;
    }
    return out;
}

nlohmann::ordered_json OutcomeJson(const BattleOutcome& outcome) {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const auto& u : outcome.units) {
        units.push_back({{"side", SideName(u.side)},
                         {"slot", u.slot},
                         {"position", u.position},
                         {"name", u.name},
                         {"life", u.life},
                         {"maxLife", u.maxLife}});
    }
    nlohmann::ordered_json out = {{"outcome", ResultName(outcome.result)}};
    // The key is left out altogether when there is no reason.
    if (!outcome.reason.empty())
        out["reason"] = outcome.reason;
    out["turns"] = outcome.turns;
    out["wavesCleared"] = outcome.wavesCleared;
    out["waves"] = outcome.totalWaves;
    out["units"] = std::move(units);
    return out;
}

}  // namespace gh
