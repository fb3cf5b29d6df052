/*
 * Prints the GRIMHOLLOW_VERSION string fixed at compile time; further words are refused with exit
 * code 2, except the help options, which main.cpp answers before Run is called.
 */
#include <cstdio>

#include "tools/Tool.h"

namespace gh::tools {

namespace {
int Run(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "grimhollow-tools version: takes no arguments\n");
        return kUsageError;
    }
    std::printf("grimhollow-tools %s\n", GRIMHOLLOW_VERSION);
    return 0;
}
}  // namespace

ToolCommand VersionCommand() {
    return {"version", "print the version of the tools and the game they belong to",
            "Usage: grimhollow-tools version\n", Run};
}

}  // namespace gh::tools
