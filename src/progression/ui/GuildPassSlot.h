#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "progression/GuildPass.h"

namespace gh {

class Button;
class GuildPassManager;
class Image;
class Node;
class Text;

// One reward of one track: what it grants and whether it is claimed, claimable or locked.
class GuildPassSlot : public Behaviour {
  public:
    static constexpr float kWidth = 240;
    static constexpr float kHeight = 340;

    Image* backgroundFrameImage = nullptr;
    Image* claimedFrame = nullptr;
    Image* unclaimedFrame = nullptr;
    Node* lockedFrame = nullptr;
    Button* claimButton = nullptr;
    Node* itemContainer = nullptr;
    Text* rewardText = nullptr;
    Image* checkMark = nullptr;
    Image* heroSlotsIcon = nullptr;
    Image* goldIcon = nullptr;
    Image* inventoryBagIcon = nullptr;

    void SetupSlot(const GuildPass& track, int32_t level, GuildPassManager& manager);
    // Frames, button and marks for the claim state as it stands.
    void ShowState();
    void Claim();

    static GuildPassSlot& Build(Node& container);

  private:
    void ShowReward(const GuildPassSlotReward& reward);

    const GuildPass* track = nullptr;
    int32_t level = 0;
    GuildPassManager* manager = nullptr;
};

}  // namespace gh
