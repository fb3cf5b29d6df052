/*
 * Reads the words after `sim` into a SimRequest, has RunSim fight the battles and prints what
 * comes back. SimCommand hands out Run, which sets the default asset folder, lets Parse write the
 * options over the request, and prints the battle logs followed by digests, JSON or tables. Parse
 * and ParseTeam print nothing themselves: Parse returns an error text, and Run turns it into a
 * message on stderr and an exit code. Both printers take their setup line from Describe, so a run
 * is named the same way in either format.
 */
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/EnumNames.h"
#include "platform/ContentFolder.h"
#include "platform/Resources.h"
#include "sim/BattleDigest.h"
#include "sim/BattleJson.h"
#include "sim/SimRunner.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

// Written by hand beside Parse, so a new option or changed limit has to be entered in both places.
// The defaults quoted here are the values the request holds before Parse runs, because Parse
// touches just the fields whose options are given.
const char* const kUsage =
    "Usage: grimhollow-tools sim [SCENARIO.json] [--dungeon random|infinite|raid] [--level L]\n"
    "                            [--difficulty D] [--raid NAME] [--team LIST]\n"
    "                            [--hero-items QUALITY] [--battles N] [--seed S] [--jobs N]\n"
    "                            [--max-turns N] [--assets DIR] [--json] [--log]\n"
    "                            [--every-frame] [--digests]\n"
    "Fights many battles, AI against AI (the heroes in auto battle from the first turn), and\n"
    "prints the win rate, the mean and spread of turns, damage and healing per class, and\n"
    "battles per second. The battles are a scenario file's (its commands are not used), or\n"
    "generated dungeons against a team: the scenario's heroes, or --team.\n"
    "  --dungeon K     random, infinite or raid: generated waves as the game makes them\n"
    "  --level L       random dungeon level, or infinite rank (default 1)\n"
    "  --difficulty D  Easy, Normal, Difficult, Hard, Expert or Master (default Easy)\n"
    "  --raid NAME     the raid (Dungeons/Raid/NAME)\n"
    "  --team LIST     heroes by battle slot, comma-separated TEMPLATE[:LEVEL] (level 1 by\n"
    "                  default); '-' leaves a slot free. Example:\n"
    "                  \"Nord Squire:1,Nord Priest:1,Elf Hunter:1,Elf Mage:1\"\n"
    "  --hero-items Q  every hero wears a new weapon, armor and accessory of quality Q at its\n"
    "                  level, drawn anew for each battle (default: none, as fresh heroes)\n"
    "  --battles N     how many battles (default 100)\n"
    "  --seed S        battle i uses seed S + i (default 1); results do not depend on --jobs\n"
    "  --jobs N        threads (default: one per core)\n"
    "  --max-turns N   a battle still going after N turns counts as unfinished (default 1000)\n"
    "  --assets D      asset folder (default: the installed content)\n"
    "  --json          one JSON object instead of tables\n"
    "  --log           before the figures, every battle's log as `battle` prints it (JSON\n"
    "                  lines, battles in seed order); meant for a few battles\n"
    "  --every-frame   step the clock frame by frame instead of jumping over frames in which\n"
    "                  nothing can happen (the same battles, slower; for checking)\n"
    "  --digests       instead of the figures, one line a battle: its seed and a hash of its\n"
    "                  log, outcome and statistics (to compare runs; after --log's lines)\n";

