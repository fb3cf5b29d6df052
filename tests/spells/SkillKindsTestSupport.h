#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleUnit.h"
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

// Sets a made skill up on the card as its set-up would, and adds it to the card's list.
template <class Skill>
Skill& Fit(std::unique_ptr<Skill> skill, std::vector<std::unique_ptr<Skill>>& list,
           BattleUnit& card, int32_t val1, SpellDataPtr spell, int32_t chance) {
    skill->val1 = val1;
    skill->spellData = std::move(spell);
    skill->spellChance = chance;
    skill->SetOwnerCard(&card);
    list.push_back(std::move(skill));
    return *list.back();
}

// A skill of the named kind on the card, as its set-up would make it.
inline ItemSkill& GiveItemSkill(BattleUnit& card, const std::string& kind, int32_t val1 = 0,
                                SpellDataPtr spell = nullptr, int32_t chance = 0) {
    auto skill = MakeItemSkillKind(kind);
    if (!skill)
        throw std::runtime_error("no item skill kind " + kind);
    return Fit(std::move(skill), card.itemSkills, card, val1, std::move(spell), chance);
}

inline PassiveSkill& GivePassive(BattleUnit& card, const std::string& kind, int32_t val1 = 0,
                                 SpellDataPtr spell = nullptr, int32_t chance = 0) {
    auto skill = MakePassiveSkillKind(kind);
    if (!skill)
        throw std::runtime_error("no passive skill kind " + kind);
    return Fit(std::move(skill), card.passiveSkills, card, val1, std::move(spell), chance);
}

// A buff put on by hand that counts as a debuff.
inline Buff* AddDebuff(BattleUnit& card, BuffCategory category) {
    Buff* buff = AddBuff(card, category, BuffPerformTime::EndTurn, 2);
    auto spell = std::make_shared<SpellData>(*buff->GetSpellData());
    spell->buffType = BuffType::Debuff;
    buff->spellData = spell;
    return buff;
}

}  // namespace gh::test
