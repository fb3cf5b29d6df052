#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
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

// A whole decimal number in [low, high]; false on anything else (trailing words, overflow).
inline bool ParseInt(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < low || v > high)
        return false;
    out = v;
    return true;
}

}  // namespace gh::tools
