/*
 * Turns the command line into one of three runs: a picture of one scene, a script on a virtual
 * clock, or play in a window. Main parses the options, finds the assets and data folders, builds
 * Game and gives the Engine pointers to Game's members as services. The stores are reset and
 * installed and the scenes registered before a scene is loaded. Main declares Game ahead of
 * Engine, so the services are destroyed after the engine that uses them.
 */
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "platform/ContentFolder.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Memory.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/ScriptRunner.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "progression/GlobalData.h"
#include "shell/Scenes.h"
#include "ui/ShellHooks.h"
#include "ui/UserSettings.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Tells a command line that cannot be honoured, such as a missing assets folder or an unknown
// scene, from the failures during a run, which exit with 1.
constexpr int kUsageError = 2;

// Returns the code it was given, so that a caller can report and leave in one statement.
int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "grimhollow: %s\n", message.c_str());
    return code;
}

// A folder given in the options wins, and SDL is then not asked at all. On nullopt, `error` holds
// the message to show.
std::optional<fs::path> DataFolderPath(const Options& o, std::string& error) {
    if (!o.dataDir.empty())
        return fs::path(o.dataDir);
    char* pref = SDL_GetPrefPath("Grimhollow", "Grimhollow");
    if (pref == nullptr) {
        error = std::string("no data folder (use --data-dir): ") + SDL_GetError();
        return std::nullopt;
    }
    fs::path path(pref);
    // SDL_GetPrefPath hands its string to the caller to free; `path` has its own copy by now.
    SDL_free(pref);
    return path;
}

// Everything the game runs on, owned here and handed to the engine as services.
struct Game {
    // Members are built in the order they are declared below, so `folder` exists before `settings`
    // takes its address, and `resources` before `windowAudio` does. With a seed in the options
    // both random sources repeat from run to run. The XOR keeps them from starting on the same
    // seed: 1 stays 1 for `random` and becomes 0x5DEECE66C for `cosmetic`.
    explicit Game(const Options& o, const fs::path& assets, const fs::path& data)
        : random(o.seed.value_or(std::random_device{}())),
          cosmetic(o.seed.value_or(std::random_device{}()) ^ 0x5DEECE66Dull),
          fixedClock(o.clock.value_or(SystemCalendarClock().Now())),
          resources(assets),
          folder(data),
          settings(&folder),
          windowAudio(&resources) {}

    // The pointers lead into this Game, so it must neither move nor die while the services are in
    // use.
    Services MakeServices(bool virtualClock) {
        Services s;
        s.random = &random;
        s.cosmetic = &cosmetic;
        // The cast gives both branches one pointer type, without which the conditional would not
        // compile.
        s.calendar = virtualClock ? static_cast<CalendarClock*>(&fixedClock) : &systemClock;
        s.resources = &resources;
        // The `||` binds before the `?`, so either condition alone selects silence. Sound
        // therefore has to be opened before this is called.
        s.audio =
            virtualClock || !windowAudio.IsOpen() ? static_cast<Audio*>(&silent) : &windowAudio;
        s.settings = &settings;
        s.data = &folder;
        s.system = &system;
        return s;
    }

    SeededRandom random;
    SeededRandom cosmetic;
    FixedCalendarClock fixedClock;
    SystemCalendarClock systemClock;
    Resources resources;
    FileDataFolder folder;
    Settings settings;
    SdlSystem system;
    SilentAudio silent;
    SdlAudio windowAudio;
    FontLibrary fonts;
};

// Text size and insets are read once, here; a renderer built earlier does not follow a later
// change of the setting.
std::unique_ptr<SoftwareRenderer> MakeRenderer(Game& game, int width, int height) {
    auto renderer = std::make_unique<SoftwareRenderer>(&game.resources, game.fonts, width, height);
    renderer->Painter().SetTextScale(user_settings::TextSize(&game.settings));
    renderer->SetScreenInsets(game.system.ScreenInsets());
    return renderer;
}

int RunScreenshot(Game& game, Engine& engine, const Options& o) {
    if (!engine.LoadScene(o.screenshotScene))
        return Fail("no scene \"" + o.screenshotScene + "\"", kUsageError);
    // The scene is moved on before it is drawn, so the picture shows it after this step and not as
    // it was just loaded.
    engine.Advance(1.0);
    auto renderer = MakeRenderer(game, o.width, o.height);
    const std::string error = renderer->Screenshot(engine.CurrentScene()->Root(), o.screenshotFile);
    return error.empty() ? 0 : Fail(error);
}

// "FILE" or "FILE WxH": the picture's file and pixel size.
bool ScreenshotArgs(const std::string& args, std::string& file, int& w, int& h) {
    w = static_cast<int>(kCanvasWidth);
    h = static_cast<int>(kCanvasHeight);
    const auto space = args.rfind(' ');
    const std::string last = space == std::string::npos ? "" : args.substr(space + 1);
    // Only digits and "x" after the last space count as a size. "out.png 800x600" splits into a
    // file and a size, while "my shot.png" is a file name as a whole, since "shot.png" has other
    // letters.
    const bool sized = !last.empty() && last.find_first_not_of("0123456789x") == std::string::npos;
    if (!sized) {
        file = args;
        return true;
    }
    file = args.substr(0, space);
    // Going through the option parser makes a script accept the same sizes as the command line.
    const ParsedOptions size = ParseOptions({"--size", args.substr(space + 1)});
    w = size.options.width;
    h = size.options.height;
    return size.error.empty();
}

