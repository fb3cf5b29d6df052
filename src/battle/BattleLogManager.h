#pragma once

#include <vector>

#include "battle/BattleLog.h"
#include "platform/Behaviour.h"

namespace gh {

class Node;

// Shows the battle's log, newest first, in a popup. Scene object "BattleLogManager".
class BattleLogManager : public Behaviour {
  public:
    static constexpr size_t kTargetsPerLine = 8;
    static constexpr float kEntryWidth = 1750.0f;
    static constexpr float kEntryHeight = 180.0f;
    static constexpr float kTallEntryHeight = 320.0f;

    void DisplayBattleLogPopup();
    void CloseBattleLogPopup();
    // Rebuilds the popup's entries from the records.
    void DisplayBattleLogData();

    Node* battleLogPopup = nullptr;
    Node* battleLogContent = nullptr;
    Node* battleLogEntryTemplate = nullptr;
    Node* battleLogContentTemplate = nullptr;
    // The battle's records (the model keeps them).
    const std::vector<BattleLogRecord>& Records() const;
    const std::vector<BattleLogRecord>* records = nullptr;

  private:
    void AddEntry(const BattleLogRecord& record);
};

}  // namespace gh
