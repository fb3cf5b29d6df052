#pragma once

namespace gh {

class Node;
class Scene;
struct GameContent;
struct ItemData;

// "CraftingScene": recipe tabs and list, the recipe panel, the recent row and the inventory.
void BuildCraftingScene(Scene& scene, GameContent& content);

}  // namespace gh
