/*
 * Finds the subcommand named by the first word, hands it the rest and returns its result as the
 * exit code. The list in Commands.h is expanded twice: once to declare the factory functions, once
 * to call them. Asking for help exits with 0; a missing or unknown command prints the overview to
 * stderr and exits with 2.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/Commands.h"
#include "tools/Tool.h"

namespace gh::tools {

// X(Loot) becomes `ToolCommand LootCommand();`. The declarations must stay outside the unnamed
// namespace below, or they would not match the definitions in the other files.
#define GH_DECLARE_TOOL(Name) ToolCommand Name##Command();
GH_TOOL_COMMANDS(GH_DECLARE_TOOL)
#undef GH_DECLARE_TOOL

namespace {

std::vector<ToolCommand> AllCommands() {
#define GH_LIST_TOOL(Name) Name##Command(),
    return {GH_TOOL_COMMANDS(GH_LIST_TOOL)};
#undef GH_LIST_TOOL
}

void PrintOverview(std::FILE* out) {
    std::fprintf(out, "Usage: grimhollow-tools COMMAND [ARGS...]\n\nCommands:\n");
    for (const ToolCommand& c : AllCommands())
        std::fprintf(out, "  %-12s %s\n", c.name, c.summary);
    std::fprintf(out, "\n'grimhollow-tools COMMAND --help' shows a command's own help.\n");
}

int Main(const std::vector<std::string>& args) {
    if (args.empty()) {
        PrintOverview(stderr);
        return kUsageError;
    }
    const std::string& name = args[0];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintOverview(stdout);
        return 0;
    }
    for (const ToolCommand& c : AllCommands()) {
        if (name != c.name)
            continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Help wins wherever it stands, even after bad arguments, because the words are searched
        // before the command runs.
        for (const std::string& a : rest) {
            if (a == "--help" || a == "-h") {
                std::fputs(c.usage, stdout);
                return 0;
            }
        }
        return c.run(rest);
    }
    std::fprintf(stderr, "grimhollow-tools: unknown command \"%s\"\n\n", name.c_str());
    PrintOverview(stderr);
    return kUsageError;
}

}  // namespace
}  // namespace gh::tools

int main(int argc, char** argv) {
    // Last stop for exceptions a command lets through, as loot does; uncaught, they would end the
    // process through std::terminate.
    try {
        return gh::tools::Main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grimhollow-tools: %s\n", e.what());
        return 1;
    }
}
