/*
 * Keeps log lines in logLines as well as SDL's log, failed links included.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace gh {

void SdlSystem::Log(const std::string& line) {
    logLines.push_back(line);
    // The fixed format keeps percent signs in the line literal.
    SDL_Log("%s", line.c_str());
}

bool SdlSystem::LaunchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log(std::string("cannot open the link: ") + SDL_GetError());
    return false;
}

}  // namespace gh
