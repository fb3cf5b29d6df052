#pragma once

namespace gh {

class Scene;
struct GameContent;

// The inventory screen: the grid under its tabs, the bag slots, the size of the inventory,
// the automatic selling by quality and the combining of gems.
void BuildInventoryScene(Scene& scene, GameContent& content);

}  // namespace gh
