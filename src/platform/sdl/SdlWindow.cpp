/*
 * Runs the game's frame loop and puts its frames into an SDL window. Open must succeed before Run;
 * it settles whether frames go through an accelerated renderer or through a SoftwareRenderer
 * copied to the window's surface. A turn of the loop pumps events, applies the display
 * preferences, advances the engine and presents, then sleeps or paces itself depending on whether
 * anything was shown. The flags redraw_ and copyWhole_ carry news of a lost or changed window from
 * the event and preference code to the presenting code.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/System.h"

namespace gh {

namespace {

// Only asks which drivers SDL lists. Creating a renderer can still fail, so Open tests renderer_
// again before relying on it.
bool HasAcceleratedRenderer() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return true;
    }
    return false;
}

}  // namespace

SdlWindow::SdlWindow(Engine& engine, const Resources* resources, FontLibrary& fonts)
    : engine_(engine), resources_(resources), fonts_(fonts) {}

SdlWindow::~SdlWindow() {
    // The painter's textures belong to the renderer, so it has to go first.
    painter_.reset();
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (videoInit_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("cannot start the video system: ") + SDL_GetError();
    videoInit_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr)
        return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_, 480, 270);
    if (HasAcceleratedRenderer())
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // SDL does not allow a renderer and a window surface on the same window, so the surface is
    // asked for only when there is no renderer.
    if (renderer_ != nullptr) {
        painter_ = std::make_unique<NodePainter>(renderer_, resources_, fonts_);
    } else if (SDL_GetWindowSurface(window_) == nullptr) {
        return std::string("cannot draw into the window: ") + SDL_GetError();
    }
    SDL_DisplayMode mode{};
    // The index is negative on failure; display 0 is asked instead. A refresh rate of 0 means
    // unknown and leaves the default of 1/60 s, while 144 Hz gives about 0.0069 s.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        refreshSeconds_ = 1.0 / mode.refresh_rate;
    // SDL may begin with text input on; stopping it here matches typing_, which starts false, so
    // Run has to act only on changes.
    SDL_StopTextInput();
    return {};
}

CanvasMapping SdlWindow::Mapping(float& pixelsPerPoint, Vec2& pixelSize) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (renderer_ != nullptr)
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 1280 points wide with 2560 pixels of output gives 2. The test avoids dividing by a
    // zero width.
    pixelsPerPoint = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    pixelSize = {static_cast<float>(pw), static_cast<float>(ph)};
    return CanvasMapping::Fit(pw, ph, insets_);
}

void SdlWindow::WindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            engine_.NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.NotifyPause(false);
            break;
        default:
            break;
    }
    // Any change to the window may have lost what it showed.
    redraw_ = true;
    // redraw_ serves the renderer path, where it makes the comparison forget the last frame.
    // copyWhole_ serves the memory path, whose own picture is intact and only has to be copied to
    // the window again.
    copyWhole_ = true;
}

void SdlWindow::PumpEvents(bool& quit) {
    float pixelsPerPoint = 1.0f;
    Vec2 pixelSize{};
    // Taken once for the whole batch: a resize among these events changes the mapping from the
    // next call on.
    const CanvasMapping mapping = Mapping(pixelsPerPoint, pixelSize);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit = true;
                continue;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_.NotifyPause(true);
                continue;
            case SDL_APP_DIDENTERFOREGROUND:
                engine_.NotifyPause(false);
                redraw_ = true;
                continue;
            case SDL_WINDOWEVENT:
                WindowEvent(e.window);
                continue;
            default:
                break;
        }
        if (auto event = TranslateEvent(e, mapping, pixelsPerPoint, pixelSize, pointer_))
            engine_.QueueInput(*event);
    }
}

void SdlWindow::ApplyPrefs() {
    if (!prefs)
        return;
    const DisplayPrefs p = prefs();
    // On the memory path there is no painter until the first frame is presented. The scale is
    // therefore also kept in textScale_, which PresentSoftware hands to each renderer it creates.
    NodePainter* painter = painter_ ? painter_.get() : software_ ? &software_->Painter() : nullptr;
    if (painter != nullptr && std::abs(p.textScale - painter->TextScale()) > 1e-4f) {
        painter->SetTextScale(p.textScale);
        redraw_ = true;
    }
    textScale_ = p.textScale;
    if (p.fullScreen != fullScreen_) {
        // Noted before the call, so SDL is asked once per change of the preference and not on each
        // frame.
        fullScreen_ = p.fullScreen;
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        redraw_ = true;
    }
}

bool SdlWindow::Present() {
    if (renderer_ == nullptr)
        return PresentSoftware();
    float pixelsPerPoint = 1.0f;
    Vec2 pixelSize{};
    const CanvasMapping mapping = Mapping(pixelsPerPoint, pixelSize);
    Scene* scene = engine_.CurrentScene();
    if (scene == nullptr)
        return false;
    // Recording draws nothing yet: the list is compared first and executed only if it differs.
    // Both ways out after this point call FinishFrame.
    painter_->Record(scene->Root(), mapping);
    const SDL_Rect whole{0, 0, static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y)};
    if (redraw_)
        damage_.Forget();
    const bool changed = !damage_.Compare(painter_->List(), whole).empty();
    redraw_ = false;
    if (!changed) {
        painter_->FinishFrame();
        return false;
    }
    // The back buffer holds nothing dependable after a present: every shown frame is whole.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const DrawList& list = painter_->List();
    list.Execute(renderer_, painter_->Target(), 0, list.Ops().size(), nullptr);
    painter_->FinishFrame();
    SDL_RenderPresent(renderer_);
    ++presented_;
    return true;
}

bool SdlWindow::PresentSoftware() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    Scene* scene = engine_.CurrentScene();
    if (screen == nullptr || scene == nullptr)
        return false;
    // The surface follows the window's size, so a resize replaces the whole renderer. The new one
    // starts without text scale or insets, and the window has none of its pixels yet.
    if (software_ == nullptr || software_->Surface()->w != screen->w ||
        software_->Surface()->h != screen->h) {
        software_ = std::make_unique<SoftwareRenderer>(resources_, fonts_, screen->w, screen->h);
        software_->Painter().SetTextScale(textScale_);
        software_->SetScreenInsets(insets_);
        copyWhole_ = true;
    }
    if (!software_->Ready())
        return false;
    software_->Render(scene->Root());
    SDL_Surface* frame = software_->Surface();
    std::vector<SDL_Rect> parts = software_->Repainted();
    if (copyWhole_)
        parts.assign(1, SDL_Rect{0, 0, frame->w, frame->h});
    copyWhole_ = false;
    redraw_ = false;
    // Without this the blit would blend by the frame's alpha; the pixels are to replace those in
    // the window.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    for (SDL_Rect part : parts) {
        // SDL_BlitSurface writes the clipped rectangle back into its destination argument. Working
        // on copies leaves parts unchanged for the update call below.
        SDL_Rect to = part;
        SDL_BlitSurface(frame, &part, screen, &to);
    }
    if (parts.empty())
        return false;
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
    ++presented_;
    return true;
}

void SdlWindow::SleepUntilDue() {
    // A routine due sooner than a display frame (one polled every frame) waits one frame.
    double wait = kIdleTickSeconds;
    const double wake = engine_.Routines().NextWakeTime();
    // An infinite wake time means no routine is waiting, and the full 0.25 s stands. At 60 Hz, a
    // routine due in 0.1 s gives 100 ms, and one due in 0.001 s is raised to 1/60 s, rounded up to
    // 17 ms. The clamp needs refreshSeconds_ to be no more than 0.25.
    if (std::isfinite(wake))
        wait = std::clamp(wake - engine_.Time(), refreshSeconds_, wait);
    const int ms = static_cast<int>(std::ceil(wait * 1000.0));
    // With a null event SDL leaves what arrived in the queue, where the next PumpEvents finds it.
    if (ms > 0)
        SDL_WaitEventTimeout(nullptr, ms);
}

void SdlWindow::PaceToDisplay(double frameStart) {
    // A real vsync has already waited in the present; a renderer that claims it but does not
    // wait (software GL, some drivers) is held to the display's pace here.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // frameStart must be in seconds of this same counter. At 60 Hz, a frame that took 4 ms leaves
    // 12.67 ms, cut to a delay of 12.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter()) / frequency - frameStart;
    // A plain delay: input arriving meanwhile (a fast mouse) must not bring the next frame on.
    if (spent < refreshSeconds_)
        SDL_Delay(static_cast<Uint32>((refreshSeconds_ - spent) * 1000.0));
}

void SdlWindow::Run(System* system) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    bool slept = false;
    if (system != nullptr)
        insets_ = system->ScreenInsets();
    while (!quit && (system == nullptr || !system->QuitRequested())) {
        PumpEvents(quit);
        ApplyPrefs();
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) must not jump the game ahead; a sleep the
        // loop chose itself is time that really passed.
        const double maxDelta = slept ? 2 * kIdleTickSeconds : 0.1;
        const double delta = std::min(maxDelta, static_cast<double>(now - last) / frequency);
        last = now;
        engine_.Frame(delta);
        // The on-screen keyboard and IME follow the focused text field.
        const bool wantsText = dynamic_cast<InputField*>(engine_.Input().Focused()) != nullptr;
        if (wantsText != typing_) {
            typing_ = wantsText;
            wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        const bool shown = Present();
        // Quitting during this turn still shows a last frame but skips the wait after it.
        if (quit)
            break;
        // A held press may turn into a hold at any frame: it keeps the loop awake.
        slept = !shown && engine_.Input().Pressed() == nullptr;
        if (slept)
            SleepUntilDue();
        else
            PaceToDisplay(static_cast<double>(now) / frequency);
    }
}

}  // namespace gh
