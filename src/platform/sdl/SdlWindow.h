#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/NodePainter.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {

class Engine;
class Resources;
class System;

// How the player wants the window: read before every frame.
struct DisplayPrefs {
    float textScale = 1.0f;
    bool fullScreen = false;
};

// The game's window: a resizable window showing the canvas scaled and letterboxed, fed by
// real time. Runs the frame loop until the window closes or the game quits. Draws through the
// GPU where the platform has an accelerated renderer; otherwise frames are drawn in memory,
// repainting what changed, and only those parts are copied to the window. A frame that would
// look as the last one is not presented, and a still screen sleeps until input comes or a
// routine is due; frames never come faster than the display shows them.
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

    std::function<DisplayPrefs()> prefs;
    // Frames drawn to the screen so far (the others looked as the one before).
    int64_t PresentedFrames() const { return presented_; }
    // A still screen wakes this often to let countdowns and clocks move on.
    static constexpr double kIdleTickSeconds = 0.25;

  private:
    void PumpEvents(bool& quit);
    void WindowEvent(const SDL_WindowEvent& e);
    // False when nothing was shown: the frame looked as the one before.
    bool Present();
    bool PresentSoftware();
    void ApplyPrefs();
    void SleepUntilDue();
    void PaceToDisplay(double frameStart);
    CanvasMapping Mapping(float& pixelsPerPoint, Vec2& pixelSize) const;

    Engine& engine_;
    const Resources* resources_;
    FontLibrary& fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<NodePainter> painter_;
    std::unique_ptr<SoftwareRenderer> software_;  // without an accelerated renderer
    bool copyWhole_ = true;                       // the window's surface lost its pixels
    FrameDamage damage_;
    PointerTrack pointer_;
    double refreshSeconds_ = 1.0 / 60.0;
    int64_t presented_ = 0;
    bool redraw_ = true;
    bool fullScreen_ = false;
    float textScale_ = 1.0f;
    bool videoInit_ = false;
    bool typing_ = false;
    Insets insets_{};
};

}  // namespace gh
