#pragma once

namespace gh {

class Node;
class Scene;
class HeroesListManager;
struct GameContent;

// The heroes screen: the roster and the recruit list.
void BuildHeroesScene(Scene& scene, GameContent& content);

// The popups the hero lists open (release confirmation, hero name), on the canvas.
void BuildHeroPopups(Node& canvas, HeroesListManager& manager);

}  // namespace gh
