#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Widgets.h"

namespace gh {

// The game's typefaces, opened per pixel size. Font files are the system's DejaVu fonts,
// found at run time: the folder in GRIMHOLLOW_FONT_DIR, else the usual system folders. Glyphs
// DejaVu lacks (Chinese, Japanese, Korean, emoji …) come from the Noto fonts found the same way.
class FontLibrary {
  public:
    explicit FontLibrary(std::filesystem::path folder = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font file is missing (logged once); text is then not drawn.
    TTF_Font* Get(FontFace face, int pixelSize);
    const std::filesystem::path& Folder() const { return folder_; }
    static std::filesystem::path FindFolder();
    static const char* FileName(FontFace face);

    // The fallback font files found for a face, in the order they are asked.
    const std::vector<std::filesystem::path>& FallbackFiles(FontFace face);

    // One line of white text, each glyph from the first font that has it; null on failure.
    SDL_Surface* RenderLine(FontFace face, int pixelSize, const std::string& utf8, int outline = 0);
    // Wrapped white text in the one font that has every glyph of it (DejaVu first).
    SDL_Surface* RenderWrapped(FontFace face, int pixelSize, const std::string& utf8, int wrapWidth,
                               int align);
    // The size RenderLine would give, without drawing.
    bool MeasureLine(FontFace face, int pixelSize, const std::string& utf8, int& w, int& h);

  private:
    struct Run {
        TTF_Font* font = nullptr;
        std::string text;
    };
    std::vector<Run> Runs(FontFace face, int pixelSize, const std::string& utf8);
    static SDL_Surface* Compose(const std::vector<Run>& runs);
    const std::vector<TTF_Font*>& Fallbacks(FontFace face, int pixelSize);

    std::filesystem::path folder_;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    std::map<FontFace, std::vector<std::filesystem::path>> fallbackFiles_;
    std::map<std::pair<FontFace, int>, std::vector<TTF_Font*>> fallbacks_;
    bool reported_ = false;
    bool ready_ = false;
};

}  // namespace gh
