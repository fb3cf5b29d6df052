/*
 * Turns a recorded battle into a replay file, reads it back and fights it again. AddRecordedOrders
 * converts the decisions to scenario commands, ReplayText writes them with the seed, dungeon,
 * heroes and log, and ReadReplay rebuilds the same structure, refusing unknown top-level fields.
 * FightReplay restores the dungeon choice and random state, draws the waves, runs the battle and
 * compares each log record with the recorded one. A single random source serves the wave draw, the
 * enemies' items and the battle rules, so the order in which they use it must not change, or the
 * same seed gives another battle.
 */
#include "sim/Replay.h"

#include <cstdio>
#include <limits>
#include <set>

#include "battle/ContentLibrary.h"
#include "content/RecordReader.h"
#include "dungeons/DungeonWaves.h"
#include "items/ItemEnums.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "sim/BattleJson.h"
#include "sim/DungeonBattle.h"
#include "sim/SimContent.h"

namespace gh {

namespace {

// A command as the scenario format writes it, with "turn" and "hero" only when it names them.
nlohmann::ordered_json CommandJson(const ScenarioCommand& c, UnitSide side) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (c.turn >= 0)
        out["turn"] = c.turn;
    // Enemy orders carry no hero slot; AddRecordedOrders stores -1 for them.
    if (side == UnitSide::Left && c.hero >= 0)
        out["hero"] = c.hero;
    switch (c.kind) {
        case ScenarioCommand::Kind::Ai:
            out["ai"] = true;
            break;
        case ScenarioCommand::Kind::Pass:
            out["pass"] = true;
            break;
        case ScenarioCommand::Kind::Move:
            out["move"] = c.targetPosition;
            break;
        case ScenarioCommand::Kind::Cast:
            out["cast"] = c.spellIndex;
            out["target"] = {{"side", SideName(c.targetSide)}, {"position", c.targetPosition}};
            break;
    }
    return out;
}

// The switch has no default, so a compiler can warn when a new kind is added without a mapping.
// The return after it is reached only by a value outside the enum.
ScenarioCommand::Kind CommandKind(RecordedOrder::Kind kind) {
    switch (kind) {
        case RecordedOrder::Kind::Cast:
            return ScenarioCommand::Kind::Cast;
        case RecordedOrder::Kind::Move:
            return ScenarioCommand::Kind::Move;
        case RecordedOrder::Kind::Pass:
            return ScenarioCommand::Kind::Pass;
        case RecordedOrder::Kind::Ai:
            return ScenarioCommand::Kind::Ai;
    }
    return ScenarioCommand::Kind::Pass;
}

nlohmann::ordered_json UnitJson(const BattleUnitSetup& unit) {
    // An empty slot is written as null rather than left out, so the heroes after it keep their
    // slot numbers, which the commands' "hero" fields refer to.
    if (!unit.unitTemplate)
        return nullptr;
    nlohmann::ordered_json out = {{"template", unit.unitTemplate->assetName},
                                  {"level", unit.level}};
    if (!unit.customName.empty())
        out["name"] = unit.customName;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const ItemPtr& item : unit.items) {
        if (item)
            items.push_back(ItemJson(*item));
    }
    out["items"] = std::move(items);
    return out;
}

}  // namespace

std::string StateText(const std::array<uint32_t, 4>& state) {
    // Four words of eight digits each, plus the terminating null. The zero padding keeps the
    // length fixed, which ParseStateText relies on: a word of 31 is written as "0000001f".
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", state[0], state[1], state[2], state[3]);
    return text;
}

std::optional<std::array<uint32_t, 4>> ParseStateText(const std::string& text) {
    if (text.size() != 32)
        return std::nullopt;
    std::array<uint32_t, 4> state{};
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            return std::nullopt;
        // Eight digits fill one word, highest digit first: characters 0 to 7 go to state[0], 8 to
        // 15 to state[1]. For "0000001f" the word is 1 after the seventh digit, then 1 * 16 + 15 =
        // 31.
        state[i / 8] = (state[i / 8] << 4) | digit;
    }
    return state;
}

