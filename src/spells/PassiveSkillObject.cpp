/*
 * Builds a passive skill's icon and turns a long press on it into a description in the unit panel.
 * Create copies the template, SetupPassiveSkill binds the skill and looks up the panel, and the
 * pointer events then start and stop the hold that Update polls.
 */
#include "spells/PassiveSkillObject.h"

#include "battle/UnitBattleInfo.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "spells/PassiveSkill.h"
#include "spells/SpellData.h"

namespace gh {

std::unique_ptr<Node> PassiveSkillObject::BuildTemplate() {
    auto icon = std::make_unique<Image>("passiveSkillObjectTemplate");
    icon->SetFrame(0, 0, kSize, kSize);
    // The fill is fully transparent, leaving just the outline and the picture inside it.
    icon->color = Color{0, 0, 0, 0};
    icon->outline = Color::Hex("#6b5b3e");
    icon->outlineWidth = 2;
    auto* picture = icon->Add<Image>("image");
    picture->Stretch(6, 6, 6, 6);
    picture->preserveAspect = true;
    // Presses must reach the outer node, which carries the behaviour.
    picture->pointerTarget = false;
    return icon;
}

PassiveSkillObject* PassiveSkillObject::Create(Node& container, const Node& iconTemplate) {
    auto copy = iconTemplate.Clone();
    copy->SetActive(true);
    auto* icon = copy->AddBehaviour<PassiveSkillObject>();
    icon->image = copy->FindAs<Image>("image");
    // Ownership moves to the container here; the raw icon pointer stays valid because the node
    // itself does not move.
    container.AddChild(std::move(copy));
    return icon;
}

void PassiveSkillObject::SetupPassiveSkill(PassiveSkill* skill, BattleUnit* card,
                                           bool isClickable) {
    passiveSkill = skill;
    unitCard = card;
    clickable = isClickable;
    if (skill == nullptr)
        return;
    skill->SetOwnerCard(card);
    if (image != nullptr)
        image->sprite = skill->spellData ? skill->spellData->spriteName : skill->passiveSkillSprite;
    // The panel is found only if the icon is already on a scene; set up earlier, unitBattleInfo is
    // not filled in here.
    if (clickable && GetScene() != nullptr) {
        if (Node* info = GetEngine().FindObject("UnitBattleInfo"))
            unitBattleInfo = info->Get<UnitBattleInfo>();
    }
}

void PassiveSkillObject::OnPointerDown(Vec2 /*position*/) {
    if (!clickable)
        return;
    hold.Down(*this);
}

void PassiveSkillObject::OnPointerUp(Vec2 /*position*/) {
    if (!clickable)
        return;
    hold.Up();
    if (unitBattleInfo != nullptr)
        unitBattleInfo->HideSpellInfo();
}

void PassiveSkillObject::Update() {
    // Due comes last because it marks the description as shown when it returns true; asked
    // earlier, it could use up the press with nothing to show.
    if (!clickable || passiveSkill == nullptr || !hold.Due(*this))
        return;
    if (unitBattleInfo != nullptr)
        unitBattleInfo->ShowSpellInfo(*passiveSkill, unitCard);
}

}  // namespace gh
