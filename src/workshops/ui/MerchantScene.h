#pragma once

namespace gh {

class Scene;
struct GameContent;

// "MerchantScene": the eight offers, the renewal countdown and button, and the inventory.
void BuildMerchantScene(Scene& scene, GameContent& content);

}  // namespace gh
