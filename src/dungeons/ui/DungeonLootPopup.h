#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dungeons/Dungeon.h"
#include "platform/Behaviour.h"

namespace gh {

class LayoutGroup;
class Resources;
class Node;
class Text;
struct GameContent;

// Shows which crafting reagents a raid or the random dungeon at its chosen level can drop.
class DungeonLootPopup : public Behaviour {
  public:
    static constexpr int32_t kLevelCap = 11;
    static constexpr int32_t kLevelSpan = 5;

    explicit DungeonLootPopup(GameContent& content) : content(content) {}

    GameContent& content;
    LayoutGroup* lootContainer = nullptr;
    Text* title = nullptr;
    Node* emptyText = nullptr;

    void ShowRaidDungeonLoot(const Dungeon& dungeon);
    void ShowRandomDungeonLoot();
    void ClosePopup();

    // The reagents of the random-dungeon pool a random battle at that level may drop.
    static std::vector<CraftingReagent> RandomDropsAtLevel(const std::vector<CraftingReagent>& pool,
                                                           int32_t level);
    // The random-dungeon reagent pool as the battle rewards read it
    // ("Managers/BattleRewardsManager").
    static std::vector<CraftingReagent> LoadRandomReagentPool(const Resources& resources);

  private:
    void ShowTiles(const std::vector<CraftingReagent>& reagents);
    std::optional<std::vector<CraftingReagent>> pool_;
};

}  // namespace gh
