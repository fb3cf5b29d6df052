/*
 * Settles the font folder at construction and opens a font the first time a face and pixel size
 * are asked for. Later requests for the same pair come from a map that also remembers failures.
 * The fonts belong to the library, so callers must not close them or use them after it is gone.
 */
#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace gh {

namespace fs = std::filesystem;

const char* FontLibrary::FileName(FontFace face) {
    switch (face) {
        case FontFace::Sans:
            return "DejaVuSans.ttf";
        case FontFace::SansBold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::SerifBold:
            return "DejaVuSerif-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

fs::path FontLibrary::FindFolder() {
    std::error_code ec;
    if (const char* env = std::getenv("GRIMHOLLOW_FONT_DIR"); env != nullptr && *env != '\0')
        return env;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/share/fonts/TTF", "/usr/local/share/fonts/dejavu"}) {
        // Only the Sans file is tested, so a folder is accepted even if the bold faces are absent
        // from it.
        if (fs::is_regular_file(fs::path(dir) / "DejaVuSans.ttf", ec))
            return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

FontLibrary::FontLibrary(fs::path folder) : folder_(folder.empty() ? FindFolder() : folder) {
    // Counted by SDL_ttf: each library's TTF_Quit balances its own TTF_Init.
    ready_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts SDL_ttf down.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
    if (ready_)
        TTF_Quit();
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    // Sizes beyond the limits share one entry: 1000 is looked up as 400.
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(face, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* font = nullptr;
    if (ready_) {
        const fs::path file = folder_ / FileName(face);
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (font == nullptr && !reported_) {
            reported_ = true;
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "cannot open font %s (%s); texts are not drawn. Install fonts-dejavu-core "
                        "or set GRIMHOLLOW_FONT_DIR.",
                        file.c_str(), TTF_GetError());
        }
    }
    // A null is stored too, so that a missing font is not tried again on every draw.
    fonts_[key] = font;
    return font;
}

}  // namespace gh