// Enums are written by name, so reordering their values doesn't change what an existing file
// means.
nlohmann::ordered_json ItemJson(const ItemData& item) {
    nlohmann::ordered_json out = {
        {"itemName", item.itemName},     {"imagePath", item.imagePath},
        {"quantity", item.quantity},     {"level", item.level},
        {"type", EnumName(item.type)},   {"quality", EnumName(item.quality)},
        {"sellValue", item.sellValue},   {"weaponType", EnumName(item.weaponType)},
        {"itemSkills", item.itemSkills}, {"description", item.description},
        {"stackSize", item.stackSize},   {"bagSize", item.bagSize},
        {"isLocked", item.isLocked}};
    nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
    for (const ItemStatData& a : item.attributes) {
        attributes.push_back({{"attribute", EnumName(a.attribute)},
                              {"value", a.value},
                              {"isRerolled", a.isRerolled}});
    }
    out["attributes"] = std::move(attributes);
    nlohmann::ordered_json crafting = nlohmann::ordered_json::array();
    for (const ItemStatCraftingData& c : item.craftingAttributes)
        crafting.push_back({{"attribute", EnumName(c.attribute)}, {"min", c.min}, {"max", c.max}});
    out["craftingAttributes"] = std::move(crafting);
    nlohmann::ordered_json sockets = nlohmann::ordered_json::array();
    for (const ItemSocketData& s : item.socketsData) {
        nlohmann::ordered_json socket = {{"gemColor", EnumName(s.gemColor)}};
        // A socket without a gem has no "gemStatData" key at all, which keeps it apart from a gem
        // whose value is 0.
        if (s.gemStatData) {
            socket["gemStatData"] = {{"attribute", EnumName(s.gemStatData->attribute)},
                                     {"value", s.gemStatData->value}};
        }
        sockets.push_back(std::move(socket));
    }
    out["socketsData"] = std::move(sockets);
    return out;
}

// Splits one sequence of decisions into a list per side, each in its original order. Orders are
// appended, so anything already in the replay's lists stays in front.
void AddRecordedOrders(BattleReplay& replay, const std::vector<RecordedOrder>& orders) {
    for (const RecordedOrder& order : orders) {
        auto& list = order.side == UnitSide::Left ? replay.commands : replay.enemyCommands;
        ScenarioCommand c;
        c.kind = CommandKind(order.kind);
        c.turn = order.turn;
        c.hero = order.side == UnitSide::Left ? order.slot : -1;
        c.spellIndex = order.spellIndex;
        c.targetSide = order.targetSide;
        c.targetPosition = order.targetPosition;
        // Names the order as it will stand in the file, for refusal messages. The size is read
        // before the push, so the third hero order becomes "commands[2]".
        c.field = (order.side == UnitSide::Left ? "commands[" : "enemyCommands[") +
                  std::to_string(list.size()) + "]";
        list.push_back(std::move(c));
    }
}

namespace {

// Every field of the file but the log, in the file's order.
nlohmann::ordered_json ReplayHead(const BattleReplay& replay) {
    nlohmann::ordered_json dungeon = {{"kind", EnumName(replay.dungeon.kind)}};
    // Only the fields that the dungeon's kind uses are written. ReadReplay fills in defaults for
    // the others, so a raid's level comes back as 1 whatever it was before.
    switch (replay.dungeon.kind) {
        case DungeonType::Random:
            dungeon["level"] = replay.dungeon.level;
            dungeon["difficulty"] = EnumName(replay.dungeon.difficulty);
            break;
        case DungeonType::Infinite:
            dungeon["rank"] = replay.dungeon.rank;
            break;
        case DungeonType::Raid:
            dungeon["raid"] = replay.dungeon.raid;
            dungeon["keyQuality"] = EnumName(replay.dungeon.raidKeyQuality);
            break;
    }
    nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
    for (const BattleUnitSetup& hero : replay.heroes)
        heroes.push_back(UnitJson(hero));
    nlohmann::ordered_json commands = nlohmann::ordered_json::array();
    for (const ScenarioCommand& c : replay.commands)
        commands.push_back(CommandJson(c, UnitSide::Left));
    nlohmann::ordered_json out = {
        {"format", BattleReplay::kFormat},         {"version", BattleReplay::kVersion},
        {"contentVersion", replay.contentVersion}, {"seed", StateText(replay.seed)},
        {"dungeon", std::move(dungeon)},           {"heroes", std::move(heroes)},
        {"commands", std::move(commands)}};
    // The key is left out when no enemy was commanded.
    if (!replay.enemyCommands.empty()) {
        nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
        for (const ScenarioCommand& c : replay.enemyCommands)
            enemies.push_back(CommandJson(c, UnitSide::Right));
        out["enemyCommands"] = std::move(enemies);
    }
    out["outcome"] = replay.outcome;
    return out;
}

}  // namespace

