/*
 * Parses the command line of the battle tool, loads the content and lets FightScenarioFile run the
 * battle, printing each line it hands back. Run separates two kinds of failure: bad words end in
 * kUsageError with the usage text before any content is loaded, while a ContentError raised later
 * ends in 1. BattleCommand is the way in from outside, since the rest sits in an unnamed
 * namespace.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/ContentFolder.h"
#include "sim/ScenarioBattle.h"
#include "sim/SimContent.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

// Serves both as the help text in the ToolCommand and as the tail of the error messages below, so
// a new option must be described here as well as parsed in Run.
const char* const kUsage =
    "Usage: grimhollow-tools battle SCENARIO.json [--seed N] [--assets DIR] [--times] [--stats]\n"
    "                              [--events]\n"
    "Fights the battle a scenario file describes, headless on a virtual clock, and prints one\n"
    "JSON object per line for every battle-log record, then one with the outcome and each\n"
    "unit's life. The heroes follow the file's commands; when they run out, the AI decides\n"
    "for them; the enemies follow the file's enemy commands, then the AI. See\n"
    "docs/scenario-format.md.\n"
    "  --seed N    seed of the random source (default: the file's \"seed\", else 1)\n"
    "  --assets D  asset folder (default: the installed content)\n"
    "  --times     each record also gives the battle-clock second it was made at (\"time\")\n"
    "  --stats     a last line with every unit's statistics and the battle's rewards\n"
    "  --events    every step of the rules instead (casts, projectiles, hits, heals, buffs,\n"
    "              ticks, deaths, moves, and each record as a \"log\" event), one per line\n"
    "Exit status: 0 when the battle ran (won, lost or stopped at its turn limit), 1 when the\n"
    "file is wrong or the battle refused one of its commands, 2 for a bad command line.\n";

int Run(const std::vector<std::string>& args) {
    std::string scenario;
    // Left empty unless --seed is given, so the fight can tell no seed from any number and fall
    // back to the file's own.
    std::optional<uint64_t> seed;
    std::string assets = DefaultContentFolder().string();
    ScenarioPrint print;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--times") {
            print.times = true;
        } else if (a == "--stats") {
            print.stats = true;
        } else if (a == "--events") {
            print.events = true;
        } else if (a == "--seed" || a == "--assets") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "grimhollow-tools battle: %s needs a value\n\n%s", a.c_str(),
                             kUsage);
                return kUsageError;
            }
            const std::string& v = args[++i];
            if (a == "--assets") {
                assets = v;
                continue;
            }
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it on success, so an old error
            // would spoil a good seed.
            errno = 0;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // Each test catches what the others miss: an empty word parses as 0 with no error,
            // "-1" would wrap to the largest value, "12x" stops at the x, and a number beyond 64
            // bits sets errno.
            if (v.empty() || v[0] == '-' || *end != '\0' || errno != 0) {
                std::fprintf(stderr, "grimhollow-tools battle: bad seed \"%s\"\n\n%s", v.c_str(),
                             kUsage);
                return kUsageError;
            }
            seed = n;
        } else if (scenario.empty() && !a.empty() && a[0] != '-') {
            scenario = a;
        } else {
            std::fprintf(stderr, "grimhollow-tools battle: bad argument \"%s\"\n\n%s", a.c_str(),
                         kUsage);
            return kUsageError;
        }
    }
    if (scenario.empty()) {
        std::fprintf(stderr, "grimhollow-tools battle: no scenario file\n\n%s", kUsage);
        return kUsageError;
    }
    try {
        SimContent content(assets);
        FightScenarioFile(
            scenario, content, seed,
            [](const std::string& line) { std::printf("%s\n", line.c_str()); }, print);
    } catch (const ContentError& e) {
        // Flushed first so that the records already printed come before the message when both
        // streams share a destination.
        std::fflush(stdout);
        std::fprintf(stderr, "grimhollow-tools battle: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

ToolCommand BattleCommand() {
    return {"battle", "fight one battle from a scenario file and print its log as JSON lines",
            kUsage, Run};
}

}  // namespace gh::tools
