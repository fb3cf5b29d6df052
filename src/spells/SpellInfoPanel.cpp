/*
 * Builds and fills a row with an icon on the left and a description on the right. Create makes
 * both a spell button and a passive skill icon in the same spot, and each setup method shows one
 * and hides the other, so a row can be refilled with either kind. The texts come from the battle's
 * SpellInfoPopup, resized to fit the row.
 */
#include "spells/SpellInfoPanel.h"

#include <algorithm>

#include "platform/Widgets.h"
#include "spells/PassiveSkillObject.h"
#include "spells/SpellButton.h"
#include "spells/SpellInfoPopup.h"

namespace gh {

namespace {

constexpr float kIconColumn = 160.0f;
// Has to match the y at which SpellInfoPopup::Build places the description, since only the size is
// changed here.
constexpr float kDescriptionTop = 112.0f;

}  // namespace

void SpellInfoPanel::SetupSpell(const SpellDataPtr& spellData, int32_t damage,
                                BattleUnit* unitCard) {
    // Without a spell the row keeps whatever it showed before.
    if (!spellData)
        return;
    spellButton->SetupSpellForUnitInfo(spellData);
    spellButton->GetNode()->SetActive(true);
    passiveSkillObject->GetNode()->SetActive(false);
    spellInfoPopup->SetPopupData(*spellData, damage, unitCard);
}

void SpellInfoPanel::SetupPassiveSkill(PassiveSkill& skill, int32_t damage, BattleUnit* unitCard) {
    spellButton->GetNode()->SetActive(false);
    // A display icon: holding it does not ask the battle for its description.
    passiveSkillObject->SetupPassiveSkill(&skill, unitCard, false);
    passiveSkillObject->GetNode()->SetActive(true);
    spellInfoPopup->SetPopupData(skill, damage, unitCard);
}

SpellInfoPanel& SpellInfoPanel::Create(Node& container, float width) {
    // The popup never gets narrower than its battle width: a width of 800 leaves 640 beside the
    // icon, so 720 is used and the row becomes 880 wide.
    const float popupWidth = std::max(width - kIconColumn, SpellInfoPopup::kWidth);
    auto* row = container.Add<Node>("SpellInfoPanel");
    row->SetSize({kIconColumn + popupWidth, kHeight});
    auto* self = row->AddBehaviour<SpellInfoPanel>();
    auto* iconColumn = row->Add<Node>("icon");
    iconColumn->SetFrame(0, 0, kIconColumn, kHeight);
    self->spellButton = SpellButton::Create(*iconColumn, *SpellButton::BuildTemplate());
    self->spellButton->GetNode()->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    self->spellButton->GetNode()->SetPosition({0, 16});
    self->passiveSkillObject =
        PassiveSkillObject::Create(*iconColumn, *PassiveSkillObject::BuildTemplate());
    Node* icon = self->passiveSkillObject->GetNode();
    icon->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    icon->SetPosition({0, 16});
    icon->SetSize({PassiveSkillObject::kSize * 1.5f, PassiveSkillObject::kSize * 1.5f});

    // The battle's popup, as wide as the row and shorter: three lines of the row's width hold
    // the longest description.
    SpellInfoPopup& info = *SpellInfoPopup::Build(*row, popupWidth);
    self->spellInfoPopup = &info;
    info.GetNode()->SetFrame(kIconColumn, 0, popupWidth, kHeight);
    // The height left is 232 - 112 - 8 = 112, in place of the 200 that Build gives the text.
    info.spellDescription->SetSize({popupWidth - 48, kHeight - kDescriptionTop - 8});
    // Build returns the popup hidden; in a row it is shown from the start.
    info.GetNode()->SetActive(true);
    return *self;
}

}  // namespace gh
