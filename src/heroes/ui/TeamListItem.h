#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "heroes/HeroData.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroesSelectManager;
class Image;
class Node;
class Text;
struct GameContent;

// One team preset in the presets popup: its heroes and what can be done with it.
class TeamListItem : public Behaviour {
  public:
    HeroesSelectManager* manager = nullptr;
    GameContent* content = nullptr;
    Text* title = nullptr;
    Text* textEmpty = nullptr;
    Text* textLocked = nullptr;
    Node* leftSide = nullptr;
    std::array<Image*, 4> icons{};
    std::array<Text*, 4> unitLevels{};
    std::array<Node*, 4> levelFrames{};
    Button* buttonSave = nullptr;
    Button* buttonLoad = nullptr;
    Button* buttonRemove = nullptr;
    Button* buttonBuy = nullptr;
    Node* costObject = nullptr;
    Text* unlockCost = nullptr;
    std::optional<TeamPresetData> teamPresetData;
    int32_t unlockCostValue = 0;

    void SetTeamListItem(const TeamPresetData& data);
    // `purchasable`: this is the next preset to unlock (a purchase always unlocks that one).
    void SetLockedTeamListItem(const TeamPresetData& data, bool purchasable);
    const TeamPresetData& GetTeamPresetData() const { return *teamPresetData; }
    int32_t GetUnlockCostValue() const { return unlockCostValue; }

    static TeamListItem& Build(Node& container, HeroesSelectManager& manager, GameContent& content);
};

}  // namespace gh