std::string ReplayText(const BattleReplay& replay) {
    std::string text = ReplayHead(replay).dump(1);
    // An indented dump of a non-empty object ends in a line break and the closing brace. Cutting
    // those two characters reopens the object, so that the log can be added as its last field.
    text.erase(text.size() - 2);  // "\n}"
    text += ",\n \"log\": [";
    // Each record is dumped without indentation and so stays on one line. The comma goes before
    // every record but the first, and an empty log closes at once as "[]".
    for (size_t i = 0; i < replay.log.size(); ++i)
        text += (i == 0 ? "\n  " : ",\n  ") + replay.log[i].dump();
    text += replay.log.empty() ? "]\n}\n" : "\n ]\n}\n";
    return text;
}

BattleReplay ReadReplay(const nlohmann::json& json, const std::string& file,
                        ContentLibrary& content) {
    if (!json.is_object())
        throw ContentError(file, "expected a JSON object");
    // Has to name each key that ReplayHead and ReplayText write, or the program would refuse its
    // own files.
    static const std::set<std::string> kFields = {
        "format", "version",  "contentVersion", "seed",    "dungeon",
        "heroes", "commands", "enemyCommands",  "outcome", "log"};
    for (const auto& [key, value] : json.items()) {
        if (kFields.count(key) == 0)
            throw ContentError(file, "field \"" + key + "\": unknown field");
    }
    RecordReader r(json, file);
    // Format and version are checked before the other fields are interpreted, so a file of another
    // kind fails with a message about that and not about some later field.
    if (r.String("format") != BattleReplay::kFormat)
        r.Fail("format", std::string("expected \"") + BattleReplay::kFormat + "\"");
    if (r.Int("version") != BattleReplay::kVersion)
        r.Fail("version", "this build reads version " + std::to_string(BattleReplay::kVersion));
    BattleReplay replay;
    replay.contentVersion = r.String("contentVersion", "");
    const auto seed = ParseStateText(r.String("seed"));
    if (!seed)
        r.Fail("seed", "expected 32 hexadecimal digits (lower case)");
    replay.seed = *seed;
    auto d = r.Object("dungeon");
    replay.dungeon.kind = d.Enum<DungeonType>("kind");
    // Half the int32_t range leaves room for later arithmetic: 1073741823 doubled is 2147483646,
    // which still fits. The rank below has the same limits.
    replay.dungeon.level = IntIn(d, "level", 1, std::numeric_limits<int32_t>::min() / 2,
                                 std::numeric_limits<int32_t>::max() / 2);
    replay.dungeon.rank = IntIn(d, "rank", 1, std::numeric_limits<int32_t>::min() / 2,
                                std::numeric_limits<int32_t>::max() / 2);
    replay.dungeon.difficulty = d.Enum<DungeonDifficulty>("difficulty", DungeonDifficulty::Easy);
    replay.dungeon.raid = d.String("raid", "");
    replay.dungeon.raidKeyQuality = d.Enum<ItemQuality>("keyQuality", ItemQuality::Common);
    d.Finish();
    replay.heroes = ReadScenarioHeroes(json, file, content, nullptr);
    replay.commands = ReadScenarioCommands(json, "commands", file, false);
    replay.enemyCommands = ReadScenarioCommands(json, "enemyCommands", file, true);
    replay.outcome = r.String("outcome", "");
    // A replay may come without a log. FightReplay then reports a difference at 0 as soon as the
    // battle makes its first record.
    if (json.contains("log")) {
        const auto& log = json.at("log");
        if (!log.is_array())
            throw ContentError(file, "field \"log\": expected a list");
        for (const auto& line : log) {
            if (!line.is_object())
                throw ContentError(file, "field \"log\": expected a list of records");
            replay.log.emplace_back(line);
        }
    }
    return replay;
}

