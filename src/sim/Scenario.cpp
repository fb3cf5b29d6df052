/*
 * Turns the JSON text of a battle description into a Scenario, stopping with a ContentError at the
 * first thing it cannot accept. LoadScenario reads and parses the file and ReadScenario walks it
 * from the top: field names, plain settings, heroes, waves, then the two command lists. Heroes and
 * wave entries share ReadUnit, which resolves the template before items and start state because
 * the cooldown check needs the template's spells. Items under "generate" are drawn while reading,
 * so the state of the caller's generator and the order of the entries decide what they become.
 */
#include "sim/Scenario.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "battle/ContentLibrary.h"
#include "content/RecordReader.h"
#include "items/ItemRecordReader.h"
#include "items/ItemsGenerator.h"
#include "platform/JsonText.h"

namespace gh {

namespace {

// Limits the heroes and the units of one wave, and gives the highest "hero" index of a command
// (3). ReadScenarioHeroes indexes a std::array of 4 after checking against this, so the two sizes
// must stay equal.
constexpr size_t kSlots = 4;

// Two forms of item share the list: without "generate" the record spells the item out, with it the
// record gives only type, quality and level and the generator draws the rest.
ItemPtr ReadScenarioItem(RecordReader& r, ContentLibrary& content, ItemsGenerator* items) {
    if (!r.Has("generate")) {
        ItemPtr item = ReadItemData(r);
        // A written-out item may name skills freely, so each is looked up as an ItemSkills record
        // here, where the error can still point at the field.
        for (const auto& skill : item->itemSkills) {
            if (!content.GetResources().HasJson("ItemSkills/" + skill))
                r.Fail("itemSkills", "no item skill record \"" + skill + "\"");
        }
        return item;
    }
    const auto type = r.Enum<ItemType>("generate");
    if (type != ItemType::Weapon && type != ItemType::Armor && type != ItemType::Accessory)
        r.Fail("generate", "only Weapon, Armor or Accessory can be generated");
    // Quality and level are optional: {"generate": "Armor"} alone asks for a Common armor of level
    // 1. Level 0 is accepted, as it is for enemies.
    const auto quality = r.Enum<ItemQuality>("quality", ItemQuality::Common);
    const int32_t level = IntIn(r, "level", 1, 0, kScenarioMaxEnemyLevel);
    // Callers may pass no generator. Only an entry that really asks for generation is then
    // refused; written-out items have already returned above.
    if (items == nullptr)
        r.Fail("generate", "generated items are not available here");
    return items->GenerateItemDataWithTypeAndQuality(level, quality, type);
}

// Items are read in list order, which is also the order generated ones draw from the random
// stream. Swapping two "generate" entries can therefore change both results.
std::vector<ItemPtr> ReadItems(RecordReader& r, ContentLibrary& content, ItemsGenerator* items) {
    std::vector<ItemPtr> out;
    for (auto& item : r.Objects("items")) {
        out.push_back(ReadScenarioItem(item, content, items));
        item.Finish();
    }
    return out;
}

// Rewords a failed lookup as an error of the "template" field and keeps the library's own reason
// in brackets. There is no return after the catch: the function relies on Fail throwing.
UnitTemplatePtr ReadTemplate(RecordReader& r, ContentLibrary& content) {
    const std::string name = r.String("template");
    try {
        return content.GetUnitTemplate(name);
    } catch (const ContentError& e) {
        r.Fail("template", "no usable unit template \"" + name + "\" (" + e.what() + ")");
    }
}

// A sandbox start: life, buffs and cooldowns running when the unit is placed.
UnitStartState ReadStart(RecordReader& r, const UnitDataTemplate& unit, ContentLibrary& content) {
    UnitStartState start;
    // Life stays unset when the field is absent, so "not given" and a given number remain
    // distinct. The value is not compared with the unit's maximum life here.
    if (r.Has("life"))
        start.life = IntIn(r, "life", 1, 1, std::numeric_limits<int32_t>::max());
    for (auto& b : r.Objects("buffs")) {
        StartBuff buff;
        const std::string name = b.String("spell");
        try {
            buff.spell = content.GetSpell(name);
        } catch (const ContentError& e) {
            b.Fail("spell", "no usable spell \"" + name + "\" (" + e.what() + ")");
        }
        // A spell can exist and still be useless as a starting buff, so one without buff
        // components is refused instead of being carried into the battle with no effect.
        if (buff.spell->buffComponents.empty())
            b.Fail("spell", "\"" + name + "\" gives no buff");
        if (b.Has("turns"))
            buff.turns = IntIn(b, "turns", 1, 1, 1000);
        b.Finish();
        start.buffs.push_back(std::move(buff));
    }
    for (auto& c : r.Objects("cooldowns")) {
        const std::string name = c.String("spell");
        // A cooldown only makes sense for a spell the unit owns, so the name is matched against
        // the template's list, not the whole library. Null entries in that list are skipped before
        // their name is read.
        const bool known = std::any_of(unit.spells.begin(), unit.spells.end(),
                                       [&](const auto& s) { return s && s->spellName == name; });
        if (!known)
            c.Fail("spell", "the unit has no spell \"" + name + "\"");
        start.cooldowns.emplace_back(name, IntIn(c, "turns", 1, 0, 1000));
        c.Finish();
    }
    return start;
}

// Heroes and wave entries alike; `{}` (or null) is an empty slot.
BattleUnitSetup ReadUnit(RecordReader& r, bool hero, ContentLibrary& content,
                         ItemsGenerator* items) {
    BattleUnitSetup unit;
    // No template means an empty slot only if the record holds nothing else. Finish throws on
    // leftover fields, so {"level": 3} ends in the error about the missing template, while {}
    // returns a unit whose unitTemplate is null. Callers test that null to tell empty slots from
    // filled ones.
    if (!r.Has("template")) {
        try {
            r.Finish();
        } catch (const ContentError&) {
            r.Fail("template", "missing (an empty slot is {} or null)");
        }
        return unit;
    }
    unit.unitTemplate = ReadTemplate(r, content);
    // Heroes go from level 1 to 10, enemies from 0 to 1000; both get level 1 when the field is
    // absent.
    unit.level = hero ? IntIn(r, "level", 1, 1, kScenarioMaxHeroLevel)
                      : IntIn(r, "level", 1, 0, kScenarioMaxEnemyLevel);
    if (hero) {
        // A hero slot holds one position; no hero class is double-size.
        if (unit.unitTemplate->isDoubleSize)
            r.Fail("template", "a double-size unit cannot stand in a hero slot");
        unit.customName = r.String("name", "");
    } else {
        unit.isBoss = r.Bool("isBoss", false);
    }
    unit.items = ReadItems(r, content, items);
    unit.start = ReadStart(r, *unit.unitTemplate, content);
    // Must come after the reads above, since it refuses fields nobody asked for. That is also what
    // rejects "isBoss" on a hero and "name" on a wave entry: each is read on one side only.
    r.Finish();
    return unit;
}

// Lists whose elements may be null (an empty slot) as well as objects.
std::vector<RecordReader> SlotReaders(const nlohmann::json& list, const std::string& file,
                                      const std::string& path, std::vector<nlohmann::json>& empty) {
    std::vector<RecordReader> out;
    // Null slots get an empty object to read from. The caller owns these objects so that they last
    // as long as the readers, and the vector takes its full size before the loop because growing
    // it later would move elements already handed to a reader.
    empty.resize(list.size(), nlohmann::json::object());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (list[i].is_null())
            out.emplace_back(empty[i], file, at);
        else if (list[i].is_object())
            out.emplace_back(list[i], file, at);
        else
            throw ContentError(file, at + ": expected an object or null");
    }
    return out;
}

// Callers check that the field exists first, since at() would otherwise throw the JSON library's
// own exception instead of a ContentError. The path is passed apart from the field name so that
// nested lists are reported in full, such as "waves[2].units".
const nlohmann::json& ListField(const nlohmann::json& json, const char* field,
                                const std::string& file, const std::string& path) {
    const auto& v = json.at(field);
    if (!v.is_array())
        throw ContentError(file, "field \"" + path + "\": expected a list");
    return v;
}

ScenarioCommand ReadCommand(RecordReader& r, const nlohmann::json& json, const std::string& at,
                            bool enemy) {
    ScenarioCommand c;
    c.field = at;
    // Only hero commands may name the slot that must act. An enemy command never reads "hero", so
    // Finish below refuses it there.
    if (!enemy)
        c.hero = IntIn(r, "hero", -1, -1, static_cast<int32_t>(kSlots) - 1);
    if (r.Has("turn"))
        c.turn = IntIn(r, "turn", 1, 1, std::numeric_limits<int32_t>::max());
    // Counts the kinds present, so that a command with none and one with two, such as "cast"
    // beside "pass", fail alike. After this check the last branch below can only be a cast.
    const int kinds = (r.Has("cast") ? 1 : 0) + (r.Has("move") ? 1 : 0) + (r.Has("pass") ? 1 : 0) +
                      (r.Has("ai") ? 1 : 0);
    if (kinds != 1)
        r.Fail("cast", "a command needs exactly one of \"cast\", \"move\", \"pass\" or \"ai\"");
    if (r.Has("ai")) {
        // These kinds carry no data, so the value must be true; "ai": false would otherwise still
        // count as the one kind given.
        if (!r.Bool("ai"))
            r.Fail("ai", "must be true");
        c.kind = ScenarioCommand::Kind::Ai;
    } else if (r.Has("pass")) {
        if (!r.Bool("pass"))
            r.Fail("pass", "must be true");
        c.kind = ScenarioCommand::Kind::Pass;
    } else if (r.Has("move")) {
        c.kind = ScenarioCommand::Kind::Move;
        // A unit moves within its own side, so the side follows from whose list this is: Right for
        // enemies, Left for heroes.
        c.targetSide = enemy ? UnitSide::Right : UnitSide::Left;
        c.targetPosition = IntIn(r, "move", 0, 0, 3);
    } else {
        c.kind = ScenarioCommand::Kind::Cast;
        // The raw JSON value is inspected because a cast may be a name or an index, and each needs
        // a different typed read. Only one of spellName and spellIndex is filled; the other keeps
        // its default.
        const auto& spell = json.at("cast");
        if (spell.is_string())
            c.spellName = r.String("cast");
        else if (spell.is_number_integer())
            c.spellIndex = IntIn(r, "cast", 0, 0, std::numeric_limits<int32_t>::max());
        else
            r.Fail("cast", "expected a spell name or its place in the unit's list (from 0)");
        auto target = r.Object("target");
        const std::string side = target.String("side");
        if (side == "enemy")
            c.targetSide = UnitSide::Right;
        else if (side == "hero")
            c.targetSide = UnitSide::Left;
        else
            target.Fail("side", "expected \"enemy\" or \"hero\"");
        // Position may be left out and then means 0, but "side" has no default. "enemy" and "hero"
        // are fixed sides of the battle, so an enemy aiming at the heroes writes "hero".
        c.targetPosition = IntIn(target, "position", 0, 0, 3);
        target.Finish();
    }
    r.Finish();
    return c;
}

}  // namespace

