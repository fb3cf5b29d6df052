#include "sim/BattleJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gh {

namespace {

int Channel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

const char* SideName(UnitSide side) {
    return side == UnitSide::Left ? "hero" : "enemy";
}

}  // namespace

std::string ColorHex(const Color& color) {
    char text[10];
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
        out["time"] = std::round(record.time * 1000.0) / 1000.0;
    out["caster"] = record.casterName;
    out["spell"] = record.spellSprite ? nlohmann::ordered_json(record.spellName)
                                      : nlohmann::ordered_json(nullptr);
    out["targets"] = std::move(targets);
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
    if (!outcome.reason.empty())
        out["reason"] = outcome.reason;
    out["turns"] = outcome.turns;
    out["wavesCleared"] = outcome.wavesCleared;
    out["waves"] = outcome.totalWaves;
    out["units"] = std::move(units);
    return out;
}

}  // namespace gh
