#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

// Eighty boxes of 20 wide letters each, too long for their boxes: every one shrinks to the
// floor and ends with an ellipsis. Latin, CJK (from the fallback font) or text that fits.
std::unique_ptr<Node> LongNames(const std::string& letter) {
    auto root = std::make_unique<Node>("Root");
    root->Stretch();
    for (int i = 0; i < 80; ++i) {
        std::string name;
        for (int k = 0; k < 20; ++k)
            name += letter;
        name += std::to_string(i);  // each text its own
        auto* t = root->Add<Text>("name", name);
        t->SetFrame(static_cast<float>(i % 4) * 480, static_cast<float>(i / 4) * 54, 300, 50);
        t->fontSize = 40;
    }
    root->Layout({0, 0, kCanvasWidth, kCanvasHeight});
    return root;
}

// A frame of the same texts: the fitted sizes and cut texts come from the painter's cache.
void BM_FittedTextsFrame(benchmark::State& state) {
    const std::string letter = state.range(0) == 0 ? "W" : state.range(0) == 1 ? "\u9F8D" : "";
    FontLibrary fonts;
    auto root = LongNames(letter);
    SoftwareRenderer renderer(nullptr, fonts);
    renderer.SetPartialRepaint(false);
    renderer.Render(*root);
    for (auto _ : state)
        renderer.Render(*root);
    state.SetLabel(state.range(0) == 0 ? "latin" : state.range(0) == 1 ? "cjk" : "fits");
}
BENCHMARK(BM_FittedTextsFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first frame of new texts: each is measured at falling sizes and cut by halving.
void BM_FittingNewTexts(benchmark::State& state) {
    const std::string letter = state.range(0) == 0 ? "W" : "\u9F8D";
    FontLibrary fonts;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = LongNames(letter);
        SoftwareRenderer renderer(nullptr, fonts);
        renderer.SetPartialRepaint(false);
        state.ResumeTiming();
        renderer.Render(*root);
    }
    state.SetLabel(state.range(0) == 0 ? "latin" : "cjk");
}
BENCHMARK(BM_FittingNewTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
