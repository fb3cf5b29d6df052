/*
 * Reports the SDL version linked at run time, not the headers' version.
 */
#include <SDL.h>

#include <string>

namespace gh {

std::string SdlVersionText() {
    SDL_version v;
    SDL_GetVersion(&v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace gh
