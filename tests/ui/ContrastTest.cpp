#include <gtest/gtest.h>

#include "ui/Ui.h"

namespace gh {
namespace {

struct Pair {
    const char* what;
    Color text;
    Color back;
    float least;  // 4.5 for small and secondary texts, 3 for large ones
};

// Every pair of text and background colour the screens draw small text in keeps 4.5 : 1.
TEST(Contrast, TextColoursOnTheirPanels) {
    const Color backs[] = {ui::kBackground, ui::kPanel, ui::kRaised};
    const std::pair<const char*, Color> smallTexts[] = {
        {"text", ui::kText},        {"secondary", ui::kSecondary}, {"accent", ui::kAccent},
        {"red text", ui::kRedText}, {"green", ui::kGreen},
    };
    for (const auto& [name, colour] : smallTexts) {
        for (const Color& back : backs) {
            EXPECT_GE(ContrastRatio(colour, back), 4.5f) << name;
        }
    }
    const Pair pairs[] = {
        {"primary button label", ui::kAccentText, ui::kAccent, 4.5f},
        {"badge count", Color::Hex("#ffffff"), ui::kRed, 4.5f},
        {"defeat title", ui::kRed, ui::kPanel, 3.0f},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(ContrastRatio(p.text, p.back), p.least) << p.what;
}

TEST(Contrast, RatioAndLightness) {
    EXPECT_NEAR(ContrastRatio(Color::Hex("#000000"), Color::Hex("#ffffff")), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(ui::kPanel, ui::kPanel), 1.0f, 1e-6f);
    // The damage red is too dark for small text on a panel: the reason for the text red.
    EXPECT_LT(ContrastRatio(ui::kRed, ui::kPanel), 4.5f);
    const Color lighter = ui::kRaised.Lightened(0.08f);
    EXPECT_GT(lighter.Luminance(), ui::kRaised.Luminance());
    EXPECT_LT(ui::kRaised.Lightened(-0.08f).Luminance(), ui::kRaised.Luminance());
    EXPECT_FLOAT_EQ(lighter.a, ui::kRaised.a);
}

}  // namespace
}  // namespace gh
