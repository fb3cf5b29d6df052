#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace gh::test {

// Calls `check(text, inScrollList)` for every shown single-line text below the node.
template <class Check>
void ForEachLineText(const Node& node, const Check& check, bool inScrollList = false) {
    if (!node.ActiveSelf())
        return;
    inScrollList = inScrollList || dynamic_cast<const ScrollList*>(&node) != nullptr;
    if (const auto* text = dynamic_cast<const Text*>(&node);
        text != nullptr && !text->text.empty() && !text->wrap) {
        check(*text, inScrollList);
    }
    for (const auto& child : node.Children())
        ForEachLineText(*child, check, inScrollList);
}

// The text is no wider than its box in the font it is drawn with.
inline void ExpectFitsWidth(FontLibrary& fonts, const Text& text) {
    TTF_Font* font = fonts.Get(text.font, static_cast<int>(text.fontSize));
    ASSERT_NE(font, nullptr) << text.Path();
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.text.c_str(), &w, &h);
    EXPECT_LE(static_cast<float>(w), text.WorldRect().w + 1)
        << text.Path() << " \"" << text.text << "\"";
}

// One frame on, every single-line text of the current scene must fit its box (and pass
// `alsoCheck`); the scene is then drawn at the reference size and at 1280×720 into
// screens/SHOT-HEIGHT.png for a look.
inline void CheckScreen(Engine& engine, const Resources& resources, FontLibrary& fonts,
                        const std::string& shot,
                        const std::function<void(const Text&, bool inScrollList)>& alsoCheck = {}) {
    engine.Frame(Engine::kFrameStep);
    const Node& root = engine.CurrentScene()->Root();
    ForEachLineText(root, [&](const Text& text, bool inScrollList) {
        ExpectFitsWidth(fonts, text);
        if (alsoCheck)
            alsoCheck(text, inScrollList);
    });
    std::filesystem::create_directories("screens");
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SoftwareRenderer renderer(&resources, fonts, w, h);
        ASSERT_TRUE(renderer.Ready());
        const std::string file = "screens/" + shot + "-" + std::to_string(h) + ".png";
        EXPECT_EQ(renderer.Screenshot(root, file), "") << file;
    }
}

}  // namespace gh::test