std::array<BattleUnitSetup, 4> ReadScenarioHeroes(const nlohmann::json& json,
                                                  const std::string& file, ContentLibrary& content,
                                                  ItemsGenerator* items) {
    std::array<BattleUnitSetup, 4> out;
    if (!json.contains("heroes"))
        throw ContentError(file, "field \"heroes\": missing");
    const auto& heroes = ListField(json, "heroes", file, "heroes");
    if (heroes.size() > kSlots)
        throw ContentError(file, "field \"heroes\": at most 4 heroes (one per battle slot)");
    std::vector<nlohmann::json> emptyHeroes;
    auto heroReaders = SlotReaders(heroes, file, "heroes", emptyHeroes);
    bool anyHero = false;
    // The index in the list is the battle slot. A list of two fills slots 0 and 1 and leaves the
    // others default, with a null template; a null first entry keeps slot 0 empty and puts the
    // next hero in slot 1.
    for (size_t i = 0; i < heroReaders.size(); ++i) {
        out[i] = ReadUnit(heroReaders[i], true, content, items);
        anyHero = anyHero || out[i].unitTemplate != nullptr;
    }
    if (!anyHero)
        throw ContentError(file, "field \"heroes\": needs at least one hero");
    return out;
}

std::vector<ScenarioCommand> ReadScenarioCommands(const nlohmann::json& json, const char* field,
                                                  const std::string& file, bool enemy) {
    std::vector<ScenarioCommand> out;
    // Both command lists are optional, and an absent one is the same as an empty one.
    if (!json.contains(field))
        return out;
    const auto& commands = ListField(json, field, file, field);
    for (size_t i = 0; i < commands.size(); ++i) {
        const std::string at = std::string(field) + "[" + std::to_string(i) + "]";
        if (!commands[i].is_object())
            throw ContentError(file, at + ": expected an object");
        RecordReader c(commands[i], file, at);
        out.push_back(ReadCommand(c, commands[i], at, enemy));
    }
    return out;
}

