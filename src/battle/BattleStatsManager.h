#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleLog.h"
#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Image;
class Node;
class Text;
class BattleUnit;

// One hero's account of the battle. No rule counts assists; the column stays 0.
struct BattleStat {
    BattleUnit* unitCard = nullptr;
    std::string unitSprite;
    int32_t kill = 0;
    int32_t assist = 0;
    int32_t death = 0;
    int32_t damageDealt = 0;
    int32_t damageRecieved = 0;
    int32_t healingDealt = 0;
    int32_t healingRecieved = 0;
};

// One row of the statistics table.
struct BattleStatsItem {
    Image* unitImage = nullptr;
    Text* killText = nullptr;
    Text* assistText = nullptr;
    Text* deathText = nullptr;
    Text* damageDealtText = nullptr;
    Text* damageRecievedText = nullptr;
    Text* healingDoneText = nullptr;
    Text* healingRecievedText = nullptr;

    // Binds to a row node built from the row template.
    static BattleStatsItem Bind(Node& row);
};

// The battle statistics of the hero cards, counted from every shown number by its colour and
// from every death; shown as a table in a popup. Scene object "BattleStatsManager".
class BattleStatsManager : public Behaviour, public BattleEventListener {
  public:
    void InitStats(const std::vector<BattleUnit*>& units);
    // Counts a shown text by the rule of ShownAmount.
    void UpdateStats(BattleUnit* targetCard, BattleUnit* casterCard, const std::string& text,
                     Color color) {
        Count(targetCard, casterCard, ShownAmount::Of(text, color));
    }
    void Count(BattleUnit* targetCard, BattleUnit* casterCard, const ShownAmount& shown);
    void UpdateKillDeathStats(BattleUnit* deathUnit, BattleUnit* killUnit);
    // Counted from the battle's events: every shown amount, every death.
    void OnBattleEvent(const BattleEvent& event) override;
    BattleStat* GetBattleStat(const BattleUnit* unitCard);

    void DisplayBattleStatsPopup();
    void CloseBattleStatsPopup();

    Node* battleStatsPopup = nullptr;
    Node* battleStatsContent = nullptr;
    Node* battleStatsItemTemplate = nullptr;
    std::vector<BattleStat> battleStats;
};

}  // namespace gh
