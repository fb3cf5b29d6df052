#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/System.h"
#include "platform/sdl/SdlInput.h"

namespace gh {

namespace {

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
    if (renderer_ != nullptr)
        painter_ = std::make_unique<NodePainter>(renderer_, resources_, fonts_);
    else if (SDL_GetWindowSurface(window_) == nullptr)
        return std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_StopTextInput();
    return {};
}

CanvasMapping SdlWindow::Mapping(float& pixelsPerPoint) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (renderer_ != nullptr)
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelsPerPoint = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    return CanvasMapping::Fit(pw, ph);
}

void SdlWindow::PumpEvents(bool& quit) {
    float pixelsPerPoint = 1.0f;
    const CanvasMapping mapping = Mapping(pixelsPerPoint);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT)
            copyWhole_ = true;
        if (auto event = TranslateEvent(e, mapping, pixelsPerPoint, lastPointer_))
            engine_.QueueInput(*event);
    }
}

void SdlWindow::Present() {
    if (renderer_ == nullptr) {
        PresentSoftware();
        return;
    }
    float pixelsPerPoint = 1.0f;
    const CanvasMapping mapping = Mapping(pixelsPerPoint);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (Scene* scene = engine_.CurrentScene())
        painter_->Draw(scene->Root(), mapping);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::PresentSoftware() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    Scene* scene = engine_.CurrentScene();
    if (screen == nullptr || scene == nullptr)
        return;
    if (software_ == nullptr || software_->Surface()->w != screen->w ||
        software_->Surface()->h != screen->h) {
        software_ = std::make_unique<SoftwareRenderer>(resources_, fonts_, screen->w, screen->h);
        copyWhole_ = true;
    }
    if (!software_->Ready())
        return;
    software_->Render(scene->Root());
    SDL_Surface* frame = software_->Surface();
    std::vector<SDL_Rect> parts = software_->Repainted();
    if (copyWhole_)
        parts.assign(1, SDL_Rect{0, 0, frame->w, frame->h});
    copyWhole_ = false;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    for (SDL_Rect part : parts) {
        SDL_Rect to = part;
        SDL_BlitSurface(frame, &part, screen, &to);
    }
    if (!parts.empty())
        SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

void SdlWindow::Run(System* system) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    while (!quit && (system == nullptr || !system->QuitRequested())) {
        PumpEvents(quit);
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) must not jump the game ahead.
        const double delta = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        engine_.Frame(delta);
        // The on-screen keyboard and IME follow the focused text field.
        const bool wantsText = dynamic_cast<InputField*>(engine_.Input().Focused()) != nullptr;
        if (wantsText != typing_) {
            typing_ = wantsText;
            wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        Present();
        // Without vsync, keep to about 120 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < 1.0 / 120.0)
            SDL_Delay(static_cast<Uint32>((1.0 / 120.0 - spent) * 1000.0));
    }
}

}  // namespace gh
