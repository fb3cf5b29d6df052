#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/NodePainter.h"

namespace gh {

class Resources;

// Draws the node tree into a memory surface of the canvas size: screenshots and benchmarks.
// Needs no display (works under SDL_VIDEODRIVER=dummy).
class SoftwareRenderer {
  public:
    SoftwareRenderer(const Resources* resources, FontLibrary& fonts,
                     int width = static_cast<int>(kCanvasWidth),
                     int height = static_cast<int>(kCanvasHeight));
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    bool Ready() const { return renderer_ != nullptr; }
    void Render(const Node& root);
    // Empty when written, otherwise why not.
    std::string SavePng(const std::string& file) const;
    // Renders and saves in one go.
    std::string Screenshot(const Node& root, const std::string& file);

    SDL_Surface* Surface() const { return surface_; }
    NodePainter& Painter() { return *painter_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<NodePainter> painter_;
};

}  // namespace gh
