/*
 * Sets up what the screens share, in two steps. Install fills the top bar's settings callback, the
 * engine's button-click hook and the persistent saver node; Wrap returns a new builder that makes
 * the kept players, runs the given builder, and only then adds the parts that go on the finished
 * scene. Apart from that, a pause reported by the engine leads to one write of the stores,
 * followed by the settings.
 */
#include "shell/ScreenServices.h"

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/SaveTransaction.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "progression/GlobalData.h"
#include "shell/BackKey.h"
#include "shell/MusicManager.h"
#include "shell/SettingsPopup.h"
#include "ui/CanvasSafeArea.h"
#include "ui/TopRightBar.h"
#include "ui/Ui.h"

namespace gh {

void SaveOnPause::OnApplicationPause(bool paused) {
    if (paused)
        SaveEverything(GetServices());
}

void SaveOnPause::SaveEverything(Services& services) {
    {
        // One change of three files: a phone that ends the game halfway leaves all three whole.
        SaveTransaction saving;
        GlobalData::SaveGlobalData();
        HeroesData::SaveHeroes();
        InventoryData::SaveInventoryData();
    }
    // The transaction's block has ended by now, so the settings are saved outside it.
    if (services.settings != nullptr)
        services.settings->Save();
}

namespace screen_services {

void Install(Engine& engine) {
    TopRightBar::settingsPopup = [](Node& canvas) { SettingsPopup::Open(canvas); };
    engine.Input().onButtonClick = [&engine](Button&) {
        if (SoundManager* sound = SoundManager::Find(engine))
            sound->PlayButtonSound();
    };
    // Looked up by name first, so a second call adds no second saver.
    if (engine.Persistent().Find("SaveOnPause") == nullptr)
        engine.Persistent().Add<Node>("SaveOnPause")->AddBehaviour<SaveOnPause>();
}

SceneBuilder Wrap(SceneBuilder build) {
    return [build = std::move(build)](Scene& scene) {
        Engine& engine = scene.GetEngine();
        MusicManager::Ensure(engine);
        SoundManager::Ensure(engine);
        build(scene);
        // Must follow the build: a canvas made there could not be found earlier.
        if (Node* canvas = scene.Root().Find("Canvas"))
            canvas->AddBehaviour<CanvasSafeArea>();
        BackKey::AddTo(scene);
    };
}

}  // namespace screen_services
}  // namespace gh
