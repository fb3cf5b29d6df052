/*
 * Generates many random items and shows how often each trait turned up. Parse fills an Options,
 * Run draws the items one at a time from a single seeded source, and Tally counts each one before
 * the next is drawn, so the items need not be kept. The counts then go out as one JSON object or
 * as tables, with content warnings kept on stderr.
 */
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/EnumNames.h"
#include "items/GemsGenerator.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/ContentFolder.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

const char* const kUsage =
    "Usage: grimhollow-tools loot --level L --better B --count N\n"
    "                             [--kind equipable|key|rune|gem] [--seed S] [--assets DIR]\n"
    "                             [--json]\n"
    "Samples the item generators N times and prints how often each quality, kind, attribute,\n"
    "socket count and skill came up, with the lowest and highest value seen per attribute.\n"
    "  --level L   item level for equipment (default 1)\n"
    "  --better B  better-quality chance (default 0)\n"
    "  --count N   how many items (default 1000)\n"
    "  --kind K    equipable (default), key, rune or gem\n"
    "  --seed S    seed of the random source (default 1)\n"
    "  --assets D  asset folder (default: the installed content)\n"
    "  --json      one JSON object instead of tables\n";

struct Options {
    int32_t level = 1;
    int32_t better = 0;
    int32_t count = 1000;
    std::string kind = "equipable";
    uint64_t seed = 1;
    std::string assets = DefaultContentFolder().string();
    bool json = false;
};

// Returns an error text, empty when the words parse.
std::string Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Handled before the value check because it is the one option without a value.
        if (a == "--json") {
            o.json = true;
            continue;
        }
        if (i + 1 >= args.size())
            return a + " needs a value";
        const std::string& v = args[++i];
        int64_t n = 0;
        // A value that is malformed or out of range fails its own branch and falls to the last
        // one, so "--level abc" is reported as "bad argument: --level abc". The limits also keep
        // the casts to int32_t from losing anything.
        if (a == "--level" && ParseInt(v, 0, 100000, n))
            o.level = static_cast<int32_t>(n);
        else if (a == "--better" && ParseInt(v, -100, 100, n))
            o.better = static_cast<int32_t>(n);
        else if (a == "--count" && ParseInt(v, 1, 10'000'000, n))
            o.count = static_cast<int32_t>(n);
        else if (a == "--seed" && ParseInt(v, 0, std::numeric_limits<int64_t>::max(), n))
            o.seed = static_cast<uint64_t>(n);
        else if (a == "--kind" && (v == "equipable" || v == "key" || v == "rune" || v == "gem"))
            o.kind = v;
        else if (a == "--assets")
            o.assets = v;
        else
            return "bad argument: " + a + " " + v;
    }
    return {};
}

// The maps sort by name, so the rows come out in the same order from run to run.
struct Tally {
    std::map<std::string, int64_t> quality, kind, attribute, sockets, skill;
    std::map<std::string, std::pair<int32_t, int32_t>> range;

    void Count(const ItemData& item) {
        ++quality[EnumName(item.quality)];
        ++kind[EnumName(item.type)];
        ++sockets[std::to_string(item.socketsData.size())];
        // Items without skills get a row of their own; one with two skills adds to two rows, so
        // the shares in this table can exceed 100 % together.
        if (item.itemSkills.empty())
            ++skill["(none)"];
        for (const auto& s : item.itemSkills)
            ++skill[s];
        for (const auto& a : item.attributes) {
            const std::string name = EnumName(a.attribute);
            ++attribute[name];
            // The first value seen sets both ends and later ones widen them: 7, 3 and 9 give (7,
            // 7), (3, 7) and (3, 9).
            auto [it, fresh] = range.try_emplace(name, a.value, a.value);
            if (!fresh) {
                it->second.first = std::min(it->second.first, a.value);
                it->second.second = std::max(it->second.second, a.value);
            }
        }
    }
};

// total is the number of items, not the sum of the rows: 25 of 1000 items gives 2.50 %. It is at
// least 1, because Parse refuses a smaller --count, so the division holds.
void PrintTable(const char* title, const std::map<std::string, int64_t>& rows, int64_t total) {
    std::printf("%s\n", title);
    for (const auto& [name, n] : rows)
        std::printf("  %-24s %8lld  %6.2f %%\n", name.c_str(), static_cast<long long>(n),
                    100.0 * static_cast<double>(n) / static_cast<double>(total));
}

int Run(const std::vector<std::string>& args) {
    Options o;
    if (const auto error = Parse(args, o); !error.empty()) {
        std::fprintf(stderr, "grimhollow-tools loot: %s\n\n%s", error.c_str(), kUsage);
        return kUsageError;
    }
    Resources resources(o.assets);
    LootContent content(resources);
    // One source for the whole run, shared by both generators; seeding inside the loop would start
    // each item from the same point.
    SeededRandom random(o.seed);
    ItemsGenerator generator(random, content);
    Tally tally;
    for (int32_t i = 0; i < o.count; ++i) {
        std::shared_ptr<ItemData> item;
        // Only equipment takes the level; keys, runes and gems are drawn with the better-quality
        // chance alone.
        if (o.kind == "key")
            item = generator.GenerateKey(o.better);
        else if (o.kind == "rune")
            item = generator.GenerateRune(o.better);
        else if (o.kind == "gem")
            item = GemsGenerator::GenerateRandomGem(random, o.better);
        else
            item = generator.GenerateRandomItemData(o.level, o.better);
        tally.Count(*item);
    }
    for (const auto& problem : content.Problems())
        std::fprintf(stderr, "warning: %s\n", problem.c_str());

    if (o.json) {
        // The tally of item types is stored as "type" because "kind" already holds the --kind
        // word.
        nlohmann::json out = {{"kind", o.kind},           {"level", o.level},
                              {"better", o.better},       {"count", o.count},
                              {"seed", o.seed},           {"quality", tally.quality},
                              {"type", tally.kind},       {"attribute", tally.attribute},
                              {"sockets", tally.sockets}, {"skill", tally.skill}};
        // "range" is created by its first entry, so it is absent when no item had an attribute.
        for (const auto& [name, r] : tally.range)
            out["range"][name] = {{"min", r.first}, {"max", r.second}};
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    std::printf("%d %s items, level %d, better-quality chance %d, seed %llu\n\n", o.count,
                o.kind.c_str(), o.level, o.better, static_cast<unsigned long long>(o.seed));
    PrintTable("Quality", tally.quality, o.count);
    PrintTable("Kind", tally.kind, o.count);
    PrintTable("Sockets", tally.sockets, o.count);
    PrintTable("Skill", tally.skill, o.count);
    std::printf("Attribute (share of items, lowest and highest value seen)\n");
    for (const auto& [name, n] : tally.attribute) {
        // The lookup finds an existing entry, since Count fills range for the same names as
        // attribute.
        const auto [low, high] = tally.range[name];
        std::printf("  %-24s %8lld  %6.2f %%  %6d .. %d\n", name.c_str(), static_cast<long long>(n),
                    100.0 * static_cast<double>(n) / static_cast<double>(o.count), low, high);
    }
    return 0;
}

}  // namespace

ToolCommand LootCommand() {
    return {"loot", "sample the item generators and print frequency tables", kUsage, Run};
}

}  // namespace gh::tools
