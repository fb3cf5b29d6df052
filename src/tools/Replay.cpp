/*
 * Fights a recorded battle again and reports whether it went the same way. Run loads the content
 * first, because LoadReplay reads the file against its library, then prints each line as
 * FightReplay hands it over and finally looks at the first difference. The log goes to stdout and
 * the messages to stderr, so the log can be piped on without them.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ContentFolder.h"
#include "sim/Replay.h"
#include "sim/SimContent.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

const char* const kUsage =
    "Usage: grimhollow-tools replay FILE [--assets DIR]\n"
    "Fights a recorded battle again (the game writes the last one to last-battle.replay.json\n"
    "in its data folder) and prints its log as `battle` does: one JSON object per record, then\n"
    "the outcome. See docs/replay-format.md.\n"
    "  --assets D  asset folder (default: the installed content)\n"
    "Exit status: 0 when the battle went as recorded; 1 when it did not (the first differing\n"
    "record is named on stderr) or the file is wrong; 2 for a bad command line.\n";

int Run(const std::vector<std::string>& args) {
    std::string file;
    std::string assets = DefaultContentFolder().string();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--assets") {
            // Tested before the step to the next word, which would otherwise read past the end of
            // args.
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "grimhollow-tools replay: --assets needs a value\n\n%s",
                             kUsage);
                return kUsageError;
            }
            assets = args[++i];
        } else if (file.empty() && !a.empty() && a[0] != '-') {
            file = a;
        } else {
            std::fprintf(stderr, "grimhollow-tools replay: bad argument \"%s\"\n\n%s", a.c_str(),
                         kUsage);
            return kUsageError;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "grimhollow-tools replay: no replay file\n\n%s", kUsage);
        return kUsageError;
    }
    try {
        SimContent content(assets);
        const BattleReplay replay = LoadReplay(file, content.library);
        // Another version is only a warning: the fight still runs, and the comparison of records
        // decides the exit code.
        if (replay.contentVersion != GRIMHOLLOW_VERSION) {
            std::fprintf(stderr,
                         "grimhollow-tools replay: recorded with version %s, fought with %s\n",
                         replay.contentVersion.c_str(), GRIMHOLLOW_VERSION);
        }
        const ReplayRun run = FightReplay(
            replay, content, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
        // Pushes the log out ahead of the message below, which goes to another stream.
        std::fflush(stdout);
        // Asks whether there is an index, not what it is, so a difference at record 0 counts too.
        if (run.firstDifference) {
            std::fprintf(stderr,
                         "grimhollow-tools replay: record %zu differs\n  recorded: %s\n  fought:   "
                         "%s\n",
                         *run.firstDifference, run.recorded.dump().c_str(),
                         run.fought.dump().c_str());
            return 1;
        }
    } catch (const ContentError& e) {
        // The failure may come after some records were printed, so those go out first.
        std::fflush(stdout);
        std::fprintf(stderr, "grimhollow-tools replay: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

ToolCommand ReplayCommand() {
    return {"replay", "fight a recorded battle again and check that it goes as recorded", kUsage,
            Run};
}

}  // namespace gh::tools
