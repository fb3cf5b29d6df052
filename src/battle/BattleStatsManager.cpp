/*
 * Keeps a running account for each unit registered through InitStats and copies it into a popup
 * table on request. Battle events come in through OnBattleEvent, which passes amounts to Count and
 * deaths to UpdateKillDeathStats. Both find their entries by card pointer and ignore units without
 * one, so InitStats has to run before the events that should count. The table is a snapshot: it is
 * rebuilt at each opening and does not follow the battle while it is open.
 */
#include "battle/BattleStatsManager.h"

#include "battle/BattleLog.h"
#include "battle/BattleUnit.h"
#include "platform/Numbers.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

// Accepts a null label, so the pointers bound to a row can be passed on unchecked.
void SetCount(Text* text, int32_t value) {
    if (text != nullptr)
        text->text = std::to_string(value);
}

}  // namespace

BattleStatsItem BattleStatsItem::Bind(Node& row) {
    BattleStatsItem item;
    item.unitImage = row.FindAs<Image>("unitImage");
    item.killText = row.FindAs<Text>("killText");
    item.assistText = row.FindAs<Text>("assistText");
    item.deathText = row.FindAs<Text>("deathText");
    item.damageDealtText = row.FindAs<Text>("damageDealtText");
    item.damageRecievedText = row.FindAs<Text>("damageRecievedText");
    item.healingDoneText = row.FindAs<Text>("healingDoneText");
    item.healingRecievedText = row.FindAs<Text>("healingRecievedText");
    return item;
}

void BattleStatsManager::OnBattleEvent(const BattleEvent& event) {
    switch (event.kind) {
        case BattleEvent::Kind::Hit:
        case BattleEvent::Kind::Heal:
        case BattleEvent::Kind::Tick:
            // The event's unit is the receiving side and its other unit the acting one. What is
            // counted as damage or healing depends on the shown kind, not on whether the event was
            // a hit, a heal or a tick.
            Count(event.unit, event.other, ShownAmount{event.shown, event.amount});
            break;
        case BattleEvent::Kind::Death:
            UpdateKillDeathStats(event.unit, event.other);
            break;
        default:
            break;
    }
}

// Adds entries in the order of the list, which is also the row order of the popup. Empty slots get
// no entry.
void BattleStatsManager::InitStats(const std::vector<BattleUnit*>& units) {
    for (BattleUnit* card : units) {
        if (card == nullptr || card->IsEmpty() || card->GetUnitData() == nullptr)
            continue;
        BattleStat stat;
        stat.unitCard = card;
        stat.unitSprite = card->GetUnitData()->thumbnailSpriteName;
        battleStats.push_back(stat);
    }
}

// The result points into the battleStats vector, so it must not be kept across a call that adds
// entries.
BattleStat* BattleStatsManager::GetBattleStat(const BattleUnit* unitCard) {
    if (unitCard == nullptr)
        return nullptr;
    for (BattleStat& stat : battleStats) {
        if (stat.unitCard == unitCard)
            return &stat;
    }
    return nullptr;
}

void BattleStatsManager::Count(BattleUnit* targetCard, BattleUnit* casterCard,
                               const ShownAmount& shown) {
    // Either side may lack an entry and is then skipped. If an unregistered unit hits a registered
    // one for 12, only the latter's damageRecieved grows by 12. A registered unit healing itself
    // for 10 gains 10 in both healing columns.
    BattleStat* caster = GetBattleStat(casterCard);
    BattleStat* target = GetBattleStat(targetCard);
    if (shown.kind == ShownAmount::Kind::Damage) {
        if (caster != nullptr)
            caster->damageDealt = SaturatingAdd(caster->damageDealt, shown.amount);
        if (target != nullptr)
            target->damageRecieved = SaturatingAdd(target->damageRecieved, shown.amount);
    } else if (shown.kind == ShownAmount::Kind::Healing) {
        if (caster != nullptr)
            caster->healingDealt = SaturatingAdd(caster->healingDealt, shown.amount);
        if (target != nullptr)
            target->healingRecieved = SaturatingAdd(target->healingRecieved, shown.amount);
    }
}

// The two halves are independent: a death with no killer, or with an unregistered one, still
// counts as a death.
void BattleStatsManager::UpdateKillDeathStats(BattleUnit* deathUnit, BattleUnit* killUnit) {
    if (BattleStat* dead = GetBattleStat(deathUnit))
        dead->death = SaturatingAdd(dead->death, 1);
    if (BattleStat* killer = GetBattleStat(killUnit))
        killer->kill = SaturatingAdd(killer->kill, 1);
}

void BattleStatsManager::DisplayBattleStatsPopup() {
    if (battleStatsContent == nullptr || battleStatsItemTemplate == nullptr)
        return;
    // Each removal moves the remaining rows down, so index 0 is right until none are left. The row
    // template must not be a child of this node, or it would be removed before it is cloned below.
    while (battleStatsContent->ChildCount() > 0)
        battleStatsContent->Child(0)->Detach();
    for (const BattleStat& stat : battleStats) {
        auto copy = battleStatsItemTemplate->Clone();
        // Switched on explicitly, so the template itself can stay inactive.
        copy->SetActive(true);
        Node* row = battleStatsContent->AddChild(std::move(copy));
        const BattleStatsItem item = BattleStatsItem::Bind(*row);
        if (item.unitImage != nullptr)
            item.unitImage->sprite = stat.unitSprite;
        SetCount(item.killText, stat.kill);
        SetCount(item.assistText, stat.assist);
        SetCount(item.deathText, stat.death);
        SetCount(item.damageDealtText, stat.damageDealt);
        SetCount(item.damageRecievedText, stat.damageRecieved);
        SetCount(item.healingDoneText, stat.healingDealt);
        SetCount(item.healingRecievedText, stat.healingRecieved);
    }
    if (battleStatsPopup != nullptr)
        battleStatsPopup->SetActive(true);
}

void BattleStatsManager::CloseBattleStatsPopup() {
    if (battleStatsPopup != nullptr)
        battleStatsPopup->SetActive(false);
}

}  // namespace gh
