#pragma once

#include <memory>
#include <vector>

#include "items/ItemData.h"
#include "platform/Behaviour.h"

namespace gh {

class DungeonsList;
class HeroesListManager;
class LayoutGroup;
class Node;

// Offers the raid keys in the inventory, lowest quality first; choosing one records its
// quality for the raid and opens the team selection. The key is spent when the raid starts.
class KeySelectPopup : public Behaviour {
  public:
    LayoutGroup* keysContainer = nullptr;
    Node* noKeysText = nullptr;
    HeroesListManager* heroesListManager = nullptr;
    DungeonsList* dungeonsList = nullptr;
    std::vector<std::shared_ptr<ItemData>> keysData;

    void ShowPopup();
    void ClosePopup();
    void ChooseKey(const ItemData& key);

    static std::vector<std::shared_ptr<ItemData>> RaidKeys();

  private:
    bool filled_ = false;
};

}  // namespace gh
