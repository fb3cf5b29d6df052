/*
 * Turns UTF-8 text into white SDL surfaces, opening fonts by face and size when first asked for
 * and keeping them until the library is destroyed. A single line is cut into runs according to
 * which font has the glyphs, and Compose sets the runs side by side; measuring uses the same runs.
 * Wrapped text picks one font for the whole instead. The fonts are shared between calls, so a
 * setting changed on one outlasts the call that made it. Returned surfaces are not kept here: the
 * caller frees them.
 */
#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace gh {

namespace fs = std::filesystem;

namespace {

// The folders the Noto packages install to on the systems the game knows.
const char* const kNotoFolders[] = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/google-noto",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/google-noto-emoji",
    "/usr/local/share/fonts/noto",
};

// Each face's DejaVu file, then the Noto files asked in turn for the glyphs it lacks.
struct FaceFiles {
    FontFace face;
    const char* primary;
    std::vector<const char*> fallbacks;
};

// Built once and never changed, so the references FilesOf hands out stay valid. The order of the
// fallbacks is the order in which they are asked.
const std::vector<FaceFiles>& AllFaceFiles() {
    static const std::vector<FaceFiles> table = {
        {FontFace::Sans,
         "DejaVuSans.ttf",
         {"NotoSans-Regular.ttf", "NotoSansCJK-Regular.ttc", "NotoColorEmoji.ttf"}},
        {FontFace::SansBold,
         "DejaVuSans-Bold.ttf",
         {"NotoSans-Bold.ttf", "NotoSansCJK-Bold.ttc", "NotoColorEmoji.ttf"}},
        {FontFace::SerifBold,
         "DejaVuSerif-Bold.ttf",
         {"NotoSerif-Bold.ttf", "NotoSerifCJK-Bold.ttc", "NotoSansCJK-Bold.ttc",
          "NotoColorEmoji.ttf"}},
    };
    return table;
}

const FaceFiles& FilesOf(FontFace face) {
    const auto& table = AllFaceFiles();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [face](const FaceFiles& f) { return f.face == face; });
    return it != table.end() ? *it : table.front();
}

// The next code point of a UTF-8 text, advancing `i`; malformed bytes read as U+FFFD.
Uint32 NextCodePoint(const std::string& s, size_t& i) {
    // Needs `i` inside the text and moves it by at least one byte, so the loops over a text come
    // to an end.
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 0xC3 one, 0xE2 two, 0xF0 three. A stray
    // continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's share of the value. For C3 A9 it is 0x1F, which leaves 3, and
    // 3 << 6 | 0x29 makes 0xE9.
    Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so what follows is read afresh: C3 41 gives U+FFFD
            // and then A.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool Provides(TTF_Font* font, Uint32 cp) {
    return TTF_GlyphIsProvided32(font, cp) != 0;
}

// Glyphs that join what stands around them draw in their neighbour's font.
bool Joins(Uint32 cp) {
    // The zero-width joiner, the variation selectors and the skin tone modifiers.
    return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

}  // namespace

const char* FontLibrary::FileName(FontFace face) {
    return FilesOf(face).primary;
}

fs::path FontLibrary::FindFolder() {
    std::error_code ec;
    if (const char* env = std::getenv("GRIMHOLLOW_FONT_DIR"); env != nullptr && *env != '\0')
        return env;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/share/fonts/TTF", "/usr/local/share/fonts/dejavu"}) {
        if (fs::is_regular_file(fs::path(dir) / "DejaVuSans.ttf", ec))
            return dir;
    }
    // Returned although no font was found there; Get then fails to open the file and can name this
    // path in its warning.
    return "/usr/share/fonts/truetype/dejavu";
}

FontLibrary::FontLibrary(fs::path folder) : folder_(folder.empty() ? FindFolder() : folder) {
    // Counted by SDL_ttf: each library's TTF_Quit balances its own TTF_Init.
    ready_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. A null entry is a failed opening that Get remembered;
    // the fallback lists hold none.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
    for (auto& [key, list] : fallbacks_) {
        for (TTF_Font* font : list)
            TTF_CloseFont(font);
    }
    if (ready_)
        TTF_Quit();
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    // Clamped before the lookup, so sizes 2 and 4 share one font.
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
    // A failure is stored as null too, so later calls do not try the file again.
    fonts_[key] = font;
    return font;
}

const std::vector<fs::path>& FontLibrary::FallbackFiles(FontFace face) {
    if (const auto it = fallbackFiles_.find(face); it != fallbackFiles_.end())
        return it->second;
    std::vector<fs::path> files;
    // The game's own font folder first, so that GRIMHOLLOW_FONT_DIR can bring them too.
    std::vector<fs::path> folders{folder_};
    for (const char* dir : kNotoFolders)
        folders.emplace_back(dir);
    std::error_code ec;
    for (const char* name : FilesOf(face).fallbacks) {
        for (const fs::path& dir : folders) {
            const fs::path file = dir / name;
            if (fs::is_regular_file(file, ec)) {
                if (std::find(files.begin(), files.end(), file) == files.end())
                    files.push_back(file);
                // The first folder that has this name wins, so a face opens one copy of each file.
                break;
            }
        }
    }
    return fallbackFiles_.emplace(face, std::move(files)).first->second;
}

