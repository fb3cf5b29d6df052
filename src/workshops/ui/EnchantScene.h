#pragma once

namespace gh {

class Scene;
struct GameContent;

// "EnchantScene": the enchanting, reroll and socket tabs with their workbench, and the
// inventory beside it listing the heroes' worn items after its own stacks.
void BuildEnchantScene(Scene& scene, GameContent& content);

}  // namespace gh