BattleReplay LoadReplay(const std::string& path, ContentLibrary& content) {
    return ReadReplay(ReadJsonFile(path), path, content);
}

BattleSetup ReplaySetup(const BattleReplay& replay, DungeonLibrary& dungeons,
                        ContentLibrary& library, DungeonWaves& waves) {
    DungeonBattle drawn = DungeonBattleSetup(replay.dungeon.kind, replay.dungeon.raid,
                                             replay.heroes, dungeons, library, waves);
    // A recorded dungeon that can't be drawn leaves nothing to fight, so the refusal becomes an
    // exception here.
    if (!drawn.refusal.empty())
        throw ContentError("replay", drawn.refusal);
    drawn.setup.heroes = replay.heroes;
    // The explicit move is needed because a member of a local variable is not moved implicitly on
    // return; without it the whole setup would be copied.
    return std::move(drawn.setup);
}

ReplayRun FightReplay(const BattleReplay& replay, SimContent& content,
                      const std::function<void(const std::string& line)>& line) {
    // Comes before the wave draw, which reads GlobalData. The destructor puts the old choice back
    // on every way out, also when an order is refused and RunBattle throws.
    const ScopedDungeonChoice choice(replay.dungeon);
    SeededRandom random;
    // The state has to be set before the first draw, since the waves already consume numbers and
    // the battle goes on from where they stop.
    random.SetState(replay.seed);
    ItemsGenerator items(random, content.loot);
    DungeonWaves waves(random, content.dungeons, items);
    const BattleSetup setup = ReplaySetup(replay, content.dungeons, content.library, waves);

    ReplayRun run;
    size_t at = 0;
    // Keeps only the first difference, because the records after it usually differ as a
    // consequence. A missing recorded entry counts as null: with 10 records in the file and 12
    // fought, the difference is at 10, with null as the recorded side.
    auto compare = [&](const nlohmann::json& fought) {
        const nlohmann::json recorded =
            at < replay.log.size() ? nlohmann::json(replay.log[at]) : nlohmann::json(nullptr);
        if (!run.firstDifference && recorded != fought) {
            run.firstDifference = at;
            run.recorded = recorded;
            run.fought = fought;
        }
        // Advances after a difference too, so at the end it holds the number of records fought.
        ++at;
    };
    BattleRunOptions options;
    options.skills = &content.skills;
    options.random = &random;
    options.commands = &replay.commands;
    options.enemyCommands = &replay.enemyCommands;
    options.commandsFile = "replay";
    // Draws from the same random source as the rules, at the moment an enemy is placed. Drawing
    // the items earlier or later would shift the numbers that the battle gets.
    options.generateEnemyItems = [&waves](const BattleUnitSetup& entry) {
        return waves.GenerateEnemyItems(entry.items);
    };
    options.onLog = [&](const BattleLogRecord& record) {
        const auto json = LogRecordJson(record);
        line(json.dump());
        // The printed form keeps its field order, but the comparison uses plain json, whose
        // objects sort their keys, so field order alone is not a difference.
        compare(nlohmann::json(json));
    };
    run.outcome = RunBattle(setup, options);
    line(OutcomeJson(run.outcome).dump());
    // The battle ended with fewer records than the file has, and all of them matched: with 10
    // recorded and 7 fought, the difference is at 7, with null as the fought side.
    if (!run.firstDifference && at < replay.log.size()) {
        run.firstDifference = at;
        run.recorded = replay.log[at];
        run.fought = nullptr;
    }
    // Checked only when the logs agree in full, so `at` is the length of both. The outcomes take
    // the place of records, for example "won" recorded against "lost" fought.
    if (!run.firstDifference && ResultName(run.outcome.result) != replay.outcome) {
        run.firstDifference = at;
        run.recorded = {{"outcome", replay.outcome}};
        run.fought = {{"outcome", ResultName(run.outcome.result)}};
    }
    return run;
}

}  // namespace gh