const std::vector<TTF_Font*>& FontLibrary::Fallbacks(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(face, pixelSize);
    if (const auto it = fallbacks_.find(key); it != fallbacks_.end())
        return it->second;
    std::vector<TTF_Font*> list;
    if (ready_) {
        for (const fs::path& file : FallbackFiles(face)) {
            // A colour emoji font holds bitmaps of one size, which SDL_ttf scales.
            if (TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize))
                list.push_back(font);
        }
    }
    return fallbacks_.emplace(key, std::move(list)).first->second;
}

// An empty result means either empty text or no primary font; MeasureLine and RenderLine treat
// both alike. Joined in order, the runs' texts give back the input byte for byte.
std::vector<FontLibrary::Run> FontLibrary::Runs(FontFace face, int pixelSize,
                                                const std::string& utf8) {
    std::vector<Run> runs;
    TTF_Font* primary = Get(face, pixelSize);
    if (primary == nullptr)
        return runs;
    // Opened on the first glyph the primary font lacks; the library keeps the list.
    const std::vector<TTF_Font*>* fallbacks = nullptr;
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const Uint32 cp = NextCodePoint(utf8, i);
        TTF_Font* font = primary;
        // ASCII is taken to be in the primary font without asking, and a glyph that no font has
        // stays there too. If only a fallback has 漢字, "Hi 漢字!" becomes three runs: "Hi ", "漢字" and
        // "!".
        if (cp > 0x7F && !Provides(primary, cp)) {
            if (fallbacks == nullptr)
                fallbacks = &Fallbacks(face, pixelSize);
            if (Joins(cp) && !runs.empty()) {
                font = runs.back().font;
            } else {
                for (TTF_Font* f : *fallbacks) {
                    if (Provides(f, cp)) {
                        font = f;
                        break;
                    }
                }
            }
        }
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font, {}});
        runs.back().text.append(utf8, start, i - start);
    }
    return runs;
}

bool FontLibrary::MeasureLine(FontFace face, int pixelSize, const std::string& utf8, int& w,
                              int& h) {
    w = h = 0;
    const auto runs = Runs(face, pixelSize, utf8);
    if (runs.empty())
        return false;
    for (const Run& run : runs) {
        int rw = 0, rh = 0;
        // After a failure w and h may hold the sum of the earlier runs, so they count only when
        // true is returned.
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &rw, &rh) != 0)
            return false;
        w += rw;
        h = std::max(h, rh);
    }
    return true;
}

SDL_Surface* FontLibrary::RenderLine(FontFace face, int pixelSize, const std::string& utf8,
                                     int outline) {
    const auto runs = Runs(face, pixelSize, utf8);
    if (runs.empty())
        return nullptr;
    // The ring is the glyphs drawn fatter: the same fonts with an outline for this one call.
    for (const Run& run : runs)
        TTF_SetFontOutline(run.font, outline);
    SDL_Surface* out = Compose(runs);
    // These are the cached fonts: an outline left on would thicken later texts of this face and
    // size and change what MeasureLine gives.
    for (const Run& run : runs)
        TTF_SetFontOutline(run.font, 0);
    return out;
}

SDL_Surface* FontLibrary::Compose(const std::vector<Run>& runs) {
    const SDL_Color white{255, 255, 255, 255};
    if (runs.size() == 1)
        return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), white);
    // Runs side by side on one baseline. A run that draws nothing (a lone zero-width glyph)
    // takes no room and moves no other.
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runs) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
        if (surface == nullptr)
            continue;
        const Piece piece{surface, TTF_FontAscent(run.font)};
        pieces.push_back(piece);
        width += surface->w;
        ascent = std::max(ascent, piece.ascent);
        // Measured from the baseline, since fonts differ: ascents 20 and 26 with heights 28 and 33
        // give descents 8 and 7, so a picture 34 high with the first run at y = 6.
        descent = std::max(descent, surface->h - piece.ascent);
    }
    SDL_Surface* out = nullptr;
    if (width > 0)
        out = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (const Piece& piece : pieces) {
        SDL_Surface* s = piece.surface;
        if (out != nullptr) {
            // Copies colour and alpha as they are. Blending onto the empty surface would multiply
            // white by its alpha and leave grey edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, ascent - piece.ascent, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &to);
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

SDL_Surface* FontLibrary::RenderWrapped(FontFace face, int pixelSize, const std::string& utf8,
                                        int wrapWidth, int align) {
    const SDL_Color white{255, 255, 255, 255};
    TTF_Font* font = Get(face, pixelSize);
    if (font == nullptr)
        return nullptr;
    const auto runs = Runs(face, pixelSize, utf8);
    // The wrapping call takes a single font, so mixed text cannot be drawn run by run here.
    if (runs.size() > 1 || (runs.size() == 1 && runs[0].font != font)) {
        // The first fallback that has every glyph, if any, draws the whole text.
        for (TTF_Font* f : Fallbacks(face, pixelSize)) {
            bool all = true;
            for (size_t i = 0; i < utf8.size() && all;) {
                const Uint32 cp = NextCodePoint(utf8, i);
                // ASCII and joining glyphs are not held against a font. If no fallback has all the
                // others, the primary font draws the text.
                all = cp < 0x80 || Joins(cp) || Provides(f, cp);
            }
            if (all) {
                font = f;
                break;
            }
        }
    }
    // The alignment stays on the shared font, but each wrapped call sets its own first.
    TTF_SetFontWrappedAlign(font, align);
    return TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white,
                                          static_cast<Uint32>(wrapWidth));
}

}  // namespace gh