// "Nord Squire:3,-,Elf Mage" -> slots.
bool ParseTeam(const std::string& text, std::vector<SimHero>& team) {
    // The loop also runs when start equals the size, so an empty text or a trailing comma still
    // yields one last, empty entry, which is refused for lack of a name. For "A," the second pass
    // starts at 2, finds no comma and reads an empty entry.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string entry = text.substr(start, end - start);
        while (!entry.empty() && entry.front() == ' ')
            entry.erase(entry.begin());
        while (!entry.empty() && entry.back() == ' ')
            entry.pop_back();
        SimHero hero;
        if (entry != "-") {
            // The last colon splits name and level, so "A:B:3" is template "A:B" at level 3.
            // Without a colon, substr(0, npos) takes the whole entry and the level keeps its
            // default.
            const size_t colon = entry.rfind(':');
            hero.templateName = entry.substr(0, colon);
            if (colon != std::string::npos) {
                int64_t level = 0;
                // A colon with nothing after it fails here too, since ParseInt refuses an empty
                // text.
                if (!ParseInt(entry.substr(colon + 1), 1, 1000, level))
                    return false;
                hero.level = static_cast<int32_t>(level);
            }
            if (hero.templateName.empty())
                return false;
        }
        // A '-' entry adds a hero with no template name instead of being skipped, so the heroes
        // after it keep their slot: in "A,-,B", B lands at index 2.
        team.push_back(hero);
        // After the last entry end is the text's size, so start goes one past it and the loop
        // stops.
        start = end + 1;
    }
    return !team.empty();
}

// Returns an empty string on success, otherwise the text of the first error found. The request is
// filled while reading, so after an error it is half written and must be dropped, as Run does.
// When a single-value option is repeated, the last one counts.
std::string Parse(const std::vector<std::string>& args, SimRequest& request, bool& json) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a == "--log") {
            request.keepLogs = true;
            continue;
        }
        if (a == "--every-frame") {
            request.everyFrame = true;
            continue;
        }
        if (a == "--digests") {
            request.digests = true;
            continue;
        }
        // Values of options are consumed together with their option further down, so a word that
        // arrives here without a dash can be nothing but the scenario file.
        if (a.empty() || a[0] != '-') {
            if (request.scenario)
                return "more than one scenario file";
            request.scenario = a;
            continue;
        }
        if (i + 1 >= args.size())
            return a + " needs a value";
        // The next word is taken as the value whatever it looks like, which lets a team list begin
        // with '-' for a free first slot. It also means that in `--seed --json` the word "--json"
        // is read as the seed and refused.
        const std::string& v = args[++i];
        // Filled by the ParseInt call in the branch that matches. Those calls stand in the
        // conditions, so an option with an unusable value matches no branch and ends in "bad
        // argument", just like an unknown option. The upper bounds of the fields cast to int32_t
        // all fit that type.
        int64_t n = 0;
        if (a == "--dungeon") {
            request.dungeon = true;
            if (v == "random")
                request.dungeonType = DungeonType::Random;
            else if (v == "infinite")
                request.dungeonType = DungeonType::Infinite;
            else if (v == "raid")
                request.dungeonType = DungeonType::Raid;
            else
                return "bad dungeon kind \"" + v + "\"";
        } else if (a == "--level" && ParseInt(v, 0, 100000, n)) {
            request.level = static_cast<int32_t>(n);
        } else if (a == "--difficulty" && EnumFromName<DungeonDifficulty>(v)) {
            request.difficulty = *EnumFromName<DungeonDifficulty>(v);
        } else if (a == "--raid") {
            request.raid = v;
        } else if (a == "--team") {
            // ParseTeam appends, so without this a second --team would add to the first instead of
            // replacing it.
            request.team.clear();
            if (!ParseTeam(v, request.team))
                return "bad team \"" + v + "\"";
        } else if (a == "--hero-items" && EnumFromName<ItemQuality>(v)) {
            request.heroItems = *EnumFromName<ItemQuality>(v);
        } else if (a == "--battles" && ParseInt(v, 1, 100'000'000, n)) {
            request.battles = static_cast<int32_t>(n);
        } else if (a == "--seed" && ParseInt(v, 0, std::numeric_limits<int64_t>::max(), n)) {
            // The seed cannot be negative, so the cast keeps its value. Even the largest one, 2^63
            // - 1, leaves room in uint64_t for adding up to 100,000,000 battles.
            request.seed = static_cast<uint64_t>(n);
        } else if (a == "--jobs" && ParseInt(v, 1, 1024, n)) {
            request.jobs = static_cast<int32_t>(n);
        } else if (a == "--max-turns" && ParseInt(v, 1, 100000, n)) {
            request.maxTurns = static_cast<int32_t>(n);
        } else if (a == "--assets") {
            request.assets = v;
        } else {
            return "bad argument: " + a + " " + v;
        }
    }
    // Checks between options wait until all words are read, since options may come in any order:
    // --raid may stand before or after --dungeon.
    if (request.dungeon && request.dungeonType == DungeonType::Raid && request.raid.empty())
        return "--dungeon raid needs --raid NAME";
    // Giving both is allowed: the dungeon then makes the waves and the scenario supplies heroes.
    if (!request.scenario && !request.dungeon)
        return "give a scenario file or --dungeon";
    if (!request.dungeon && !request.team.empty())
        return "--team needs --dungeon (a scenario brings its own heroes)";
    return {};
}

