#include "spells/Buff.h"

#include <algorithm>

#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/BuffComponent.h"

namespace gh {

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

Buff* Buff::CreateIcon(Node& container) {
    auto* icon = container.Add<Image>("buff");
    icon->SetSize({28, 28});
    auto* buff = icon->AddBehaviour<Buff>();
    buff->buffImage = icon;
    auto* turns = icon->Add<Text>("turnsText");
    turns->Stretch();
    turns->align = TextAlign::Right;
    turns->valign = TextVAlign::Bottom;
    turns->fontSize = 16;
    buff->turnsText = turns;
    return buff;
}

bool Buff::PerformBuff() {
    bool acted = false;
    if (buffComponent) {
        buffComponent->buff = this;
        acted = buffComponent->PerformBuff();
    } else {
        --turns;
    }
    UpdateBuffTurns();
    return acted;
}

void Buff::RemoveBuff() {
    if (buffComponent)
        buffComponent->OnBuffRemove();
    if (ownerCard != nullptr && ownerCard->GetUnitData() != nullptr) {
        auto& list = ownerCard->GetUnitData()->buffs;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        ownerCard->UpdateBuffs();
    }
    if (GetNode() != nullptr)
        GetNode()->Destroy();
}

void Buff::UpdateBuffTurns() {
    if (turnsText != nullptr)
        turnsText->text = std::to_string(turns);
}

std::string Buff::GetFormatedDescription() const {
    if (!spellData)
        return {};
    std::string text = ReplaceAll(spellData->buffDescription, "%dmg%", std::to_string(damage));
    return ReplaceAll(std::move(text), "%turns%", std::to_string(turns));
}

}  // namespace gh
