#pragma once

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace gh {

// What every screen of the game shares beyond its own builder: the kept music and sound
// players, the button sound, the settings behind the top bar's button, the Back key, the
// safe area, and saving when the game goes to the background.
namespace screen_services {

// Once per engine, before the first scene loads.
void Install(Engine& engine);
// Wraps a scene's builder so that the scene gets the shared parts.
SceneBuilder Wrap(SceneBuilder build);

}  // namespace screen_services

// Kept across screens ("SaveOnPause"): a game sent to the background may be ended without a
// word, so every store and the settings are written then.
class SaveOnPause : public Behaviour {
  public:
    void OnApplicationPause(bool paused) override;
    static void SaveEverything(Services& services);
};

}  // namespace gh