// Builds the one-line setup, for example "random dungeon, level 3, Easy, heroes of a.json". The
// parts are appended in a fixed order, whatever the order on the command line.
std::string Describe(const SimRequest& request) {
    std::string d;
    if (request.dungeon) {
        if (request.dungeonType == DungeonType::Raid)
            d = "raid " + request.raid;
        else if (request.dungeonType == DungeonType::Infinite)
            d = "infinite dungeon, rank " + std::to_string(request.level);
        else
            d = "random dungeon, level " + std::to_string(request.level) + ", " +
                EnumName(request.difficulty);
    }
    // An empty text at this point means there is no dungeon, so the scenario is the battle itself
    // and not just the source of the heroes.
    if (request.scenario)
        d += (d.empty() ? "scenario " : ", heroes of ") + request.scenario->string();
    if (!request.team.empty()) {
        d += ", team";
        for (const auto& h : request.team) {
            // An empty template name marks a free slot and is printed as '-', the same notation
            // ParseTeam reads.
            d += h.templateName.empty() ? " -"
                                        : " " + h.templateName + ":" + std::to_string(h.level);
        }
    }
    if (request.heroItems)
        d += ", " + EnumName(*request.heroItems) + " hero items";
    return d;
}

// Rates are written as fractions here, while PrintTables multiplies them by 100. ordered_json
// keeps the keys in the order they are written below.
void PrintJson(const SimRequest& request, const SimSummary& s) {
    nlohmann::ordered_json classes = nlohmann::ordered_json::array();
    for (const auto& c : s.classes) {
        classes.push_back({{"side", SideName(c.side)},
                           {"class", c.unitClass},
                           {"units", c.units},
                           {"damageDealt", c.damageDealt},
                           {"damageTaken", c.damageTaken},
                           {"healingDealt", c.healingDealt},
                           {"healingTaken", c.healingTaken},
                           {"kills", c.kills},
                           {"deaths", c.deaths}});
    }
    // The JSON library turns a braced list into an object when every element is a pair starting
    // with a string, and into an array otherwise. So "turns" becomes an object, and "winRate95" an
    // array of the two bounds.
    nlohmann::ordered_json out = {
        {"setup", Describe(request)},
        {"seed", request.seed},
        {"battles", s.battles},
        {"won", s.won},
        {"lost", s.lost},
        {"unfinished", s.unfinished},
        {"winRate", s.winRate},
        {"winRate95", {s.winRateLow, s.winRateHigh}},
        {"turns",
         {{"mean", s.turnsMean}, {"sd", s.turnsSd}, {"min", s.turnsMin}, {"max", s.turnsMax}}},
        {"wavesCleared", s.wavesMean},
        {"unfinishedSeeds", s.unfinishedSeeds},
        {"classes", std::move(classes)},
        {"jobs", s.jobs},
        {"seconds", s.seconds},
        {"battlesPerSecond", s.battlesPerSecond},
        {"cpuSeconds", s.cpuSeconds}};
    // Indented by two spaces. With --log the log lines precede this object on stdout, so a reader
    // has to split them off before parsing it.
    std::printf("%s\n", out.dump(2).c_str());
}

