#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/Widgets.h"

namespace gh {

// The game's typefaces, opened per pixel size. Font files are the system's DejaVu fonts,
// found at run time: the folder in GRIMHOLLOW_FONT_DIR, else the usual system folders.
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

  private:
    std::filesystem::path folder_;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    bool reported_ = false;
    bool ready_ = false;
};

}  // namespace gh
