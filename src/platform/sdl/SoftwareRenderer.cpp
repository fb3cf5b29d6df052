/*
 * Renders a node tree into a memory surface by recording its draw calls, comparing them with the
 * frame before, and replaying them inside the changed rectangles. When the leading calls stay the
 * same for a while as others move, their picture is kept in layer_, and later repaints start from
 * that copy instead of from black. The layer counts only while layerKeys_ match the start of the
 * recorded list. Direct pixel writes and the SDL renderer's queued draws share surface_, so
 * flushes keep them in order.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace gh {

namespace {

// What the renderer's clear leaves: opaque black.
constexpr Uint32 kCleared = 0xff000000u;

// The pitch is in bytes and may include padding, so the row offset is added before the cast to
// pixels.
Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

void Clear(SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill_n(Row(s, y) + r.x, r.w, kCleared);
}

// Uses the same rectangle in both surfaces, which must have equal size and 4 bytes per pixel.
void CopyPixels(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(Row(to, y) + r.x, Row(from, y) + r.x, static_cast<size_t>(r.w) * 4);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(const Resources* resources, FontLibrary& fonts, int width,
                                   int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ != nullptr)
        painter_ = std::make_unique<NodePainter>(renderer_, resources, fonts);
    if (painter_ != nullptr)
        painter_->SetTarget(surface_);
}

SoftwareRenderer::~SoftwareRenderer() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
    if (layer_ != nullptr)
        SDL_FreeSurface(layer_);
}

// Drops both the last frame and the layer, so the next Render starts afresh in either mode.
void SoftwareRenderer::SetPartialRepaint(bool on) {
    partial_ = on;
    damage_.Forget();
    layerKeys_.clear();
    watched_ = 0;
    moving_ = 0;
}

void SoftwareRenderer::Render(const Node& root) {
    if (!Ready())
        return;
    painter_->Record(root, CanvasMapping::Fit(surface_->w, surface_->h, insets_));
    const DrawList& list = painter_->List();
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (!partial_)
        damage_.Forget();
    repainted_ = damage_.Compare(list, whole);
    // Has to come between Compare and the loop: it reads the rectangles just found, and building a
    // layer replaces them with the whole surface.
    const size_t base = partial_ ? UseLayer(list) : 0;
    for (const SDL_Rect& r : repainted_) {
        // Direct writes go after the renderer's queued draws.
        SDL_RenderFlush(renderer_);
        if (base > 0)
            CopyPixels(layer_, surface_, r);
        else
            Clear(surface_, r);
        list.Execute(renderer_, surface_, base, list.Ops().size(), &r);
    }
    SDL_RenderPresent(renderer_);
    painter_->FinishFrame();
}

// The number of leading calls the kept layer stands for this frame (0: none).
size_t SoftwareRenderer::UseLayer(const DrawList& list) {
    const std::vector<DrawOp>& ops = list.Ops();
    // The layer stands only if its keys equal the frame's first keys in order; one changed key, or
    // a list shorter than the layer, discards it.
    const bool kept = !layerKeys_.empty() && layerKeys_.size() <= ops.size() &&
                      std::equal(layerKeys_.begin(), layerKeys_.end(), ops.begin(),
                                 [](uint64_t k, const DrawOp& op) { return k == op.key; });
    if (!kept)
        layerKeys_.clear();
    // Watch how many leading calls hold still while others move; once settled, keep them if
    // that adds calls. A screen at rest repaints nothing and needs no layer.
    settling_ = watched_ == 0 ? damage_.SamePrefix() : std::min(settling_, damage_.SamePrefix());
    if (!repainted_.empty())
        ++moving_;
    if (++watched_ >= kSettleFrames) {
        // With 30 frames watched, at least 15 must have repainted something. A layer of 31 calls
        // is replaced only when 40 or more held still; with no layer, 9 are enough.
        if (settling_ > layerKeys_.size() + 8 && moving_ * 2 >= watched_)
            BuildLayer(list, settling_);
        watched_ = 0;
        moving_ = 0;
    }
    return layerKeys_.size();
}

// Draws the first calls alone into the layer; the frame is then repainted whole over it.
void SoftwareRenderer::BuildLayer(const DrawList& list, size_t calls) {
    if (layer_ == nullptr)
        layer_ = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (layer_ == nullptr)
        return;
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    SDL_RenderFlush(renderer_);
    // The renderer draws only into surface_, so the layer is composed there and copied out. The
    // second flush makes sure the queued draws have reached the pixels before the copy.
    Clear(surface_, whole);
    list.Execute(renderer_, surface_, 0, calls, nullptr);
    SDL_RenderFlush(renderer_);
    CopyPixels(surface_, layer_, whole);
    layerKeys_.clear();
    for (size_t i = 0; i < calls; ++i)
        layerKeys_.push_back(list.Ops()[i].key);
    // surface_ now lacks the calls above the layer, so the rectangles found earlier no longer
    // suffice.
    repainted_.assign(1, whole);
}

std::string SoftwareRenderer::SavePng(const std::string& file) const {
    if (!Ready())
        return std::string("no software renderer: ") + SDL_GetError();
    if (IMG_SavePNG(surface_, file.c_str()) != 0)
        return "cannot write " + file + ": " + IMG_GetError();
    return {};
}

std::string SoftwareRenderer::Screenshot(const Node& root, const std::string& file) {
    Render(root);
    return SavePng(file);
}

}  // namespace gh