void PrintTables(const SimRequest& request, const SimSummary& s) {
    // Battle i has seed S + i, so the last seed is S + battles - 1: 100 battles from seed 1 show
    // as 1..100.
    std::printf(
        "%d battles: %s; seeds %llu..%llu\n\n", s.battles, Describe(request).c_str(),
        static_cast<unsigned long long>(request.seed),
        static_cast<unsigned long long>(request.seed + static_cast<uint64_t>(s.battles) - 1));
    std::printf("Won %d (%.1f %%, 95 %% interval %.1f..%.1f %%), lost %d, unfinished %d\n", s.won,
                100 * s.winRate, 100 * s.winRateLow, 100 * s.winRateHigh, s.lost, s.unfinished);
    if (!s.unfinishedSeeds.empty()) {
        std::printf("Unfinished battles' seeds:");
        for (const uint64_t seed : s.unfinishedSeeds)
            std::printf(" %llu", static_cast<unsigned long long>(seed));
        // The list of seeds may be shorter than the count of unfinished battles; the dots then
        // tell that there are more.
        std::printf("%s\n",
                    s.unfinished > static_cast<int32_t>(s.unfinishedSeeds.size()) ? " ..." : "");
    }
    std::printf("Turns: mean %.1f, sd %.1f, min %d, max %d; waves cleared: mean %.2f\n\n",
                s.turnsMean, s.turnsSd, s.turnsMin, s.turnsMax, s.wavesMean);
    std::printf("Per unit and battle:\n");
    // The column widths must match those of the row format below, or the headings no longer stand
    // over their figures.
    std::printf("  %-5s %-24s %7s %9s %9s %9s %9s %6s %6s\n", "side", "class", "units", "damage",
                "taken", "healing", "healed", "kills", "deaths");
    for (const auto& c : s.classes) {
        std::printf("  %-5s %-24s %7lld %9.1f %9.1f %9.1f %9.1f %6.2f %6.2f\n", SideName(c.side),
                    c.unitClass.c_str(), static_cast<long long>(c.units), c.damageDealt,
                    c.damageTaken, c.healingDealt, c.healingTaken, c.kills, c.deaths);
    }
    // The last figure divides battles by processor time rather than elapsed time: 1000 battles in
    // 4 processor seconds give 250.0, however many threads shared them. A processor time of zero
    // prints 0.0 instead of dividing by it.
    std::printf(
        "\n%.1f battles per second (%d threads, %.2f s; %.2f s of processor time, %.1f "
        "battles per processor second)\n",
        s.battlesPerSecond, s.jobs, s.seconds, s.cpuSeconds,
        s.cpuSeconds > 0 ? s.battles / s.cpuSeconds : 0.0);
}

// Returns 0 when the battles were run, 1 when RunSim threw, and kUsageError for bad arguments.
// Won, lost and unfinished battles do not affect the code.
int Run(const std::vector<std::string>& args) {
    SimRequest request;
    // Set before Parse, so that --assets can replace it.
    request.assets = DefaultContentFolder().string();
    bool json = false;
    if (const auto error = Parse(args, request, json); !error.empty()) {
        std::fprintf(stderr, "grimhollow-tools sim: %s\n\n%s", error.c_str(), kUsage);
        return kUsageError;
    }
    // Declared outside the try block because the printing below needs it. A standard exception
    // from RunSim ends the run before any result reaches stdout.
    SimSummary summary;
    try {
        summary = RunSim(request);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grimhollow-tools sim: %s\n", e.what());
        return 1;
    }
    // Logs come first in every output mode, one line per entry and battle after battle.
    for (const auto& battle : summary.logs) {
        for (const auto& line : battle)
            std::printf("%s\n", line.c_str());
    }
    // Digests win over --json when both are given. Entry i is printed with seed S + i, so the
    // digests have to be in seed order.
    if (request.digests) {
        for (size_t i = 0; i < summary.digests.size(); ++i)
            std::printf("%llu %s\n", static_cast<unsigned long long>(request.seed + i),
                        BattleDigest::Hex(summary.digests[i]).c_str());
    } else if (json) {
        PrintJson(request, summary);
    } else {
        PrintTables(request, summary);
    }
    return 0;
}

}  // namespace

// The values follow the field order of ToolCommand: name, summary, usage, run. The texts are
// constants with static lifetime, so the bare pointers stay valid in any copy.
ToolCommand SimCommand() {
    return {"sim", "many AI-vs-AI battles of a scenario or a generated dungeon, with statistics",
            kUsage, Run};
}

}  // namespace gh::tools
