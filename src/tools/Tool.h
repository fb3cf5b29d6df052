#pragma once

#include <string>
#include <vector>

namespace gh::tools {

// One subcommand of grimhollow-tools. Its run function gets the words after the subcommand's
// name and returns the exit code; usage errors print to stderr and return 2.
struct ToolCommand {
    const char* name;
    const char* summary;  // one line for the overview
    const char* usage;    // the full help of the subcommand
    int (*run)(const std::vector<std::string>& args);
};

constexpr int kUsageError = 2;

}  // namespace gh::tools
