#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "progression/DungeonKinds.h"
#include "progression/TutorialIds.h"

namespace gh {

class HeroesListManager;
class Image;
class LayoutGroup;
class Node;
class Text;

// The random dungeon's card: the chosen level and difficulty, and the way to play it.
class RandomDungeonPanel : public Behaviour {
  public:
    static constexpr const char* kName = "RandomDungeonPanel";
    static constexpr const char* kDungeonsTutorialId = tutorial_ids::kDungeons;

    Text* levelInfo = nullptr;
    Text* difficultyInfo = nullptr;
    HeroesListManager* heroesListManager = nullptr;

    void Start() override;
    void UpdatePanel();
    void PlayRandomDungeon();
};

// One difficulty to choose on the settings panel.
class DungeonDifficultyButton : public Behaviour {
  public:
    class RandomDungeonSettings* settings = nullptr;
    Text* value = nullptr;
    Image* activeFrame = nullptr;

    void ButtonClick();
    void EnableActiveFrame();
};

// The random dungeon's settings: the level, stepped within the infinite dungeon's rank, and
// the difficulty.
class RandomDungeonSettings : public Behaviour {
  public:
    LayoutGroup* levelContainer = nullptr;
    LayoutGroup* difficultyContainer = nullptr;
    Text* randomDungeonLevel = nullptr;
    Text* levelDescription = nullptr;
    bool loaded = false;
    std::vector<DungeonDifficultyButton*> difficultyButtons;

    void DisplayPanel();
    void HidePanel();
    void IncreaseOne() { StepLevel(1); }
    void IncreaseTen() { StepLevel(10); }
    void DecreaseOne() { StepLevel(-1); }
    void DecreaseTen() { StepLevel(-10); }
    // Hides every chosen mark; the clicked button then shows its own.
    void ClearActiveFrames();
    void RefreshRandomPanel();

    // The level after a step: at most the infinite dungeon's rank going up, at least 1 going
    // down.
    static int32_t SteppedLevel(int32_t level, int32_t step, int32_t rank);

  private:
    void StepLevel(int32_t step);
};

// The infinite dungeon's card: the rank and the way to play it.
class InfiniteDungeon : public Behaviour {
  public:
    HeroesListManager* heroesListManager = nullptr;
    Text* rankText = nullptr;

    void Start() override;
    void PlayInfiniteDungeon();
};

}  // namespace gh
