#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "progression/GuildPass.h"

namespace gh {

class GuildPassSlot;
class LayoutGroup;
class Node;
class Scene;
class ScrollList;
class Slider;
class Text;
struct GameContent;

// The guild pass screen: both tracks, one reward per guild level, and the guild's progress
// along them.
class GuildPassManager : public Behaviour {
  public:
    static constexpr const char* kName = "GuildPassManager";
    // The slots' distance; the slider's ends stand on the first and last slot's centres.
    static constexpr float kPitch = 256;
    static constexpr float kPadding = 16;

    explicit GuildPassManager(GameContent& content) : content(content) {}

    GameContent& content;
    GuildPassTracks tracks;
    LayoutGroup* freePassContainer = nullptr;
    LayoutGroup* guildPassContainer = nullptr;
    LayoutGroup* guildPassSliderContainer = nullptr;
    Slider* guildLevelSlider = nullptr;
    ScrollList* scroll = nullptr;
    Text* guildLevelText = nullptr;
    Text* waitingText = nullptr;
    std::vector<GuildPassSlot*> slots;

    void Start() override;
    void Update() override;
    void GoToHomeScene();
    // After a claim: the count of waiting rewards.
    void ShowWaiting();

  private:
    void AddSlots(const GuildPass& track, LayoutGroup& container);
    void AddLevelMarkers();
    int pendingScrollFrames = 0;
    float pendingScroll = 0;
};

// The guild pass screen.
void BuildGuildPassScene(Scene& scene, GameContent& content);

}  // namespace gh
