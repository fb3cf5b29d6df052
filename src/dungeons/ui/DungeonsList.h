#pragma once

#include <string>
#include <vector>

#include "dungeons/Dungeon.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class DungeonLootPopup;
class Image;
class KeySelectPopup;
class LayoutGroup;
class Node;
class Text;
struct GameContent;

// One raid of the raid list.
class DungeonListItem : public Behaviour {
  public:
    Image* dungeonImage = nullptr;
    Text* dungeonName = nullptr;
    Text* dungeonDescription = nullptr;
    Button* playButton = nullptr;
    Button* infoButton = nullptr;
    DungeonPtr dungeon;
};

// The raids, by their number; each opens the key popup to be played and shows its drops.
class DungeonsList : public Behaviour {
  public:
    explicit DungeonsList(GameContent& content) : content(content) {}

    GameContent& content;
    KeySelectPopup* keySelectPopup = nullptr;
    LayoutGroup* dungeonsListContainer = nullptr;
    Node* dungeonsListPopup = nullptr;
    DungeonLootPopup* dungeonLootPopup = nullptr;

    void Start() override;
    void ShowPopup();
    void ClosePopup();
    void PlayRaid(const Dungeon& raid);

    // Sorted by resource name read as a number; names that are not numbers come last.
    static void SortRaids(std::vector<DungeonPtr>& raids);
    // The raid's name: its resource name without the folder.
    static std::string RaidName(const Dungeon& raid);

  private:
    void AddItem(const DungeonPtr& raid);
};

}  // namespace gh
