#include "platform/System.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

extern char** environ;

namespace gh {

bool System::IsAllowedLink(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0)
        return false;
    // No spaces or control characters: the link goes to the browser as one argument.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool System::OpenLink(const std::string& url) {
    if (!IsAllowedLink(url)) {
        // Shown escaped and cut short: the link is authored content, not the log's to trust.
        std::string shown;
        for (unsigned char c : url.substr(0, 200))
            shown += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
        Log("refused to open a link that is not https: \"" + shown + "\"");
        return false;
    }
    openedLinks.push_back(url);
    return LaunchBrowser(url);
}

bool System::SetScreenInsets(const Insets& i) {
    const float w = kCanvasWidth - i.left - i.right, h = kCanvasHeight - i.top - i.bottom;
    const bool sane = i.left >= 0 && i.top >= 0 && i.right >= 0 && i.bottom >= 0 &&
                      w >= kCanvasWidth / 2 && h >= kCanvasHeight / 2;
    if (!sane)
        return false;
    insets_ = i;
    return true;
}

void System::Log(const std::string& line) {
    logLines.push_back(line);
    std::fprintf(stderr, "grimhollow: %s\n", line.c_str());
}

bool System::LaunchBrowser(const std::string& url) {
    // Started without a shell, the link as a single argument.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    return true;
}

}  // namespace gh
