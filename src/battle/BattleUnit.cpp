/*
 * Fills one battle slot from a unit template and carries its life changes through to death.
 * SetupCard builds the unit's data, spells and skills; UpdateHealth then applies damage and
 * healing, and when life falls to 0 it hands over to RunDeathSteps, which reports the death before
 * the skills' death hooks fire. The spell manager has to be set before SetupCard, since the skills
 * are built from its library. An empty slot has no unit data, which UpdateHealth and DisplayName
 * check for.
 */
#include "battle/BattleUnit.h"

#include <algorithm>

#include "battle/BattleLog.h"
#include "battle/BattleModel.h"
#include "platform/Numbers.h"
#include "spells/Buff.h"
#include "spells/PassiveSkill.h"
#include "spells/SkillLoader.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

// A broken skill record costs the unit that skill, not the battle.
template <class Make>
auto NewSkill(Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const ContentError&) {
        return nullptr;
    }
}

}  // namespace

// Defined here because the header only forward-declares the spell and skill types that its
// unique_ptr members destroy.
BattleUnit::BattleUnit() = default;
BattleUnit::~BattleUnit() = default;

void BattleUnit::SetupCard(const UnitDataTemplate* unitTemplate, int32_t level, int32_t position,
                           float unitRotation, bool boss, const std::vector<ItemPtr>& unitItems,
                           const std::string& heroCustomName) {
    // The given position goes in first, so GetSinglePosition returns it: a double-size unit set up
    // at 3 holds {3, 2}.
    positions.push_back(position);
    if (unitTemplate != nullptr && unitTemplate->isDoubleSize) {
        positions.push_back(position - 1);
        isDoubleSize = true;
    }
    startingPositions = positions;
    if (unitRotation == kEnemyRotation)
        unitSide = UnitSide::Right;
    isBoss = boss;

    if (unitTemplate == nullptr) {
        isEmpty = true;
        items.clear();
        return;
    }

    unitData_ = std::make_unique<UnitData>(*unitTemplate, level, unitItems, heroCustomName);
    for (const auto& spellData : unitData_->spells) {
        if (!spellData)
            continue;
        auto& spell = ownedSpells.emplace_back(std::make_unique<Spell>(spellData, this));
        spells.push_back(spell.get());
    }

    // Each unit works on its own skill objects, so what a skill remembers is this unit's.
    SkillLibrary* skills = spellManager != nullptr ? spellManager->skillLibrary : nullptr;
    if (skills != nullptr) {
        for (const auto& name : unitData_->passiveSkills) {
            if (auto skill = NewSkill([&] { return skills->NewPassiveSkill(name); })) {
                skill->SetOwnerCard(this);
                passiveSkills.push_back(std::move(skill));
            }
        }
    }

    UpdateHealth(this, 0, DamageType::None);

    items = unitItems;
    if (skills != nullptr) {
        for (const auto& item : items) {
            if (!item)
                continue;
            for (const auto& name : item->itemSkills) {
                if (auto skill = NewSkill([&] { return skills->NewItemSkill(name); }))
                    itemSkills.push_back(std::move(skill));
            }
        }
    }
    for (auto& skill : itemSkills)
        skill->SetOwnerCard(this);
}

void BattleUnit::UpdateHealth(BattleUnit* casterCard, int32_t amount, DamageType /*damageType*/) {
    if (!unitData_)
        return;
    UnitData& d = *unitData_;
    // Damage to a unit at 0 changes nothing, while healing may still raise it.
    if (amount < 0 && d.currentLife == 0)
        return;
    const int32_t before = d.currentLife;
    // At 30 of 100 life, +90 gives 100 and -50 gives 0; the saturating sum keeps a huge amount
    // from wrapping round before the clamp.
    d.currentLife = std::max(0, std::min(SaturatingAdd(d.currentLife, amount), d.maxLife));
    // A unit that was already at 0 does not go through its death steps again.
    if (d.currentLife > 0 || before == 0)
        return;
    RunDeathSteps(casterCard);
}

// Life is already 0 here, so damage that a death hook deals back to this unit stops early in
// UpdateHealth instead of starting these steps again.
void BattleUnit::RunDeathSteps(BattleUnit* casterCard) {
    if (spellManager != nullptr) {
        spellManager->Emit([&] { return BattleEvent::Death(*this, casterCard); });
        spellManager->AddBattleLog(this, SpellManager::LogTarget(this, "Died", false, kDamageRed),
                                   nullptr);
    }
    TriggerOnDeathActions();
    BattleModel* battle = spellManager != nullptr ? spellManager->battle : nullptr;
    if (unitSide == UnitSide::Right && battle != nullptr && battle->hooks.updateKillQuest)
        battle->hooks.updateKillQuest(unitData_->unitRace);
}

const std::string& BattleUnit::DisplayName() const {
    static const std::string kNone;
    return unitData_ ? unitData_->unitName : kNone;
}

void BattleUnit::Leave() {
    ForgetAsCaster();
    if (spellManager != nullptr)
        spellManager->ForgetCard(this);
}

}  // namespace gh
