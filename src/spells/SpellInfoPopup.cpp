/*
 * Builds the popup that describes a spell or a passive skill and fills in its text. SetPopupData
 * writes the four lines, and GetSpellDataDescription swaps the placeholders of the authored text
 * for numbers worked out from the unit's data and equipped skills. Both damage placeholders go
 * through ForUnit, so the figures include the unit's own bonuses. Item skill descriptions use the
 * same replacing helper but need no popup.
 */
#include "spells/SpellInfoPopup.h"

#include "battle/BattleUnit.h"
#include "content/EnumNames.h"
#include "platform/Widgets.h"
#include "spells/DamageCalculator.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/SkillNames.h"
#include "spells/Spell.h"

namespace gh {

namespace {

Text* AddLine(Node& parent, const char* name, float x, float y, float w, float h, float size) {
    auto* text = parent.Add<Text>(name);
    text->SetFrame(x, y, w, h);
    text->fontSize = size;
    return text;
}

// The unit's share of its damage, raised by its own bonus buffs and its skills' hooks, with
// the unit standing in as its own target.
int32_t ForUnit(int32_t share, BattleUnit* unit, const SpellData& spell) {
    // The item hooks work on the amount the owner's buffs have already raised, so the order of the
    // two calls matters.
    const int32_t raised = DamageCalculator::DamageAfterOwnerBuffs(share, unit, spell);
    return DamageCalculator::UpdateDamageFromItems(raised, unit, unit, spell);
}

}  // namespace

std::string ReplaceAllOccurrences(std::string text, const std::string& what,
                                  const std::string& with) {
    // An empty pattern is found at every position, so the loop below might never end.
    if (what.empty())
        return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" in "aba" gives "aabaa" and stops.
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string GetItemSkillDescription(const ItemSkill& skill) {
    std::string text =
        ReplaceAllOccurrences(skill.description, "%val1%", std::to_string(skill.val1));
    return ReplaceAllOccurrences(std::move(text), "%spellChance%",
                                 std::to_string(skill.spellChance));
}

SpellInfoPopup* SpellInfoPopup::Build(Node& parent, float width) {
    auto* root = parent.Add<Image>("spellInfoPopup");
    root->SetSize({width, kHeight});
    root->color = Color::Hex("#25212df2");
    root->outline = Color::Hex("#3a3445");
    root->outlineWidth = 2;
    root->pointerTarget = false;
    // Stays hidden until a caller activates it; SetPopupData only changes the texts.
    root->SetActive(false);
    auto* popup = root->AddBehaviour<SpellInfoPopup>();
    popup->spellName = AddLine(*root, "spellName", 24, 16, width - 48, 48, 40);
    popup->spellName->font = FontFace::SansBold;
    popup->spellName->color = Color::Hex("#d9a441");
    popup->spellDamageType = AddLine(*root, "spellDamageType", 24, 68, 400, 32, 24);
    popup->spellDamageType->color = Color::Hex("#a39a8a");
    popup->spellCooldown = AddLine(*root, "spellCooldown", width - 324, 68, 300, 32, 24);
    popup->spellCooldown->align = TextAlign::Right;
    popup->spellCooldown->color = Color::Hex("#a39a8a");
    popup->spellDescription = AddLine(*root, "spellDescription", 24, 112, width - 48, 200, 30);
    popup->spellDescription->wrap = true;
    popup->spellDescription->valign = TextVAlign::Top;
    return popup;
}

void SpellInfoPopup::SetPopupData(const Spell& spell, int32_t damage, BattleUnit* unitCard) {
    // A spell without data leaves the previous texts in place.
    if (spell.GetSpellData())
        SetPopupData(*spell.GetSpellData(), damage, unitCard);
}

void SpellInfoPopup::SetPopupData(const SpellData& s, int32_t damage, BattleUnit* unitCard) {
    spellName->text = s.spellName;
    spellDamageType->text =
        s.damageType == DamageType::None ? std::string() : EnumName(s.damageType) + " damage";
    spellCooldown->text =
        s.cooldown <= 0 ? std::string("No cooldown") : "Cooldown: " + std::to_string(s.cooldown);
    spellDescription->text = GetSpellDataDescription(s.description, s, damage, unitCard);
}

void SpellInfoPopup::SetPopupData(const PassiveSkill& skill, int32_t damage, BattleUnit* unitCard) {
    spellDamageType->text = "Passive Skill";
    spellCooldown->text.clear();
    spellName->text = skill.passiveSkillName;
    // Without spell data there are no numbers to fill in, so the description is shown exactly as
    // authored.
    spellDescription->text =
        skill.spellData
            ? GetSpellDataDescription(skill.description, *skill.spellData, damage, unitCard)
            : skill.description;
}

std::string SpellInfoPopup::GetSpellDataDescription(const std::string& description,
                                                    const SpellData& s, int32_t /*damage*/,
                                                    BattleUnit* unit) {
    std::string text = description;
    UnitData* data = unit != nullptr ? unit->GetUnitData() : nullptr;
    // Needs both a unit and at least one spell component; otherwise "%sdmg%" stays in the text as
    // written.
    if (data != nullptr && !s.spellComponents.empty()) {
        const int32_t share = PercentOf(data->damage, s.spellDamagePercentage);
        text = ReplaceAllOccurrences(std::move(text), "%sdmg%",
                                     std::to_string(ForUnit(share, unit, s)));
    }
    // The buff figure is worked out like the spell figure but from the buff's own percentage, so
    // the two can differ within one description.
    if (data != nullptr && !s.buffComponents.empty()) {
        const int32_t share = PercentOf(data->damage, s.buffDamagePercentage);
        text = ReplaceAllOccurrences(std::move(text), "%bdmg%",
                                     std::to_string(ForUnit(share, unit, s)));
    }
    text = ReplaceAllOccurrences(std::move(text), "%fdmg%", std::to_string(s.flatDamage));
    int32_t turns = s.turns;
    // The skill lengthens only buffs of more than one turn: 3 turns are shown as 4, while 1 stays
    // 1. Without a unit the authored number is shown.
    if (unit != nullptr && turns > 1 && unit->IsItemSkillEquiped(skill::kIncreaseBuffDuration))
        turns += 1;
    text = ReplaceAllOccurrences(std::move(text), "%turns%", std::to_string(turns));
    return ReplaceAllOccurrences(std::move(text), "%bc%", std::to_string(s.chanceToApplyBuff));
}

}  // namespace gh
