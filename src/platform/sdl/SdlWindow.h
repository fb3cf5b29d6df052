#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/NodePainter.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {

class Engine;
class Resources;
class System;

// The game's window: a resizable window showing the canvas scaled and letterboxed, fed by
// real time. Runs the frame loop until the window closes or the game quits. Draws through the
// GPU where the platform has an accelerated renderer; otherwise frames are drawn in memory,
// repainting what changed, and only those parts are copied to the window.
class SdlWindow {
  public:
    SdlWindow(Engine& engine, const Resources* resources, FontLibrary& fonts);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Empty when the window is open, otherwise why not.
    std::string Open(const std::string& title, int width = 1280, int height = 720);
    void Run(System* system);
    SDL_Window* Handle() const { return window_; }
    // Whether frames go through an accelerated renderer (or are drawn in memory).
    bool Accelerated() const { return renderer_ != nullptr; }

  private:
    void PumpEvents(bool& quit);
    void Present();
    void PresentSoftware();
    CanvasMapping Mapping(float& pixelsPerPoint) const;

    Engine& engine_;
    const Resources* resources_;
    FontLibrary& fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<NodePainter> painter_;
    std::unique_ptr<SoftwareRenderer> software_;  // without an accelerated renderer
    bool copyWhole_ = true;                       // the window's surface lost its pixels
    Vec2 lastPointer_{};
    bool videoInit_ = false;
    bool typing_ = false;
};

}  // namespace gh
