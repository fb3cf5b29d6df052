/*
 * Runs the content check on a folder and reports it in one of three forms: picture paths, a JSON
 * summary or plain problem lines. Both actions go through the same CheckContent call, and Run
 * picks what to print from its report. Usage prints the message and hands back the exit code, so
 * each bad command line is a single return.
 */
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "checks/ContentCheck.h"
#include "platform/ContentFolder.h"
#include "platform/Resources.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

constexpr const char* kUsage =
    "Usage: grimhollow-tools content check [--assets DIR] [--json] [--no-media]\n"
    "       grimhollow-tools content pictures [--assets DIR]\n"
    "\n"
    "check     loads every record strictly, resolves every reference and checks what the\n"
    "          game needs of its content; prints one line per problem (file and field) and\n"
    "          exits 1 if there is any.\n"
    "          --json      a summary instead: the count of each record kind and the problems\n"
    "          --no-media  skip missing and unused pictures and sounds\n"
    "pictures  prints every picture path that a record names, one per line\n"
    "--assets  the content folder (default: the installed content)\n";

int Usage(const char* message) {
    std::fprintf(stderr, "grimhollow-tools content: %s\n\n%s", message, kUsage);
    return kUsageError;
}

int Run(const std::vector<std::string>& args) {
    if (args.empty())
        return Usage("which action: check or pictures");
    const std::string action = args[0];
    // The text built here is a temporary that lives until Usage returns, so its c_str stays valid
    // during the call.
    if (action != "check" && action != "pictures")
        return Usage(("unknown action \"" + action + "\"").c_str());
    std::filesystem::path assets = DefaultContentFolder();
    bool json = false;
    ContentCheckOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        // A trailing --assets with no value fails this test and ends up reported as an unknown
        // argument, as do --json and --no-media after pictures.
        if (args[i] == "--assets" && i + 1 < args.size())
            assets = args[++i];
        else if (args[i] == "--json" && action == "check")
            json = true;
        else if (args[i] == "--no-media" && action == "check")
            options.media = false;
        else
            return Usage(("unknown argument \"" + args[i] + "\"").c_str());
    }
    // Tested up front so a mistyped folder gives the usage code and not the 1 that stands for
    // content problems.
    if (!std::filesystem::is_directory(assets))
        return Usage(("no content folder \"" + assets.string() + "\"").c_str());

    const Resources resources(assets);
    const ContentReport report = CheckContent(resources, options);
    if (action == "pictures") {
        for (const auto& path : report.pictures)
            std::printf("%s\n", path.c_str());
        // Listing succeeds even when the check found problems, and does not mention them.
        return 0;
    }
    if (json) {
        nlohmann::json out;
        out["records"] = report.counts;
        out["problems"] = report.problems;
        out["pictures"] = report.pictures.size();
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        for (const auto& line : report.problems)
            std::printf("%s\n", line.c_str());
        int records = 0;
        for (const auto& [kind, count] : report.counts)
            records += count;
        // Goes to stderr so that stdout holds problem lines alone and stays empty when there are
        // none.
        std::fprintf(stderr, "content check: %d records, %zu problems\n", records,
                     report.problems.size());
    }
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

ToolCommand ContentCommand() {
    return {"content", "check the authored content, or list the pictures it names", kUsage, Run};
}

}  // namespace gh::tools
