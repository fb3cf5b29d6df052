#pragma once

#include <memory>
#include <string>

#include "battle/UnitCard.h"
#include "spells/SkillKinds.h"
#include "spells/SpellData.h"
#include "spells/SpellTestSupport.h"

namespace gh::test {

// A spell whose one component is of the given kind.
template <class Component>
std::shared_ptr<SpellData> SpellOf(SpellType type, DamageType damageType = DamageType::None) {
    auto s = HitSpell(damageType, type);
    s->spellName = EnumName(type);
    s->spellComponents.push_back(std::make_shared<Component>());
    return s;
}

template <class Skill>
void Fill(Skill& skill, UnitCard& card, int32_t val1, SpellDataPtr spell, int32_t chance) {
    skill.val1 = val1;
    skill.spellData = std::move(spell);
    skill.spellChance = chance;
    skill.SetOwnerCard(&card);
}

// A skill of the named kind on the card, as its set-up would make it.
inline ItemSkill& GiveItemSkill(UnitCard& card, const std::string& kind, int32_t val1 = 0,
                                SpellDataPtr spell = nullptr, int32_t chance = 0) {
    auto skill = MakeItemSkillKind(kind);
    if (!skill)
        throw std::runtime_error("no item skill kind " + kind);
    Fill(*skill, card, val1, std::move(spell), chance);
    card.itemSkills.push_back(std::move(skill));
    return *card.itemSkills.back();
}

inline PassiveSkill& GivePassive(UnitCard& card, const std::string& kind, int32_t val1 = 0,
                                 SpellDataPtr spell = nullptr, int32_t chance = 0) {
    auto skill = MakePassiveSkillKind(kind);
    if (!skill)
        throw std::runtime_error("no passive skill kind " + kind);
    Fill(*skill, card, val1, std::move(spell), chance);
    card.passiveSkills.push_back(std::move(skill));
    return *card.passiveSkills.back();
}

// A buff put on by hand that counts as a debuff.
inline Buff* AddDebuff(UnitCard& card, BuffCategory category) {
    Buff* buff = AddBuff(card, category, BuffPerformTime::EndTurn, 2);
    auto spell = std::make_shared<SpellData>(*buff->GetSpellData());
    spell->buffType = BuffType::Debuff;
    buff->spellData = spell;
    return buff;
}

}  // namespace gh::test
