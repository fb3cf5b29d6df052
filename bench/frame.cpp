/*
 * Measures drawing at two levels: a full layout and software render of a 1000-node tree, and the
 * blending of single pixel rows. The tree is built by hand and laid out directly, without an
 * engine or scene. The row benchmarks run the same data through the vector or the scalar routine,
 * chosen by their argument, so the two can be compared.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh {
namespace {

// A busy screen of 1000 nodes: a grid of 110 tiles, each a framed panel with a picture, a
// bar, a label and a count, under a background and a header.
std::unique_ptr<Node> BusyScreen() {
    auto root = std::make_unique<Node>("Root");
    root->SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    auto* bg = root->Add<Image>("bg");
    bg->Stretch();
    bg->color = Color::Hex("#17151d");
    auto* grid = root->Add<LayoutGroup>("grid", LayoutKind::Grid);
    grid->Stretch(32, 32, 32, 32);
    grid->cellSize = {180, 100};
    grid->spacing = 8;
    // Starts at 3 for the root, background and grid. Each tile adds 9 nodes, so 110 tiles bring
    // the count to 993, and one more would pass 1000.
    int count = 3;
    for (int i = 0; count + 9 <= 1000; ++i) {
        auto* tile = grid->Add<Image>("tile");
        tile->color = Color::Hex("#25212d");
        tile->outline = Color::Hex("#3a3445");
        tile->outlineWidth = 2;
        auto* inner = tile->Add<Node>("inner");
        inner->Stretch(4, 4, 4, 4);
        auto* icon = inner->Add<Image>("icon", "UI/check");
        icon->SetFrame(0, 0, 48, 48);
        auto* bar = inner->Add<Image>("bar");
        bar->SetFrame(0, 60, 160, 12);
        bar->color = Color::Rgb(210, 42, 56);
        // Bars step through ten fills from 0.0 to 0.9, so every tenth tile, starting with the
        // first, has an empty bar.
        bar->fillAmount = static_cast<float>(i % 10) / 10.0f;
        auto* cooldown = inner->Add<Image>("cooldown");
        cooldown->SetFrame(0, 0, 48, 48);
        cooldown->color = Color{0, 0, 0, 0.6f};
        cooldown->fillMethod = FillMethod::Radial;
        cooldown->fillAmount = 0.3f;
        auto* label = inner->Add<Text>("label", "Tile " + std::to_string(i));
        label->SetFrame(56, 0, 110, 30);
        label->fontSize = 22;
        auto* qty = inner->Add<Text>("qty", std::to_string(i % 7));
        qty->SetFrame(56, 30, 110, 24);
        qty->fontSize = 22;
        qty->align = TextAlign::Right;
        // The spacers draw no picture or text, but still count as nodes to lay out and visit.
        inner->Add<Node>("spacer")->SetFrame(0, 80, 1, 1);
        inner->Add<Node>("spacer2")->SetFrame(0, 82, 1, 1);
        count += 9;
    }
    // Tops the tree up to exactly 1000: from 993, seven pads are added.
    while (count++ < 1000)
        root->Add<Node>("pad");
    return root;
}

// Counts the node itself plus its whole subtree, so a leaf gives 1.
size_t CountNodes(const Node& n) {
    size_t total = 1;
    for (const auto& c : n.Children())
        total += CountNodes(*c);
    return total;
}

void BM_FrameOf1000Nodes(benchmark::State& state) {
    auto root = BusyScreen();
    Resources resources(GRIMHOLLOW_ASSETS);
    FontLibrary fonts;
    SoftwareRenderer renderer(&resources, fonts);
    if (!renderer.Ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        // Layout is timed together with the render, although nothing in the tree changes between
        // iterations.
        root->Layout({0, 0, kCanvasWidth, kCanvasHeight});
        renderer.Render(*root);
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = static_cast<double>(CountNodes(*root));
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMillisecond);

// A translucent fill over a whole 1920-pixel row; argument 0 takes the plain path.
void BM_BlendRow(benchmark::State& state) {
    // The row is not refilled between iterations, so each blend works on the result of the one
    // before.
    std::vector<uint32_t> row(1920, 0xff3a2f4du);
    const FillBlend blend = FillBlend::Of(210, 42, 56, 150);
    const bool vector = state.range(0) != 0;
    for (auto _ : state) {
        vector ? BlendSpan(row.data(), 1920, blend) : BlendSpanScalar(row.data(), 1920, blend);
        benchmark::DoNotOptimize(row.data());
    }
    // The label names the path that BlendSpan reports, since the argument alone only tells vector
    // from scalar.
    state.SetLabel(vector ? BlendSpanPath() : "scalar");
}
BENCHMARK(BM_BlendRow)->Arg(1)->Arg(0);

// A faded, tinted text row of 1920 pixels over the frame (a third of it clear, as between
// glyphs); argument 0 takes the plain path.
void BM_TintedBlendRow(benchmark::State& state) {
    std::vector<uint32_t> row(1920, 0xff3a2f4du), text(1920);
    // White pixels with varying alpha in the top byte. In each group of 24 the first 8 are clear,
    // which makes 640 of 1920; after that i = 8 gives alpha 56 and i = 9 gives 63, wrapping at
    // 256.
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = (i % 24 < 8 ? 0u : static_cast<uint32_t>(i * 7 % 256)) << 24 | 0xffffffu;
    const TintBlend tint{210, 42, 56, 150};
    const bool vector = state.range(0) != 0;
    for (auto _ : state) {
        vector ? BlendTintedSpan(row.data(), text.data(), 1920, tint)
               : BlendTintedSpanScalar(row.data(), text.data(), 1920, tint);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetLabel(vector ? BlendSpanPath() : "scalar");
}
BENCHMARK(BM_TintedBlendRow)->Arg(1)->Arg(0);

}  // namespace
}  // namespace gh
