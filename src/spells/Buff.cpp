#include "spells/Buff.h"

#include <algorithm>

#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/BuffComponent.h"
#include "spells/DamageCalculator.h"
#include "spells/DamageMath.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"

namespace gh {
namespace {

constexpr float kIconSize = 44.0f;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

Buff* Buff::CreateIcon(Node& container) {
    auto* icon = container.Add<Image>("buff");
    icon->SetSize({kIconSize, kIconSize});
    auto* turns = icon->Add<Text>("turnsText");
    turns->Stretch();
    turns->fontSize = 20.0f;
    turns->align = TextAlign::Right;
    turns->valign = TextVAlign::Bottom;
    auto* buff = icon->AddBehaviour<Buff>();
    buff->buffImage = icon;
    buff->turnsText = turns;
    return buff;
}

void Buff::SetupBuff(Projectile& projectile) {
    const SpellData& spell = *projectile.spellData;
    if (buffImage != nullptr)
        buffImage->sprite = spell.spriteName;
    turns = spell.turns;
    if (projectile.casterCard != nullptr &&
        projectile.casterCard->IsItemSkillEquiped(skill::kIncreaseBuffDuration) && turns > 1) {
        turns += 1;
    }
    ownerCard = projectile.targetCard;
    casterCard = projectile.casterCard;
    buffComponent = projectile.buffComponent;
    if (buffComponent)
        buffComponent->SetBuff(this);
    spellData = projectile.spellData;
    spellManager = projectile.spellManager;
    if (spell.buffPerformTime == BuffPerformTime::EndTurn && ownerCard == casterCard &&
        projectile.optionalId != skill::kStartWaveAction) {
        turns += 1;
    }
    SetDamageFromProjectile(projectile);
    UpdateBuffTurns();
}

void Buff::SetDamageFromProjectile(Projectile& projectile) {
    const SpellData& spell = *projectile.spellData;
    UnitCard* caster = projectile.casterCard;
    UnitCard* target = projectile.targetCard;
    const int32_t start = spell.stackBuffDamage ? damage : 0;
    if (spell.flatDamage != 0) {
        damage = SaturatingAdd(start, spell.flatDamage);
    } else if (spell.damageCalculation == DamageCalculation::FromProjectile ||
               spell.damageSource == DamageSource::CasterDamage) {
        const int32_t casterDamage = caster->GetUnitData()->damage;
        int32_t p = BuffComponent::GetBuffDamagePercentage(caster, spell, casterDamage);
        p = DamageCalculator::DamageAfterOwnerBuffs(p, caster, spell);
        damage =
            DamageCalculator::UpdateDamageFromItems(SaturatingAdd(start, p), caster, target, spell);
    } else {
        const int32_t maxLife = target->GetUnitData()->maxLife;
        damage =
            SaturatingAdd(start, BuffComponent::GetBuffDamagePercentage(caster, spell, maxLife));
    }
}

bool Buff::PerformBuff() {
    bool acted = false;
    if (buffComponent) {
        buffComponent->SetBuff(this);
        acted = buffComponent->PerformBuff();
    } else {
        --turns;
    }
    UpdateBuffTurns();
    return acted;
}

void Buff::RemoveBuff() {
    if (removed_)
        return;
    removed_ = true;
    if (buffComponent)
        buffComponent->OnBuffRemove();
    if (ownerCard != nullptr && !ownerCard->IsEmpty()) {
        auto& list = ownerCard->GetUnitData()->buffs;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        ownerCard->UpdateBuffs();
    }
    // Outside a scene the icon, and this behaviour with it, is freed at once: nothing after.
    if (Node* icon = GetNode())
        icon->Destroy();
}

void Buff::UpdateBuffTurns() {
    if (turnsText != nullptr)
        turnsText->text = std::to_string(turns);
}

std::string Buff::GetFormatedDescription() const {
    std::string text = spellData ? spellData->buffDescription : std::string();
    ReplaceAll(text, "%dmg%", std::to_string(damage));
    ReplaceAll(text, "%turns%", std::to_string(turns));
    return text;
}

void Buff::OnPointerDown(Vec2) {
    if (ownerCard != nullptr)
        ownerCard->ShowBuffPopup(GetFormatedDescription());
}

void Buff::OnPointerUp(Vec2) {
    if (ownerCard != nullptr)
        ownerCard->HideBuffPopup();
}

}  // namespace gh
