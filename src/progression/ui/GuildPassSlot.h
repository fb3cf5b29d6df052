#pragma once

#include <cstdint>
#include <functional>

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

    // Shows an item reward's details when the item view exists; until then the tile is only
    // shown.
    static inline std::function<void(Node& tile, const ItemData& item)> showItemDetails;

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
