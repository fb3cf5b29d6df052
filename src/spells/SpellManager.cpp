#include "spells/SpellManager.h"

#include <algorithm>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/UnitCard.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "spells/Buff.h"
#include "spells/BuffComponent.h"
#include "spells/CombatText.h"
#include "spells/Spell.h"
#include "spells/SpellComponent.h"
#include "spells/SpellEffect.h"
#include "spells/SpellSound.h"

namespace gh {

namespace {

constexpr float kTextSpread = 50.0f;
constexpr float kSideOffset = -80.0f;

// A hidden marker is left out of layout passes, so place it inside its card first: a caster
// that is no target of its own spell still sends the effect from where it stands.
Vec2 CentreOf(Node* node) {
    if (node == nullptr)
        return Vec2{};
    if (node->Parent() != nullptr)
        node->Layout(node->Parent()->WorldRect());
    return node->WorldRect().Center();
}

bool Holds(const UnitCard& card, const Buff* buff) {
    const auto& list = card.GetUnitData()->buffs;
    return std::find(list.begin(), list.end(), buff) != list.end();
}

bool IsSpentBarrier(const Buff* buff) {
    return buff->GetSpellData() && buff->GetSpellData()->buffCategory == BuffCategory::Barrier &&
           buff->GetDamage() <= 0;
}

}  // namespace

ProjectilePtr SpellManager::CreateProjectile(UnitCard* casterCard, UnitCard* targetCard,
                                             SpellDataPtr spellData) {
    auto projectile = std::make_shared<Projectile>();
    projectile->spellManager = this;
    projectile->spellData = std::move(spellData);
    projectile->targetCard = targetCard;
    projectile->casterCard = casterCard;
    if (battleManager != nullptr)
        projectile->allUnits = battleManager->GetAllUnits();
    return projectile;
}

void SpellManager::Send(UnitCard* targetCard, UnitCard* casterCard, const SpellDataPtr& spellData,
                        Spell* spell) {
    Node* end = targetCard->GetSpellTarget();
    Node* start =
        spellData->animationType == AnimationType::Instant ? end : casterCard->GetSpellTarget();
    if (spellData->targetTeam == TargetTeam::Own && spellData->targetType == TargetType::Single &&
        start != end) {
        casterCard->DisableSpellTarget();
    }
    SetTarget(end);
    SetFirepoint(start);
    const int depth = 200 * targetCard->GetSinglePosition() + 200;
    end->SetDrawOrder(depth);
    start->SetDrawOrder(depth);

    auto projectile = CreateProjectile(casterCard, targetCard, spellData);
    if (spell != nullptr) {
        UpdateCooldowns(*casterCard);
        spell->AddCooldown();
    }
    SpawnVFX(spellData->spellAnimation, std::move(projectile));
}

void SpellManager::CastSpell(UnitCard* targetCard, UnitCard* casterCard, Spell* spell) {
    if (spell == nullptr || targetCard == nullptr || casterCard == nullptr)
        return;
    Send(targetCard, casterCard, spell->GetSpellData(), spell);
}

void SpellManager::CastSpellFromSpellData(UnitCard* targetCard, UnitCard* casterCard,
                                          SpellDataPtr spellData) {
    if (!spellData || targetCard == nullptr || casterCard == nullptr)
        return;
    Send(targetCard, casterCard, spellData, nullptr);
}

Node* SpellManager::EffectsLayer() const {
    return effectsLayer != nullptr ? effectsLayer : GetNode();
}

void SpellManager::SpawnVFX(const std::string& effectToSpawn, ProjectilePtr projectile) {
    const SpellData& spell = *projectile->spellData;
    const bool instant = spell.animationType == AnimationType::Instant;
    if (!instant && !spell.castSound.empty())
        PlaySound(spell.castSound);
    auto* effect = SpellEffect::Spawn(*EffectsLayer(), effectToSpawn, CentreOf(firePoint),
                                      CentreOf(target), instant, std::move(projectile),
                                      [this](Projectile& landed) { OnSpellCollision(landed); });
    effect->onGone = [this](SpellEffect* gone) {
        inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), gone), inFlight_.end());
    };
    inFlight_.push_back(effect);
}

size_t SpellManager::EffectsInFlight() const {
    return inFlight_.size();
}

void SpellManager::ForgetCard(UnitCard* card) {
    const std::vector<SpellEffect*> effects = inFlight_;
    for (SpellEffect* effect : effects) {
        const auto& p = effect->GetProjectile();
        if (p && (p->targetCard == card || p->casterCard == card))
            effect->Cancel();
    }
}

void SpellManager::OnSpellCollision(Projectile& projectile) {
    const SpellDataPtr spell = projectile.spellData;
    for (const auto& component : spell->spellComponents)
        component->OnSpellCollision(projectile);
    for (const auto& component : spell->buffComponents)
        component->OnSpellCollision(projectile);
    if (battleManager != nullptr)
        battleManager->SpellHitTarget();
    if (!spell->collisionSound.empty())
        PlaySound(spell->collisionSound);
}

void SpellManager::UpdateCooldowns(UnitCard& unitCard) {
    for (Spell* spell : unitCard.GetSpells())
        spell->LowerCooldown();
}

void SpellManager::PerformBuffs(UnitCard& unitCard, BuffPerformTime buffPerformTime) {
    if (unitCard.GetUnitData() == nullptr)
        return;
    const std::vector<Buff*> buffs = unitCard.GetUnitData()->buffs;
    std::vector<Buff*> spent;
    for (Buff* buff : buffs) {
        // A tick may take other buffs off; those are neither performed nor removed again.
        if (!Holds(unitCard, buff))
            continue;
        if (unitCard.IsAlive() && buff->GetSpellData() &&
            buff->GetSpellData()->buffPerformTime == buffPerformTime) {
            buff->PerformBuff();
        }
        if (buff->GetTurns() <= 0 || IsSpentBarrier(buff))
            spent.push_back(buff);
    }
    for (Buff* buff : spent) {
        if (Holds(unitCard, buff))
            buff->RemoveBuff();
    }
    if (!unitCard.IsAlive())
        unitCard.RemoveBuffs();
}

