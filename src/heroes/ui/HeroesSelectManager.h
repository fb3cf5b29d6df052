#pragma once

#include <cstdint>

#include "heroes/HeroData.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroesListManager;
class LayoutGroup;
class Node;
class TeamListItem;
class Text;

// The team selection: the four battle slots, the play button and the team presets.
class HeroesSelectManager : public Behaviour {
  public:
    static constexpr int32_t kSlots = 4;
    static constexpr int32_t kPresetPricePerId = 2000;

    HeroesListManager* heroesListManager = nullptr;
    LayoutGroup* container = nullptr;
    Button* playButton = nullptr;
    Node* inventoryWarning = nullptr;
    Text* inventoryWarningText = nullptr;
    Node* manageTeamsPopup = nullptr;
    LayoutGroup* manageTeamsContent = nullptr;
    bool showPlayButton = true;

    void UpdateHeroesList();
    void ShowManageTeamsPopup();
    void HideManageTeamsPopup();
    void UpdateTeamsList();
    void SaveTeamPreset(TeamListItem& row);
    void LoadTeamPreset(TeamListItem& row);
    void RemoveTeamPreset(TeamListItem& row);
    void BuyTeamPreset(TeamListItem& row);

    // The warning about free inventory slots, or empty when there is room enough.
    static std::string InventoryWarningText(int32_t freeSlots);

    // The panel "heroesSelectManager" and its presets popup on the canvas.
    static HeroesSelectManager& Build(Node& parent, Node& canvas, HeroesListManager& manager);

  private:
    void AddSlots();
};

}  // namespace gh
