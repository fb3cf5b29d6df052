/*
 * Fills a popup with one cloned entry per log record and, inside it, one cloned line per target.
 * Opening the popup rebuilds the entries from the records first, while closing it only hides the
 * node. The records are kept elsewhere and read through a pointer that may still be null.
 */
#include "battle/BattleLogManager.h"

#include "platform/Widgets.h"

namespace gh {

const std::vector<BattleLogRecord>& BattleLogManager::Records() const {
    // The returned reference must outlive the call, so the case without records shares one static
    // empty list.
    static const std::vector<BattleLogRecord> kNone;
    return records != nullptr ? *records : kNone;
}

void BattleLogManager::DisplayBattleLogPopup() {
    DisplayBattleLogData();
    if (battleLogPopup != nullptr)
        battleLogPopup->SetActive(true);
}

void BattleLogManager::CloseBattleLogPopup() {
    if (battleLogPopup != nullptr)
        battleLogPopup->SetActive(false);
}

void BattleLogManager::DisplayBattleLogData() {
    if (battleLogContent == nullptr || battleLogEntryTemplate == nullptr ||
        battleLogContentTemplate == nullptr) {
        return;
    }
    // Detach takes the first child out, so the next one becomes Child(0) until the count reaches
    // zero.
    while (battleLogContent->ChildCount() > 0)
        battleLogContent->Child(0)->Detach();
    const auto& all = Records();
    for (auto record = all.rbegin(); record != all.rend(); ++record)
        AddEntry(*record);
}

void BattleLogManager::AddEntry(const BattleLogRecord& record) {
    auto copy = battleLogEntryTemplate->Clone();
    copy->SetActive(true);
    Node* entry = battleLogContent->AddChild(std::move(copy));
    if (auto* turn = entry->FindAs<Text>("turnNumberText"))
        turn->text = std::to_string(record.turnId);
    if (auto* caster = entry->FindAs<Image>("casterImage"))
        caster->sprite = record.casterSprite;
    if (auto* spell = entry->FindAs<Image>("spellImage")) {
        spell->SetActive(record.spellSprite.has_value());
        spell->sprite = record.spellSprite.value_or("");
    }
    Node* targets = entry->Find("targetsContainer");
    if (targets == nullptr)
        return;
    // Targets come out in reverse: a record of A, B, C adds the lines C, B, A.
    const std::vector<BattleLogTarget> lastFirst(record.targets.rbegin(), record.targets.rend());
    for (const BattleLogTarget& target : lastFirst) {
        auto line = battleLogContentTemplate->Clone();
        line->SetActive(true);
        Node* shown = targets->AddChild(std::move(line));
        if (auto* image = shown->FindAs<Image>("targetImage"))
            image->sprite = target.targetSprite;
        if (auto* text = shown->FindAs<Text>("damageText")) {
            text->text = target.text;
            text->color = target.textColor;
        }
        if (auto* icon = shown->Find("criticalIcon"))
            icon->SetActive(target.isCritical);
        if (auto* outline = shown->FindAs<Image>("criticalIconOutline")) {
            outline->SetActive(target.isCritical);
            outline->color = target.textColor;
        }
    }
    // Nine or more targets get the tall entry; with eight or fewer the clone keeps the template's
    // size.
    if (record.targets.size() > kTargetsPerLine)
        entry->SetSize({kEntryWidth, kTallEntryHeight});
}

}  // namespace gh
