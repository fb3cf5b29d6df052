#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/ContentLibrary.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "progression/GlobalData.h"
#include "shell/ShellFixture.h"
#include "spells/SkillLoader.h"
#include "support/BattleEngine.h"

namespace gh::test {
namespace {

// Draws every frame twice, repainting only what changed and repainting everything, and asks
// for the very same pixels.
class RepaintPair {
  public:
    RepaintPair(const Resources& resources, FontLibrary& fonts, int w, int h)
        : partial_(&resources, fonts, w, h), whole_(&resources, fonts, w, h) {
        whole_.SetPartialRepaint(false);
    }
    bool Ready() const { return partial_.Ready() && whole_.Ready(); }

    void Check(const Node& root, const std::string& when) {
        partial_.Render(root);
        whole_.Render(root);
        const SDL_Surface* a = partial_.Surface();
        const SDL_Surface* b = whole_.Surface();
        ++frames_;
        const auto& repainted = partial_.Repainted();
        if (repainted.size() != 1 || repainted[0].w < a->w || repainted[0].h < a->h)
            ++partialFrames_;
        if (partial_.LayerCalls() > 0)
            ++layerFrames_;
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0)
                continue;
            int x = 0;
            while (reinterpret_cast<const Uint32*>(ra)[x] == reinterpret_cast<const Uint32*>(rb)[x])
                ++x;
            FAIL() << when << ": pixel " << x << "," << y << " at " << a->w << "x" << a->h;
        }
    }
    int Frames() const { return frames_; }
    int PartialFrames() const { return partialFrames_; }
    int LayerFrames() const { return layerFrames_; }

  private:
    SoftwareRenderer partial_;
    SoftwareRenderer whole_;
    int frames_ = 0;
    int partialFrames_ = 0;
    int layerFrames_ = 0;
};

// An auto battle in the game's content: slides, spells in flight, hits, texts and deaths,
// at the reference size and scaled down, where pictures take the renderer's scaled paths.
TEST(PartialRepaint, AutoBattleFramesMatchFullRepaints) {
    Resources resources(GRIMHOLLOW_ASSETS);
    ContentLibrary library(resources);
    SkillLibrary skills(resources, [&](const std::string& n) { return library.GetSpell(n); });
    SeededRandom random{11};
    SeededRandom cosmetic{12};
    SilentAudio audio;
    FontLibrary fonts;
    auto engine = MakeEngine(random, cosmetic, audio, resources);
    BattleSceneConfig config;
    config.skills = &skills;
    config.autoBattle = true;
    auto unit = [&](const char* name, int level) {
        BattleUnitSetup u;
        u.unitTemplate = library.GetUnitTemplate(name);
        u.level = level;
        return u;
    };
    BattleSetup setup;
    setup.heroes = {unit("Elf Hunter", 8), unit("Dwarf Warrior", 8), unit("Nord Priest", 8),
                    unit("Elf Mage", 8)};
    setup.waves.push_back({{unit("Necromancer", 6), unit("Skeleton Archer", 6),
                            unit("Skeleton Warrior", 6), unit("Shade", 6)}});
    setup.backgroundImage = "Backgrounds/Forgotten Crypt";
    StartFrom(config, setup);
    RegisterBattleScene(*engine, config);
    ASSERT_TRUE(engine->LoadScene(kBattleSceneName));

    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        RepaintPair pair(resources, fonts, w, h);
        ASSERT_TRUE(pair.Ready());
        for (int frame = 0; frame < 240 && !HasFatalFailure(); ++frame) {
            engine->Frame(Engine::kFrameStep);
            pair.Check(engine->CurrentScene()->Root(), "frame " + std::to_string(frame));
        }
        // Most frames change little, and the backdrop soon stays as a layer.
        EXPECT_GT(pair.PartialFrames(), pair.Frames() / 2) << w << "x" << h;
        EXPECT_GT(pair.LayerFrames(), 0) << w << "x" << h;
    }
}

// Every scene in turn through the same pair, as the script runner's screenshots go: a new
// scene repaints what differs from the last one.
struct SceneRepaint : ShellFixture {
    SceneRepaint() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    FontLibrary fonts;
};

TEST_F(SceneRepaint, EverySceneMatchesFullRepaints) {
    // A merchant stocked until next year draws nothing from the scripted source.
    GlobalData::merchantSlotsData = {{std::make_shared<ItemData>(), 10, false}};
    GlobalData::nextMerchantUpdate = DateTime::FromCivil(2099, 1, 1);
    QuestsDrawn();
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        RepaintPair pair(resources, fonts, w, h);
        ASSERT_TRUE(pair.Ready());
        for (const char* scene : kSceneNames) {
            ASSERT_TRUE(engine.LoadScene(scene)) << scene;
            for (int frame = 0; frame < 45 && !HasFatalFailure(); ++frame) {
                engine.Frame(Engine::kFrameStep);
                pair.Check(engine.CurrentScene()->Root(),
                           std::string(scene) + " frame " + std::to_string(frame));
            }
        }
    }
}

}  // namespace
}  // namespace gh::test