int RunScript(Game& game, Engine& engine, const Options& o) {
    std::unique_ptr<SoftwareRenderer> renderer;
    ScriptHooks hooks;
    // Main comes here only with a virtual clock, so this is the same clock that the engine's
    // services hold.
    hooks.calendar = &game.fixedClock;
    hooks.screenshot = [&](const std::string& args) -> std::string {
        if (engine.CurrentScene() == nullptr)
            return "no scene is loaded";
        std::string file;
        int w = 0, h = 0;
        if (!ScreenshotArgs(args, file, w, h))
            return "the size after the file must be like 2340x1080";
        const float textScale = user_settings::TextSize(&game.settings);
        // One renderer serves successive pictures and is rebuilt only when the size or the text
        // scale differs from the last one. The setting is read again for each picture because it
        // may have changed in between.
        if (!renderer || renderer->Surface()->w != w || renderer->Surface()->h != h ||
            renderer->Painter().TextScale() != textScale)
            renderer = MakeRenderer(game, w, h);
        return renderer->Screenshot(engine.CurrentScene()->Root(), file);
    };
    ScriptRunner runner(engine, hooks);
    // No script name means standard input, just as "-" does.
    const bool fromStdin = o.script.empty() || o.script == "-";
    const ScriptResult result = fromStdin ? runner.Run(std::cin) : runner.RunFile(o.script);
    const std::string name = fromStdin ? "(stdin)" : o.script;
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.Message(name).c_str());
        return 1;
    }
    std::printf("%s: %d commands passed\n", name.c_str(), result.commandsRun);
    return 0;
}

int RunWindow(Game& game, Engine& engine) {
    SdlWindow window(engine, &game.resources, game.fonts);
    if (const std::string error = window.Open("Grimhollow"); !error.empty())
        return Fail(error + " (try --headless)");
    // A function and not a value, so that each call reads the settings as they are then.
    window.prefs = [&game] {
        return DisplayPrefs{user_settings::TextSize(&game.settings),
                            user_settings::FullScreen(&game.settings)};
    };
    window.Run(&game.system);
    return 0;
}

int Main(const std::vector<std::string>& args) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        Fail(parsed.error);
        std::fprintf(stderr, "Try 'grimhollow --help'.\n");
        return kUsageError;
    }
    const Options& o = parsed.options;
    // Help and version are answered before any folder is looked for, so they work without the
    // assets.
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("grimhollow %s\n", GRIMHOLLOW_VERSION);
        return 0;
    }
    const fs::path assets = o.assets.empty() ? DefaultContentFolder() : fs::path(o.assets);
    // With an error code the check returns false where it would otherwise throw, so a folder that
    // cannot be examined gets the same message as a missing one.
    std::error_code ec;
    if (!fs::is_directory(assets, ec))
        return Fail("the assets folder " + assets.string() + " does not exist", kUsageError);
    std::string error;
    const auto data = DataFolderPath(o, error);
    if (!data)
        return Fail(error);

    Game game(o, assets, *data);
    const bool virtualClock = o.Virtual();
    // A failed opening is only logged; MakeServices then finds the device closed and hands out the
    // silent audio.
    if (!virtualClock) {
        if (const std::string why = game.windowAudio.Open(); !why.empty())
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s; the game stays silent", why.c_str());
    }
    // Set before any renderer exists, because MakeRenderer copies the insets.
    if (o.safeArea) {
        const auto& [l, t, r, b] = *o.safeArea;
        if (!game.system.SetScreenInsets({l, t, r, b}))
            return Fail("--safe-area leaves less than half of the canvas", kUsageError);
    }
    Engine engine(game.MakeServices(virtualClock));
    // The stores start on the game's own clock, which is virtual in headless runs.
    GlobalData::Reset(engine.GetServices().calendar->Now());
    DataPersistenceManager::Install(engine.GetServices());
    RegisterGameScenes(engine);
    // Placed after Install and RegisterGameScenes, so a save hook set by either is gone before the
    // scene loads.
    if (!o.screenshotScene.empty()) {
        // A picture shows the saved guild but must never rewrite the player's files.
        GlobalData::saveHook = nullptr;
        HeroesData::saveHook = nullptr;
        InventoryData::saveHook = nullptr;
        return RunScreenshot(game, engine, o);
    }
    if (!o.openScene.empty()) {
        // Another first screen than home: the saved guild is read and brought up to date as
        // home would, so that nothing written there replaces it with a new one.
        GlobalData::LoadGlobalData();
        if (ShellHooks::updateGame)
            ShellHooks::updateGame();
    }
    if (!engine.LoadScene(o.openScene.empty() ? kFirstScene : o.openScene))
        return Fail("no scene \"" + o.openScene + "\"", kUsageError);
    if (virtualClock)
        return RunScript(game, engine, o);
    return RunWindow(game, engine);
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
    gh::KeepFreedMemory();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const int code = gh::Main(args);
        // By now Main has returned and its engine, window and audio are destroyed, so nothing of
        // theirs outlives SDL.
        SDL_Quit();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grimhollow: %s\n", e.what());
        return 1;
    }
}
