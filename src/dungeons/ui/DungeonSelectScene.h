#pragma once

namespace gh {

class Scene;
struct GameContent;

// The dungeon selection screen with the team selection.
void BuildDungeonSelectScene(Scene& scene, GameContent& content);

}  // namespace gh
