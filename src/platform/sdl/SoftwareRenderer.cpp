/*
 * Draws a node tree into an in-memory surface and can save it as a PNG. The constructor builds
 * surface, renderer and painter in turn, and Ready tells whether drawing is possible. Screenshot
 * joins Render and SavePng; the surface keeps the last picture between calls.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <SDL_image.h>

namespace gh {

SoftwareRenderer::SoftwareRenderer(const Resources* resources, FontLibrary& fonts, int width,
                                   int height) {
    // Each step runs only if the one before succeeded, so any failure up to the renderer leaves
    // renderer_ null and Ready false.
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
    // The renderer draws into the surface, so it goes first.
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
}

void SoftwareRenderer::Render(const Node& root) {
    if (!Ready())
        return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->Draw(root, CanvasMapping::Fit(surface_->w, surface_->h));
    SDL_RenderPresent(renderer_);
}

std::string SoftwareRenderer::SavePng(const std::string& file) const {
    if (!Ready())
        return std::string("no software renderer: ") + SDL_GetError();
    if (IMG_SavePNG(surface_, file.c_str()) != 0)
        return "cannot write " + file + ": " + IMG_GetError();
    return {};
}

std::string SoftwareRenderer::Screenshot(const Node& root, const std::string& file) {
    // If not ready, this does nothing and SavePng returns the error.
    Render(root);
    return SavePng(file);
}

}  // namespace gh
