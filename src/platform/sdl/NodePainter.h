#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Widgets.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Fonts.h"

namespace gh {

class Resources;

// Draws a node tree onto an SDL renderer, reading the tree only: images with tint, fill and
// mirroring, texts, controls, scroll-list clipping, in draw order. Keeps the textures of
// pictures and texts it made for that renderer. A frame is first written down as a list of
// drawing calls, which a caller may compare with the last frame's and draw in parts.
class NodePainter {
  public:
    NodePainter(SDL_Renderer* renderer, const Resources* resources, FontLibrary& fonts);
    ~NodePainter();
    NodePainter(const NodePainter&) = delete;
    NodePainter& operator=(const NodePainter&) = delete;

    // Draws the active part of the subtree; the caller clears and presents.
    void Draw(const Node& root, const CanvasMapping& mapping);
    // Draw in steps: write the frame's calls down, draw them (all or in parts), then free
    // what the frame no longer uses.
    void Record(const Node& root, const CanvasMapping& mapping);
    const DrawList& List() const { return list_; }
    void FinishFrame();
    // Drops every cached texture (pictures are read again on the next draw).
    void ClearCaches();
    // Plain copies for opaque pictures and prepared scaled copies on software renderers; off,
    // every picture takes the general blended path (tests compare the two).
    void SetFastPaths(bool on) { fastPaths_ = on; }
    // The player's text size (1 = as laid out). A larger text that would overrun its box
    // steps back down towards the laid-out size, so that every box still fits.
    void SetTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }
    float TextScale() const { return textScale_; }

    // The memory surface a software renderer draws into (ARGB8888): translucent fills are
    // blended straight into it.
    void SetTarget(SDL_Surface* target) { target_ = target; }
    SDL_Surface* Target() const { return target_; }

    size_t CachedScaledCount() const { return scaled_.size(); }

    size_t CachedTextCount() const { return texts_.size(); }

    // Texts whose drawn glyphs leave their box, as "path: text", written down while checking
    // is on (tests render every screen with the longest names the rules allow).
    void SetCheckFit(bool on) { checkFit_ = on; }
    const std::vector<std::string>& Overflows() const { return overflows_; }
    // Resource paths of the pictures that were asked for and not found.
    const std::set<std::string>& MissingPictures() const { return missing_; }

    // Text textures not drawn for this many frames are freed.
    static constexpr uint64_t kTextKeepFrames = 120;
    static constexpr size_t kMaxTextBytes = 8192;
    // Prepared scaled copies: at most this many, of at most this many pixels in all.
    static constexpr size_t kScaledMaxCount = 64;
    static constexpr size_t kScaledMaxPixels = 3 * 1920 * 1080;

