/*
 * Answers status questions from the unit's buff list and keeps the buff icons spread over three
 * rows in list order. The list in the unit data is the single source: UpdateBuffs places the icons
 * from it, and GetBuffsContainer picks a row from its length.
 */
#include <algorithm>

#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffPopup.h"

namespace gh {

namespace {
constexpr size_t kIconsPerContainer = 4;
}

bool UnitCard::HasBuffOfCategory(BuffCategory category) const {
    if (isEmpty || !unitData_)
        return false;
    const auto& buffs = unitData_->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [&](const Buff* b) {
        return b->GetSpellData() && b->GetSpellData()->buffCategory == category;
    });
}

bool UnitCard::IsStunned() const {
    return HasBuffOfCategory(BuffCategory::Stun);
}
bool UnitCard::IsFeared() const {
    return HasBuffOfCategory(BuffCategory::Fear);
}
bool UnitCard::IsRooted() const {
    return HasBuffOfCategory(BuffCategory::Root);
}
bool UnitCard::IsFrozen() const {
    return HasBuffOfCategory(BuffCategory::Freeze);
}
bool UnitCard::IsChilled() const {
    return HasBuffOfCategory(BuffCategory::Chill);
}

void UnitCard::RemoveBuffs() {
    if (!unitData_)
        return;
    // Walks a copy, so a buff that leaves the unit's list while being removed cannot upset the
    // loop.
    const std::vector<Buff*> copy = unitData_->buffs;
    for (Buff* buff : copy)
        buff->RemoveBuff();
}

void UnitCard::UpdateBuffs() {
    if (!unitData_)
        return;
    const auto& buffs = unitData_->buffs;
    // Rows one and two take four icons each and the third takes the rest. The buff at index 5 goes
    // to row two at index 5 - 4 = 1.
    for (size_t i = 0; i < buffs.size(); ++i) {
        Node* container = i < kIconsPerContainer       ? buffsContainer1
                          : i < 2 * kIconsPerContainer ? buffsContainer2
                                                       : buffsContainer3;
        Node* icon = buffs[i]->GetNode();
        if (icon->Parent() != container)
            icon->SetParent(container);
        icon->SetSiblingIndex(i < kIconsPerContainer       ? i
                              : i < 2 * kIconsPerContainer ? i - kIconsPerContainer
                                                           : i - 2 * kIconsPerContainer);
    }
}

// Gives the row for the next buff, so ask before adding it: with 3 buffs the fourth still fits row
// one, with 4 the next opens row two.
Node* UnitCard::GetBuffsContainer() const {
    const size_t n = unitData_ ? unitData_->buffs.size() : 0;
    if (n <= 3)
        return buffsContainer1;
    if (n <= 7)
        return buffsContainer2;
    return buffsContainer3;
}

void UnitCard::ShowBuffPopup(const std::string& description) {
    if (auto* popup = buffPopup->Get<BuffPopup>())
        popup->SetBuffDescription(description);
    buffPopup->SetActive(true);
}

void UnitCard::HideBuffPopup() {
    buffPopup->SetActive(false);
}

}  // namespace gh
