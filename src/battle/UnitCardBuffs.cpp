/*
 * Answers what state a unit's buffs put it in and shows those buffs as icons. The state checks go
 * through HasBuffOfCategory, which searches unitData_->buffs on the spot, so no flag has to be
 * kept in step. SyncBuffIcons compares the same list with buffIcons by id, has PlaceBuffIcons
 * rebuild the rows when they differ, and refreshes the icons either way.
 */
#include <algorithm>

#include "battle/BuffIcon.h"
#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffPopup.h"

namespace gh {

namespace {
constexpr size_t kIconsPerContainer = 4;
}

bool UnitCard::HasBuffOfCategory(BuffCategory category) const {
    // An empty place, or one without data, is in no state at all.
    if (isEmpty || !unitData_)
        return false;
    const auto& buffs = unitData_->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [&](const Buff* b) {
        // A buff without spell data has no category and is passed over.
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
    // Walks a copy, since RemoveBuff may take the buff out of the unit's own list and upset a loop
    // running over it.
    const std::vector<Buff*> copy = unitData_->buffs;
    for (Buff* buff : copy)
        buff->RemoveBuff();
}

void UnitCard::SyncBuffIcons() {
    static const std::vector<Buff*> kNone;
    const auto& buffs = unitData_ ? unitData_->buffs : kNone;
    // Equal length has to be established before std::equal, which is given no end for the buffs. A
    // change of order alone also counts as out of step.
    const bool inStep = buffIcons.size() == buffs.size() &&
                        std::equal(buffIcons.begin(), buffIcons.end(), buffs.begin(),
                                   [](const BuffIcon* icon, const Buff* buff) {
                                       return icon->BuffId() == buff->Id();
                                   });
    if (!inStep)
        PlaceBuffIcons(buffs);
    for (BuffIcon* icon : buffIcons)
        icon->Refresh();
}

void UnitCard::PlaceBuffIcons(const std::vector<Buff*>& buffs) {
    std::vector<BuffIcon*> kept;
    for (BuffIcon* icon : buffIcons) {
        const bool on = std::any_of(buffs.begin(), buffs.end(),
                                    [&](const Buff* b) { return b->Id() == icon->BuffId(); });
        if (on)
            kept.push_back(icon);
        else
            icon->GetNode()->Destroy();  // outside a scene the icon is gone at once
    }
    std::vector<BuffIcon*> placed;
    for (size_t i = 0; i < buffs.size(); ++i) {
        // Four to a row, three rows; the last row takes the rest.
        Node* row = i < kIconsPerContainer       ? buffsContainer1
                    : i < 2 * kIconsPerContainer ? buffsContainer2
                                                 : buffsContainer3;
        // Counts from the start of the row: the ninth buff, i = 8, opens the third row at 8 - 8 =
        // 0.
        const size_t inRow = i < kIconsPerContainer       ? i
                             : i < 2 * kIconsPerContainer ? i - kIconsPerContainer
                                                          : i - 2 * kIconsPerContainer;
        auto found = std::find_if(kept.begin(), kept.end(), [&](const BuffIcon* icon) {
            return icon->BuffId() == buffs[i]->Id();
        });
        // Reusing the icon by id keeps its node alive through a reorder; a new one is created
        // straight in its row.
        BuffIcon* icon = found != kept.end() ? *found : BuffIcon::Create(*row, *buffs[i], *this);
        Node* node = icon->GetNode();
        if (node->Parent() != row)
            node->SetParent(row);
        // In order from the row's start: icons waiting to be freed end up after the live ones.
        node->SetSiblingIndex(inRow);
        placed.push_back(icon);
    }
    buffIcons = std::move(placed);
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
