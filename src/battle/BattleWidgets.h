#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Image;
class Node;
class Text;
class BattleUnit;

// One unit in the turn-order strip.
class OrderIcon : public Behaviour {
  public:
    static std::unique_ptr<Node> BuildTemplate();
    static OrderIcon* Create(Node& container, const Node& iconTemplate);

    void SetupThumbnail(BattleUnit* card);
    void SelectOrderIcon();
    void ShowPreview();
    void HidePreview();
    BattleUnit* GetUnitCard() const { return unitCard; }
    bool IsSelected() const;

    Image* thumbnail = nullptr;
    Node* defaultFrame = nullptr;
    Node* selectedFrame = nullptr;
    Node* previewFrame = nullptr;
    BattleUnit* unitCard = nullptr;
};

// The wave progress bar.
class StageInfo : public Behaviour {
  public:
    static constexpr int32_t kMaxBarWidth = 330;
    static constexpr int32_t kBarHeight = 14;

    // Builds the bar's nodes under `parent` and returns its behaviour.
    static StageInfo* Build(Node& parent);

    // "Wave N of M", as the bar and the wave's title say it.
    static std::string Caption(int32_t wave, int32_t waves);

    void SetupStageInfo(int32_t stages, bool isBossLevel);
    void SetStage(int32_t currentStage);

    Node* stagePrgPointerTemplate = nullptr;
    Node* stagePrgEndBoss = nullptr;
    Node* stagePrgEndDefault = nullptr;
    Node* stagesContainer = nullptr;
    Image* stagesFillBar = nullptr;
    Text* stageLabel = nullptr;
    int32_t totalStages = 1;
    int32_t maxBarWidth = kMaxBarWidth;
};

// The "Wave n of m" title.
class StageTitle : public Behaviour {
  public:
    static StageTitle* Build(Node& parent);
    void SetStageTitle(const std::string& text);
    Text* stageText = nullptr;
};

// Shows or hides the turn-order strip; the log and statistics buttons go with it.
class ShowHideUnitsOrder : public Behaviour {
  public:
    void Start() override;
    void ShowHideUnitsOrderContainer();

    Node* unitsOrderContainer = nullptr;
    Node* showUnits = nullptr;
    Node* hideUnits = nullptr;
    Node* battleLogButton = nullptr;
    Node* battleStatsButton = nullptr;
};

// Put on an animated object: its animation calls DestroyParent when it ends.
class DestroyOnAnimationEnd : public Behaviour {
  public:
    void DestroyParent();
};

}  // namespace gh
