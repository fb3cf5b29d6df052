#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gh {

// One drawing call of a frame, kept so that the frame can be compared with the one before
// and drawn again in parts.
struct DrawOp {
    enum class Kind : uint8_t {
        Fill,      // a rectangle in the renderer's colour
        Blend,     // a translucent rectangle blended straight into the target surface
        Copy,      // a picture part onto a fractional rectangle, maybe mirrored
        Exact,     // a texture onto whole pixels
        Geometry,  // triangles (radial fills)
    };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool hasSource = false;
    // Its pixels depend on the clip rectangle, not only on which pixels the clip lets through
    // (the software renderer scales a clipped picture from a shifted source): a partial
    // repaint must take it whole.
    bool clipSensitive = false;
    SDL_Color color{};
    SDL_Texture* texture = nullptr;
    // The texture's pixels (ARGB8888), given where the list may blend a tinted or faded copy
    // itself: SDL's general blitter takes that case pixel by pixel through every channel.
    const SDL_Surface* pixels = nullptr;
    SDL_Rect source{};
    SDL_Rect target{};  // Exact and Blend
    SDL_FRect area{};   // Fill and Copy
    SDL_Rect clip{};
    SDL_Rect bounds{};  // every pixel it may change, inside the clip
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    uint64_t key = 0;  // what it draws where: equal keys draw equal pixels
};

// A frame's drawing calls in order. Textures are named by what they show (`content`), so that
// a key stays true when a texture is freed and another made at the same address.
class DrawList {
  public:
    void Clear();
    void SetClip(const SDL_Rect& clip) { clip_ = clip; }
    const SDL_Rect& Clip() const { return clip_; }

    void Fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend);
    void Blend(const SDL_Rect& target, SDL_Color color);
    void Copy(SDL_Texture* texture, uint64_t content, const SDL_Rect& source, const SDL_FRect& area,
              SDL_Color color, SDL_RendererFlip flip);
    void Exact(SDL_Texture* texture, uint64_t content, const SDL_Rect* source,
               const SDL_Rect& target, SDL_Color color, SDL_BlendMode blend,
               const SDL_Surface* pixels = nullptr);
    void Geometry(SDL_Texture* texture, uint64_t content, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices, SDL_BlendMode blend);

    // Draws ops [begin, end) onto the renderer, each inside its clip and `within` (when
    // given); blends land in `surface` (ARGB8888, the software renderer's target).
    void Execute(SDL_Renderer* renderer, SDL_Surface* surface, size_t begin, size_t end,
                 const SDL_Rect* within) const;

    const std::vector<DrawOp>& Ops() const { return ops_; }

  private:
    bool Push(DrawOp op, const SDL_Rect& touched);

    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Rect clip_{};
};

// Blends a colour into a part of an ARGB8888 surface, as the renderer blends a translucent fill.
void BlendInto(SDL_Surface* surface, const SDL_Rect& area, SDL_Color color);
// Blends `source` (ARGB8888, `from` its top left corner) tinted by `color` into `area` of an
// ARGB8888 surface, as the renderer copies a tinted or faded texture (see BlendTintedSpan).
void BlendTintedInto(SDL_Surface* surface, const SDL_Rect& area, const SDL_Surface* source,
                     SDL_Point from, SDL_Color color);
// Whether BlendTintedInto gives what this SDL's blitter gives, tried on a small picture: another
// SDL may round otherwise, and then its blitter draws.
bool TintedBlendMatchesBlitter();

}  // namespace gh
