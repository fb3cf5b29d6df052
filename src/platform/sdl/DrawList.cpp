/*
 * Records a frame's drawing calls as ops and replays a range of them later, whole or inside one
 * rectangle. Each recording call fills in an op and hands it to Push, which stamps it with the
 * current clip, drops it if nothing shows and hashes it into a key. Triangles go into shared pools
 * that the op refers to by offset. SetClip must come before the first drawing call, since the clip
 * starts empty and an empty clip drops everything. Ops keep bare texture and surface pointers, so
 * those must live until Execute has run.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/sdl/PixelBlend.h"

namespace gh {

namespace {

// Order matters to this hash, so swapped values give another key. The multiplication carries
// differences only towards the high bits; the shift brings them back down.
void Mix(uint64_t& h, uint64_t v) {
    h = (h ^ v) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
}

void Mix(uint64_t& h, const SDL_Rect& r) {
    // The casts to 32 bits stop a negative x from spreading its sign into the half that holds y: x
    // = -1, y = 0 packs to 0x00000000FFFFFFFF.
    Mix(h, static_cast<uint32_t>(r.x) | uint64_t{static_cast<uint32_t>(r.y)} << 32);
    Mix(h, static_cast<uint32_t>(r.w) | uint64_t{static_cast<uint32_t>(r.h)} << 32);
}

void Mix(uint64_t& h, float v) {
    Mix(h, uint64_t{std::bit_cast<uint32_t>(v)});
}

void Mix(uint64_t& h, const SDL_FRect& r) {
    for (float v : {r.x, r.y, r.w, r.h})
        Mix(h, v);
}

// Converting a float outside int's range is undefined, so NaN and infinities become 0 and the rest
// is held to a million either way, which also leaves room for the sums in Around.
int Whole(float v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

// The renderer truncates fractional rectangles in its own way: a pixel more on every side.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // Edges at 10.4 and 20.2 become 9 and 22, a width of 13.
    const int left = Whole(std::floor(x0)) - 1, top = Whole(std::floor(y0)) - 1;
    const int right = Whole(std::ceil(x1)) + 1, bottom = Whole(std::ceil(y1)) + 1;
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect Around(const SDL_FRect& r) {
    return Around(r.x, r.y, r.x + r.w, r.y + r.h);
}

// The key holds only the content here; Push replaces it with the hash of the whole op.
DrawOp Textured(DrawOp::Kind kind, SDL_Texture* texture, uint64_t content, SDL_Color color,
                SDL_BlendMode blend) {
    DrawOp op;
    op.kind = kind;
    op.texture = texture;
    op.key = content;
    op.color = color;
    op.blend = blend;
    return op;
}

uint32_t Packed(SDL_Color c) {
    return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a;
}

}  // namespace

void DrawList::Clear() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

// `touched` may be larger than what the op changes but not smaller, because Execute skips ops by
// the bounds made from it. Returns false when the op was not kept.
bool DrawList::Push(DrawOp op, const SDL_Rect& touched) {
    op.clip = clip_;
    if (!SDL_IntersectRect(&touched, &clip_, &op.bounds))
        return false;  // nothing of it shows
    uint64_t h = static_cast<uint64_t>(op.kind) + 1;
    Mix(h, uint64_t{static_cast<uint32_t>(op.blend)} << 8 | static_cast<uint32_t>(op.flip) << 1 |
               (op.hasSource ? 1u : 0u));
    Mix(h, uint64_t{Packed(op.color)});
    Mix(h, op.source);
    Mix(h, op.target);
    Mix(h, op.area);
    // The texture's address and the offsets into the pools stay out of the hash, so the same
    // triangles give the same key even when more or fewer were recorded before them.
    Mix(h, op.clip);
    Mix(h, op.key);  // what the texture shows, from the caller
    op.key = h;
    ops_.push_back(op);
    return true;
}

void DrawList::Fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend) {
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.area = area;
    op.color = color;
    op.blend = blend;
    Push(op, Around(area));
}

void DrawList::Blend(const SDL_Rect& target, SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Blend;
    op.target = target;
    op.color = color;
    Push(op, target);
}

void DrawList::Copy(SDL_Texture* texture, uint64_t content, const SDL_Rect& source,
                    const SDL_FRect& area, SDL_Color color, SDL_RendererFlip flip) {
    DrawOp op = Textured(DrawOp::Kind::Copy, texture, content, color, SDL_BLENDMODE_BLEND);
    op.hasSource = true;
    op.source = source;
    op.area = area;
    op.flip = flip;
    op.clipSensitive = true;
    Push(op, Around(area));
}

void DrawList::Exact(SDL_Texture* texture, uint64_t content, const SDL_Rect* source,
                     const SDL_Rect& target, SDL_Color color, SDL_BlendMode blend,
                     const SDL_Surface* pixels) {
    DrawOp op = Textured(DrawOp::Kind::Exact, texture, content, color, blend);
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    // Without a source the part starts at the texture's corner; op.source then stays zero, which
    // Execute's sum for the starting point relies on.
    const SDL_Rect part = source != nullptr ? *source : SDL_Rect{0, 0, target.w, target.h};
    // Takes the direct path only for unscaled blends with a real tint or fade. The part must lie
    // wholly inside the surface, because BlendTintedInto clips to the destination and reads the
    // source unchecked.
    if (pixels != nullptr && tinted && blend == SDL_BLENDMODE_BLEND && part.w == target.w &&
        part.h == target.h && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        !SDL_MUSTLOCK(pixels) && part.x >= 0 && part.y >= 0 && part.x + part.w <= pixels->w &&
        part.y + part.h <= pixels->h)
        op.pixels = pixels;
    op.hasSource = source != nullptr;
    if (source != nullptr)
        op.source = *source;
    op.target = target;
    // A source part of the target's own size maps pixel for pixel, so a clip cuts it without
    // changing the rest; 32 pixels stretched over 64 are scaled.
    op.clipSensitive = source != nullptr && (source->w != target.w || source->h != target.h);
    Push(op, target);
}

void DrawList::Geometry(SDL_Texture* texture, uint64_t content,
                        const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                        SDL_BlendMode blend) {
    if (vertices.empty() || indices.empty())
        return;
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    // The shape goes into the content key, since Push itself hashes no vertices or indices.
    uint64_t shape = content;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
        for (float f : {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y})
            Mix(shape, f);
        Mix(shape, uint64_t{Packed(v.color)});
    }
    for (int i : indices)
        Mix(shape, static_cast<uint64_t>(i));
    DrawOp op = Textured(DrawOp::Kind::Geometry, texture, shape, SDL_Color{}, blend);
    op.clipSensitive = true;
    // Offsets, not pointers, because the pools move when they grow. They are read before the
    // insertion, and the indices need no shift: Execute passes this op's first vertex as the base.
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = static_cast<int>(vertices.size());
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = static_cast<int>(indices.size());
    if (Push(op, Around(x0, y0, x1, y1))) {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        indices_.insert(indices_.end(), indices.begin(), indices.end());
    }
}

// Blends write into the surface's memory between renderer calls, so it must be the one the
// renderer draws to. An `end` past the last op is cut back.
void DrawList::Execute(SDL_Renderer* renderer, SDL_Surface* surface, size_t begin, size_t end,
                       const SDL_Rect* within) const {
    end = std::min(end, ops_.size());
    for (size_t i = begin; i < end; ++i) {
        const DrawOp& op = ops_[i];
        SDL_Rect clip = op.clip;
        if (within != nullptr && !SDL_IntersectRect(&op.clip, within, &clip))
            continue;
        // The clip may reach into `within` while the op's own pixels do not: a clip of 0 to 100,
        // bounds of 0 to 10 and `within` from 50 to 60.
        if (within != nullptr && !SDL_HasIntersection(&op.bounds, within))
            continue;
        SDL_RenderSetClipRect(renderer, &clip);
        switch (op.kind) {
            case DrawOp::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, op.blend);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRectF(renderer, &op.area);
                break;
            case DrawOp::Kind::Blend: {
                SDL_Rect area{};
                if (surface == nullptr || !SDL_IntersectRect(&op.target, &clip, &area))
                    break;
                // The renderer queues its commands; without the flush, queued draws could later
                // cover this blend.
                SDL_RenderFlush(renderer);  // earlier draws land first
                BlendInto(surface, area, op.color);
                break;
            }
            case DrawOp::Kind::Copy:
                // Tint, fade and blend mode belong to the texture, not to the call, so they are
                // set each time: another op may have left its own.
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_SetTextureBlendMode(op.texture, op.blend);
                SDL_RenderCopyExF(renderer, op.texture, &op.source, &op.area, 0.0, nullptr,
                                  op.flip);
                break;
            case DrawOp::Kind::Exact: {
                SDL_Rect area{};
                if (op.pixels != nullptr && surface != nullptr) {
                    if (SDL_IntersectRect(&op.target, &clip, &area)) {
                        SDL_RenderFlush(renderer);  // earlier draws land first
                        // With a target at 100, a source at 10 and a clip starting at 130, reading
                        // starts at 10 + 130 - 100 = 40.
                        const SDL_Point from{op.source.x + area.x - op.target.x,
                                             op.source.y + area.y - op.target.y};
                        BlendTintedInto(surface, area, op.pixels, from, op.color);
                    }
                    break;
                }
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_SetTextureBlendMode(op.texture, op.blend);
                SDL_RenderCopy(renderer, op.texture, op.hasSource ? &op.source : nullptr,
                               &op.target);
                break;
            }
            case DrawOp::Kind::Geometry:
                if (op.texture != nullptr) {
                    SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(op.texture, 255);
                    SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, op.blend);
                }
                SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.firstVertex,
                                   op.vertexCount, indices_.data() + op.firstIndex, op.indexCount);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void BlendInto(SDL_Surface* surface, const SDL_Rect& area, SDL_Color color) {
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&area, &bounds, &inside))
        return;
    const FillBlend blend = FillBlend::Of(color.r, color.g, color.b, color.a);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        BlendSpan(row + inside.x, inside.w, blend);
    }
}

void BlendTintedInto(SDL_Surface* surface, const SDL_Rect& area, const SDL_Surface* source,
                     SDL_Point from, SDL_Color color) {
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&area, &bounds, &inside))
        return;
    // Where the surface cuts the area at the left or top, the source start moves along: an area at
    // -5 is drawn from 0 and read 5 pixels further in.
    from.x += inside.x - area.x;
    from.y += inside.y - area.y;
    const TintBlend tint{color.r, color.g, color.b, color.a};
    for (int y = 0; y < inside.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              (inside.y + y) * surface->pitch);
        const auto* src = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(source->pixels) + (from.y + y) * source->pitch);
        BlendTintedSpan(row + inside.x, src + from.x, inside.w, tint);
    }
}

bool TintedBlendMatchesBlitter() {
    constexpr int kW = 256, kH = 3;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    bool same = source != nullptr && sdl != nullptr && own != nullptr;
    const SDL_Color tints[] = {{210, 42, 56, 255}, {255, 255, 255, 77}, {1, 254, 128, 200}};
    for (const SDL_Color& tint : tints) {
        if (!same)
            break;
        // Filled again for each tint, as the blends overwrite both targets. Alpha runs with x, so
        // each row holds every alpha from 0 to 255 once.
        for (Uint32 i = 0; i < kW * kH; ++i) {
            const Uint32 x = i % kW, y = i / kW;
            static_cast<Uint32*>(source->pixels)[i] =
                x << 24 | ((x * 7 + y * 53) % 256) << 16 | ((x * 31) % 256) << 8 | (255 - x);
            static_cast<Uint32*>(sdl->pixels)[i] = static_cast<Uint32*>(own->pixels)[i] =
                ((i * 37) % 256) << 24 | ((i * 11) % 256) << 16 | ((i * 5) % 256) << 8 | y * 90;
        }
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source, tint.a);
        same = SDL_BlitSurface(source, nullptr, sdl, nullptr) == 0;
        BlendTintedInto(own, {0, 0, kW, kH}, source, {0, 0}, tint);
        // Rows of 256 four-byte pixels leave no padding, so one comparison covers the whole
        // picture, alpha included.
        same = same && std::memcmp(sdl->pixels, own->pixels, size_t{kW} * kH * 4) == 0;
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(own);
    return same;
}

}  // namespace gh
