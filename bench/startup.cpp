// The two waits a player feels around the guild screens, in process and drawn by the software
// renderer at 1920x1080: from nothing to the first drawn frame of the home screen (services,
// fonts, content, the save files and the migration included), and from the home screen's
// Dungeons button through the dungeon choice and the team's play button to the first drawn
// frame of the battle; and from the home screen to the guild pass and to the class tree.
// bench/startup.sh times the game binary itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/ScriptRunner.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "progression/GlobalData.h"
#include "shell/Scenes.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// A guild with its free hero in the first slot, as the newcomer leaves it.
constexpr const char* kNewcomer =
    "type guildNamePopup/guildName The Ravens\n"
    "click confirmButton\n"
    "click GoToHeroesScene\n"
    "click ShowHeroesForHire\n"
    "wait 0.1\n"
    "click TutorialManager/closeButton\n"
    "click hireButton#0\n"
    "click homeButton\n"
    "click GoToDungeonSelectScene\n"
    "click TutorialManager/closeButton\n"
    "click PlayRandomDungeon\n"
    "click SlotEmpty#0\n"
    "click selectButton\n"
    "click homeButton\n";

constexpr const char* kPlayPath =
    "click GoToDungeonSelectScene\n"
    "click PlayRandomDungeon\n"
    "click heroesSelectManager/playButton\n"
    "expect-visible BattleManager\n";

// What main() builds, on a folder of its own.
struct Game {
    explicit Game(const fs::path& data)
        : random(1),
          cosmetic(2),
          clock(*DateTime::Parse("2026-03-02T14:37:00")),
          resources(GRIMHOLLOW_ASSETS),
          folder(data),
          settings(&folder) {
        Services s;
        s.random = &random;
        s.cosmetic = &cosmetic;
        s.calendar = &clock;
        s.resources = &resources;
        s.audio = &audio;
        s.settings = &settings;
        s.data = &folder;
        s.system = &system;
        engine = std::make_unique<Engine>(s);
        GlobalData::Reset(clock.Now());
        HeroesData::Reset();
        InventoryData::Reset();
        DataPersistenceManager::Install(engine->GetServices());
        RegisterGameScenes(*engine);
        engine->LoadScene(kFirstScene);
    }
    ~Game() { DataPersistenceManager::Reset(); }

    bool Run(const char* script) {
        ScriptHooks hooks;
        hooks.calendar = &clock;
        ScriptRunner runner(*engine, hooks);
        const ScriptResult result = runner.RunText(script);
        if (!result.ok)
            std::fprintf(stderr, "%s\n", result.Message("bench").c_str());
        return result.ok;
    }

    SeededRandom random;
    SeededRandom cosmetic;
    FixedCalendarClock clock;
    Resources resources;
    FileDataFolder folder;
    Settings settings;
    SilentAudio audio;
    System system;
    std::unique_ptr<Engine> engine;
};

fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("grimhollow-bench-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

bool DrawFrame(Game& game, FontLibrary& fonts) {
    game.engine->Frame(Engine::kFrameStep);
    SoftwareRenderer renderer(&game.resources, fonts);
    if (!renderer.Ready())
        return false;
    renderer.Render(game.engine->CurrentScene()->Root());
    return true;
}

// Argument 0: the first start on an empty data folder; 1: a saved guild.
void BM_StartToHomeFrame(benchmark::State& state) {
    const fs::path dir = FreshFolder("home");
    if (state.range(0) == 1) {
        Game setup(dir);
        if (!setup.Run(kNewcomer)) {
            state.SkipWithError("the newcomer script failed");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0) {
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
        state.ResumeTiming();
        FontLibrary fonts;
        Game game(dir);
        if (!DrawFrame(game, fonts)) {
            state.SkipWithError("no software renderer");
            return;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartToHomeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HomePlayPathToBattleFrame(benchmark::State& state) {
    const fs::path dir = FreshFolder("play");
    {
        Game setup(dir);
        if (!setup.Run(kNewcomer)) {
            state.SkipWithError("the newcomer script failed");
            return;
        }
    }
    FontLibrary fonts;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(dir);
        game.engine->Frame(Engine::kFrameStep);
        state.ResumeTiming();
        if (!game.Run(kPlayPath) || !DrawFrame(game, fonts)) {
            state.SkipWithError("the play path did not reach the battle");
            return;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HomePlayPathToBattleFrame)->Unit(benchmark::kMillisecond);

// From the home screen to the first drawn frame of the guild pass (argument 0: both tracks,
// sixty rewards with their pictures) or of the class tree in evolve mode (argument 1).
void BM_HomeToGuildScreenFrame(benchmark::State& state) {
    const fs::path dir = FreshFolder("guild-screens");
    {
        Game setup(dir);
        if (!setup.Run(kNewcomer)) {
            state.SkipWithError("the newcomer script failed");
            return;
        }
    }
    const char* path = state.range(0) == 0 ? "click GoToGuildPassScene\n"
                                           : "click GoToHeroesScene\nclick changeClassButton#0\n";
    FontLibrary fonts;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(dir);
        game.engine->Frame(Engine::kFrameStep);
        state.ResumeTiming();
        if (!game.Run(path) || !DrawFrame(game, fonts)) {
            state.SkipWithError("the screen did not open");
            return;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HomeToGuildScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A home screen frame once the guild is made and nothing moves: the frame loop's update, then
// the software render at 1920x1080. Argument 0 repaints the whole frame every time.
void BM_HomeFrameAtRest(benchmark::State& state) {
    Game game(FreshFolder("home-rest"));
    FontLibrary fonts;
    SoftwareRenderer renderer(&game.resources, fonts);
    if (!game.Run(kNewcomer) || !renderer.Ready()) {
        state.SkipWithError("no guild or no software renderer");
        return;
    }
    renderer.SetPartialRepaint(state.range(0) != 0);
    for (int i = 0; i < 60; ++i) {  // past the opening fades and the prepared copies
        game.engine->Frame(Engine::kFrameStep);
        renderer.Render(game.engine->CurrentScene()->Root());
    }
    for (auto _ : state) {
        game.engine->Frame(Engine::kFrameStep);
        renderer.Render(game.engine->CurrentScene()->Root());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HomeFrameAtRest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
