#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/NodePainter.h"

namespace gh {

class Resources;

// Draws the node tree into a memory surface of the canvas size: screenshots and benchmarks.
// Needs no display (works under SDL_VIDEODRIVER=dummy). Each frame repaints only what changed
// since the last one, over a kept picture of the calls at the bottom that hold still
// (backdrops, panels): the pixels are those of a full repaint.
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

    // The screen's edges a notch covers: the canvas is fitted inside them.
    void SetScreenInsets(const Insets& insets) { insets_ = insets; }
    // Off, every frame is drawn whole (tests compare the two).
    void SetPartialRepaint(bool on);
    // What the last frame repainted, and how many calls the kept bottom layer holds.
    const std::vector<SDL_Rect>& Repainted() const { return repainted_; }
    size_t LayerCalls() const { return layerKeys_.size(); }

    // Calls at the bottom must hold still this many frames before they are kept as a layer.
    static constexpr int kSettleFrames = 30;

  private:
    size_t UseLayer(const DrawList& list);
    void BuildLayer(const DrawList& list, size_t calls);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<NodePainter> painter_;
    FrameDamage damage_;
    std::vector<SDL_Rect> repainted_;
    bool partial_ = true;
    Insets insets_{};
    // The bottom layer: the first calls of the frame drawn alone, and their keys.
    SDL_Surface* layer_ = nullptr;
    std::vector<uint64_t> layerKeys_;
    size_t settling_ = 0;  // leading calls unchanged over the frames watched so far
    int watched_ = 0;
    int moving_ = 0;  // frames watched that repainted something
};

}  // namespace gh