void SpellManager::RemovInvalidBuffs(const std::vector<UnitCard*>& allUnits) {
    std::vector<std::pair<UnitCard*, Buff*>> spent;
    for (UnitCard* card : allUnits) {
        if (card == nullptr || card->IsEmpty() || card->GetUnitData() == nullptr)
            continue;
        for (Buff* buff : card->GetUnitData()->buffs) {
            if (IsSpentBarrier(buff))
                spent.emplace_back(card, buff);
        }
    }
    for (auto [card, buff] : spent) {
        if (Holds(*card, buff))
            buff->RemoveBuff();
    }
}

void SpellManager::CreateCombatText(Projectile& projectile) {
    const std::string text = projectile.isMiss ? "Dodge" : std::to_string(projectile.damage);
    Vec2 offset{kSideOffset, 0.0f};
    RandomSource* cosmetic = GetScene() != nullptr ? GetServices().cosmetic : nullptr;
    if (!projectile.isMiss && cosmetic != nullptr) {
        offset = {cosmetic->RangeFloat(-kTextSpread, kTextSpread),
                  cosmetic->RangeFloat(-kTextSpread, kTextSpread)};
    } else if (!projectile.isMiss) {
        offset = {0.0f, 0.0f};
    }
    if (projectile.targetCard != nullptr) {
        auto* shown = CombatText::Create(*projectile.targetCard->GetNode(), offset);
        shown->SetCombatText(text);
        shown->SetTextColor(projectile.combatTextColor);
        if (projectile.isCritical)
            shown->ShowCriticalIcon();
    }
    AddBattleLog(projectile, LogTarget(projectile.targetCard, text, projectile.isCritical,
                                       projectile.combatTextColor));
    if (battleStatsManager != nullptr) {
        battleStatsManager->UpdateStats(projectile.targetCard, projectile.casterCard, text,
                                        projectile.combatTextColor);
    }
}

void SpellManager::CreateCombatText(UnitCard* targetCard, UnitCard* casterCard,
                                    const std::string& text, Color color, bool isCrit) {
    RandomSource* cosmetic = GetScene() != nullptr ? GetServices().cosmetic : nullptr;
    const float r = cosmetic != nullptr ? cosmetic->RangeFloat(-kTextSpread, kTextSpread) : 0.0f;
    if (targetCard != nullptr) {
        auto* shown = CombatText::Create(*targetCard->GetNode(), {kSideOffset, r});
        shown->SetCombatText(text);
        shown->SetTextColor(color);
        if (isCrit)
            shown->ShowCriticalIcon();
    }
    if (battleStatsManager != nullptr)
        battleStatsManager->UpdateStats(targetCard, casterCard, text, color);
    AddBattleLog(casterCard, LogTarget(targetCard, text, false, color), nullptr);
}

BattleLogTarget SpellManager::LogTarget(UnitCard* target, const std::string& text, bool isCritical,
                                        Color color) {
    BattleLogTarget entry;
    if (target != nullptr && target->GetUnitData() != nullptr) {
        entry.targetSprite = target->GetUnitData()->thumbnailSpriteName;
        entry.targetName = target->GetUnitData()->unitName;
    }
    entry.text = text;
    entry.isCritical = isCritical;
    entry.textColor = color;
    return entry;
}

BattleLogRecord SpellManager::NewRecord(UnitCard* unitCard, const SpellData* spellData) const {
    BattleLogRecord record;
    record.turnId = battleManager != nullptr ? battleManager->GetCurrentTurn() : 0;
    record.time = battleManager != nullptr ? battleManager->BattleTime() : 0.0;
    if (unitCard != nullptr && unitCard->GetUnitData() != nullptr) {
        record.casterSprite = unitCard->GetUnitData()->thumbnailSpriteName;
        record.casterName = unitCard->GetUnitData()->unitName;
    }
    if (spellData != nullptr) {
        record.spellSprite = spellData->spriteName;
        record.spellName = spellData->spellName;
    }
    return record;
}

void SpellManager::AddBattleLog(UnitCard* unitCard, const BattleLogTarget& entry,
                                const SpellData* spellData) {
    AddBattleLogWithTargets(unitCard, {entry}, spellData);
}

void SpellManager::AddBattleLogWithTargets(UnitCard* unitCard, std::vector<BattleLogTarget> targets,
                                           const SpellData* spellData) {
    if (battleLogManager == nullptr)
        return;
    BattleLogRecord record = NewRecord(unitCard, spellData);
    record.targets = std::move(targets);
    battleLogManager->battleLogRecords.push_back(std::move(record));
}

void SpellManager::AddBattleLog(const Projectile& projectile, const BattleLogTarget& entry) {
    AddBattleLog(projectile.casterCard, entry, projectile.spellData.get());
}

void SpellManager::AddSkipTurnBattleLog(UnitCard* unitCard) {
    AddBattleLog(unitCard, LogTarget(unitCard, "Skip", false, kWhite), nullptr);
}

void SpellManager::PlaySound(const std::string& clip) {
    // A skipped battle plays ten seconds a frame: its sounds would only pile up.
    if (battleManager != nullptr && battleManager->IsSkipping())
        return;
    if (GetScene() != nullptr)
        SpellSound::Play(*GetNode(), clip);
}

}  // namespace gh
