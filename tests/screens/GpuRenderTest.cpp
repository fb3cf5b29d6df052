#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/NodePainter.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "progression/GlobalData.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// An X server of the test's own (Xvfb, software GL through Mesa) when none is at hand, so that
// the GPU path draws under plain CTest and in CI.
class PrivateDisplay {
  public:
    PrivateDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d != nullptr && *d != '\0')
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const pid_t parent = getpid();
        const std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
#if defined(__linux__)
            // The server goes with the test, also when a timeout or a crash ends the test.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(127);
#endif
            close(fds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            setenv("DISPLAY", (":" + number).c_str(), 1);
        else
            why_ = "Xvfb did not start (is the xvfb package installed?)";
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Why() const {
        return why_;
    }

  private:
    pid_t pid_ = -1;
    std::string why_;
};

#if defined(__SANITIZE_ADDRESS__)
#define GH_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GH_LEAK_CHECK 1
#endif
#endif
#ifdef GH_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

// The GL driver and D-Bus keep some of what they allocate (at start and lazily while drawing)
// until the process ends, and are unloaded before the leak check, which then cannot even name
// them: the accelerated renderer's part of the test is left out of the check. The same scenes
// drawn in software are leak-checked by the other screen tests.
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {
    DriverAllocations() {}
};
#endif

// A hidden window's accelerated renderer drawing into a texture of the canvas size.
class GpuTarget {
  public:
    GpuTarget(int w, int h) : w_(w), h_(h) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the suites run on the dummy video driver
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why_ = std::string("no X display: ") + SDL_GetError();
            return;
        }
        window_ = SDL_CreateWindow("gpu test", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window_ != nullptr)
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_ != nullptr)
            target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, w, h);
        if (target_ == nullptr)
            why_ = std::string("no accelerated renderer: ") + SDL_GetError();
    }
    ~GpuTarget() {
        if (target_ != nullptr)
            SDL_DestroyTexture(target_);
        if (renderer_ != nullptr)
            SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
    }
    const std::string& Why() const { return why_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    std::string Name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        return info.name;
    }

    // Draws the tree as the window does and reads the pixels back (ARGB8888).
    std::vector<Uint32> Draw(NodePainter& painter, const Node& root) {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        painter.Draw(root, CanvasMapping::Fit(w_, h_));
        std::vector<Uint32> pixels(static_cast<size_t>(w_) * static_cast<size_t>(h_));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w_ * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        return pixels;
    }

  private:
    int w_, h_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::string why_;
};

// How far two pictures are apart: the mean difference of a colour channel and the share of
// pixels off by more than a clear step in some channel.
struct Difference {
    double mean = 0;
    double farShare = 0;
};

Difference Compare(const std::vector<Uint32>& gpu, const SDL_Surface* soft) {
    double sum = 0;
    size_t far = 0;
    for (int y = 0; y < soft->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(soft->pixels) +
                                                          y * soft->pitch);
        for (int x = 0; x < soft->w; ++x) {
            const Uint32 a = gpu[static_cast<size_t>(y) * static_cast<size_t>(soft->w) + x];
            const Uint32 b = row[x];
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>((a >> shift) & 0xff) -
                                       static_cast<int>((b >> shift) & 0xff));
                sum += d;
                worst = std::max(worst, d);
            }
            if (worst > 40)
                ++far;
        }
    }
    const double pixels = static_cast<double>(soft->w) * static_cast<double>(soft->h);
    return {sum / (3 * pixels), static_cast<double>(far) / pixels};
}

struct GpuScreens : ShellFixture {
    GpuScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    FontLibrary fonts;
};

// Every scene drawn through the accelerated renderer and the software one: the same picture
// up to the GPU's own filtering and rounding at the edges of scaled pictures and shapes.
TEST_F(GpuScreens, EverySceneLooksAsInTheSoftwareRenderer) {
    // A merchant stocked until next year and quests drawn draw nothing from the scripted source.
    GlobalData::merchantSlotsData = {{std::make_shared<ItemData>(), 10, false}};
    GlobalData::nextMerchantUpdate = DateTime::FromCivil(2099, 1, 1);
    QuestsDrawn();
    PrivateDisplay display;
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        DriverAllocations driver;
        GpuTarget gpu(w, h);
        if (!gpu.Why().empty()) {
            const std::string why = display.Why().empty() ? gpu.Why() : display.Why();
            // CI has the packages: there a missing renderer is a fault, not a reason to skip.
            if (std::getenv("CI") != nullptr)
                FAIL() << why;
            GTEST_SKIP() << why;
        }
        SCOPED_TRACE(gpu.Name() + " at " + std::to_string(w) + "x" + std::to_string(h));
        NodePainter painter(gpu.Renderer(), &resources, fonts);
        for (const char* scene : kSceneNames) {
            ASSERT_TRUE(engine.LoadScene(scene)) << scene;
            SoftwareRenderer soft(&resources, fonts, w, h);
            std::vector<Uint32> pixels;
            for (int frame = 0; frame < 20; ++frame) {
                engine.Frame(Engine::kFrameStep);
                soft.Render(engine.CurrentScene()->Root());
                pixels = gpu.Draw(painter, engine.CurrentScene()->Root());
            }
            const Difference d = Compare(pixels, soft.Surface());
            EXPECT_LT(d.mean, 1.5) << scene;
            EXPECT_LT(d.farShare, 0.01) << scene;
            if (std::getenv("GH_GPU_REPORT") != nullptr)
                std::printf("%s %dx%d: mean %.3f, far %.4f\n", scene, w, h, d.mean, d.farShare);
        }
    }
}

}  // namespace
}  // namespace gh::test