Scenario ReadScenario(const nlohmann::json& json, const std::string& file, ContentLibrary& content,
                      ItemsGenerator* items) {
    Scenario s;
    s.file = file;
    RecordReader r(json, file);
    // Lists of slots may hold null, which the strict reader does not take; known fields are
    // checked here instead of by Finish().
    static const std::set<std::string> kFields = {
        "seed",   "maxTurns", "isBossLevel", "backgroundImage",
        "heroes", "waves",    "commands",    "enemyCommands"};
    for (const auto& [key, value] : json.items()) {
        if (kFields.count(key) == 0)
            throw ContentError(file, "field \"" + key + "\": unknown field");
    }
    // The seed is only recorded here. Generated items draw from the generator passed in, so a
    // caller that wants this seed to govern them must seed that generator before calling.
    if (r.Has("seed"))
        s.seed = static_cast<uint64_t>(IntIn(r, "seed", 0, 0, std::numeric_limits<int32_t>::max()));
    s.maxTurns = IntIn(r, "maxTurns", s.maxTurns, 1, kScenarioMaxTurns);
    s.setup.isBossLevel = r.Bool("isBossLevel", false);
    s.setup.backgroundImage = r.String("backgroundImage", "");

    s.setup.heroes = ReadScenarioHeroes(json, file, content, items);

    if (!json.contains("waves"))
        throw ContentError(file, "field \"waves\": missing");
    const auto& waves = ListField(json, "waves", file, "waves");
    if (waves.empty())
        throw ContentError(file, "field \"waves\": needs at least one wave");
    for (size_t w = 0; w < waves.size(); ++w) {
        const std::string at = "waves[" + std::to_string(w) + "]";
        if (!waves[w].is_object())
            throw ContentError(file, at + ": expected an object");
        // "units" is the only field a wave may have. The names are checked by hand because the
        // list inside may hold null slots.
        for (const auto& [key, value] : waves[w].items()) {
            if (key != "units")
                throw ContentError(file, "field \"" + at + "." + key + "\": unknown field");
        }
        if (!waves[w].contains("units"))
            throw ContentError(file, "field \"" + at + ".units\": missing");
        const auto& units = ListField(waves[w], "units", file, at + ".units");
        if (units.size() > kSlots)
            throw ContentError(file, "field \"" + at + ".units\": at most 4 entries");
        std::vector<nlohmann::json> emptyUnits;
        BattleWave wave;
        // Empty slots are kept in the wave so that positions hold, which means the list's size
        // does not show whether anyone is there. [null, null] passes the size check and is refused
        // by this flag.
        bool anyEnemy = false;
        for (auto& unit : SlotReaders(units, file, at + ".units", emptyUnits)) {
            wave.units.push_back(ReadUnit(unit, false, content, items));
            anyEnemy = anyEnemy || wave.units.back().unitTemplate != nullptr;
        }
        if (!anyEnemy)
            throw ContentError(file, "field \"" + at + ".units\": needs at least one enemy");
        s.setup.waves.push_back(std::move(wave));
    }

    s.commands = ReadScenarioCommands(json, "commands", file, false);
    s.enemyCommands = ReadScenarioCommands(json, "enemyCommands", file, true);
    return s;
}

// The fallback goes through the same range check as a value from the file, so callers must pass
// one inside low to high. That is why "hero" allows -1 as its lowest value: its fallback is -1.
int32_t IntIn(RecordReader& r, const char* field, int32_t fallback, int32_t low, int32_t high) {
    const int32_t v = r.Int(field, fallback);
    if (v < low || v > high)
        r.Fail(field, "must be " + std::to_string(low) + " to " + std::to_string(high));
    return v;
}

// Opened as binary so that the parser sees the bytes unchanged on Windows too. An empty file
// passes the open check and reaches ParseJsonText as empty text.
nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path.string(), "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), path.string());
}

Scenario LoadScenario(const std::filesystem::path& path, ContentLibrary& content,
                      ItemsGenerator* items) {
    return ReadScenario(ReadJsonFile(path), path.string(), content, items);
}

}  // namespace gh