  private:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        bool placeholder = false;
        bool opaque = false;            // every pixel fully opaque
        uint64_t content = 0;           // names what it shows, for the frame's call keys
        SDL_Surface* pixels = nullptr;  // ARGB8888, kept for scaled copies (software only)
    };
    // path, source x, y, w, h, target w, h, mirrored, baked tint (0xRRGGBB)
    using ScaledKey = std::tuple<std::string, int, int, int, int, int, int, bool, Uint32>;
    struct ScaledTexture {
        SDL_Texture* texture = nullptr;
        size_t pixels = 0;
        uint64_t lastUsed = 0;
        uint64_t content = 0;
    };
    // face, outline ring px, px, wrap, align, text
    using TextKey = std::tuple<int, int, int, int, int, std::string>;
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        uint64_t lastUsed = 0;
        uint64_t content = 0;
        SDL_Surface* pixels = nullptr;  // ARGB8888, kept for tinted blends (software only)
        int pixelSize = 0;
    };
    struct TextStyle {
        FontFace face = FontFace::Sans;
        float size = 30.0f;
        Color color;
        TextAlign align = TextAlign::Left;
        TextVAlign valign = TextVAlign::Middle;
        bool wrap = false;
        float minSize = 0.0f;  // 0: drawn at its size whatever its box
        float outline = 0.0f;  // canvas units of dark ring around the glyphs
        Color outlineColor;
        int ringPx = 0;  // set on the style of a ring's own texture
    };
    // How a text is drawn in its box: the pixel size and the text, perhaps cut short.
    struct FittedText {
        int pixelSize = 0;
        std::string shown;
        uint64_t lastUsed = 0;
    };
    // face, pixel size, floor, box width, box height (wrapped texts), text
    using FitKey = std::tuple<int, int, int, int, int, std::string>;

    // `lifted` is the lifted node being drawn in its own pass; others are skipped.
    void DrawNode(const Node& node, float alpha, const SDL_Rect& clip,
                  const Node* lifted = nullptr);
    void DrawNodeSelf(const Node& node, float alpha, const SDL_Rect& clip, SDL_Rect& childClip);
    void DrawButton(const Button& button, float alpha);
    void DrawImage(const Image& image, float alpha);
    void DrawImage(const Image& image, float alpha, Color color);
    void DrawDepth(const SDL_FRect& r, float alpha, bool shadow);
    void DrawFilled(const std::string& path, const Sprite* sprite, SDL_FRect dst, Color color,
                    float alpha, float fill, FillMethod method, bool mirrored);
    bool DrawPrepared(const std::string& path, const Sprite& sprite, const SDL_Rect& src,
                      const SDL_FRect& dst, SDL_Color color, bool mirrored);
    const ScaledTexture* GetScaled(const std::string& path, const Sprite& sprite,
                                   const SDL_Rect& src, int w, int h, bool mirrored,
                                   SDL_Color tint);
    void EvictScaled(size_t room);
    void ClearScaled();
    void DrawRadial(const Sprite* sprite, SDL_FRect dst, SDL_Color color, float fill,
                    bool mirrored);
    void DrawRect(const SDL_FRect& r, Color color, float alpha);
    void FillRect(const SDL_FRect& r, SDL_Color color);
    bool BlendFill(const SDL_FRect& r, SDL_Color color);
    void DrawOutline(const SDL_FRect& r, Color color, float width, float alpha);
    void DrawText(const std::string& text, const TextStyle& style, SDL_FRect area, float alpha,
                  const Node* owner = nullptr);
    const FittedText& Fit(const std::string& text, const TextStyle& style, int pixelSize,
                          const SDL_FRect& area);
    bool FitsAt(const std::string& text, const TextStyle& style, int pixelSize,
                const SDL_FRect& area);
    void DrawSlider(const Slider& slider, float alpha);
    void DrawInputField(const InputField& field, float alpha, const SDL_Rect& clip);
    void SetClip(const SDL_Rect& clip);

    const Sprite& GetSprite(const std::string& path);
    SDL_Texture* Placeholder();
    const TextTexture* GetText(const std::string& text, const TextStyle& style, int pixelSize,
                               int wrapWidth);
    const TextTexture* GetScaledText(const std::string& text, const TextStyle& style,
                                     const SDL_FRect& area);
    void EvictTexts();
    static void FreeText(TextTexture& text);
    // The pixels an exact draw may blend itself, or nothing for the renderer's own path.
    const SDL_Surface* OwnBlend(SDL_Surface* pixels) const;

    SDL_Renderer* renderer_;
    const Resources* resources_;
    FontLibrary& fonts_;
    CanvasMapping map_;
    std::map<std::string, Sprite> sprites_;
    std::set<std::string> missing_;
    std::map<TextKey, TextTexture> texts_;
    std::map<FitKey, FittedText> fits_;
    bool checkFit_ = false;
    std::vector<std::string> overflows_;
    std::map<ScaledKey, ScaledTexture> scaled_;
    std::map<ScaledKey, uint64_t> wanted_;  // asked for once: made when asked again next frame
    size_t scaledPixels_ = 0;
    bool software_ = false;
    bool ownTintedBlend_ = false;  // the software renderer's tinted copies blended here
    bool fastPaths_ = true;
    float textScale_ = 1.0f;
    SDL_Surface* target_ = nullptr;
    SDL_Rect clip_{};
    DrawList list_;
    SDL_BlendMode drawBlend_ = SDL_BLENDMODE_BLEND;  // the renderer's, as the calls leave it
    SDL_Texture* placeholder_ = nullptr;
    uint64_t frame_ = 0;
    // The controls under the pointer and being pressed, as the input saw them this frame.
    const Node* hovered_ = nullptr;
    const Node* pressed_ = nullptr;
};

}  // namespace gh
