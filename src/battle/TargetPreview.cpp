/*
 * Works out what a chosen spell would do to a target and shows it in a box by the target's card.
 * On each Update, Candidate picks the target from the press, the hover or the Tab choice, in that
 * order. If the target or the spell has changed, Show asks HitPreview::Compute for the numbers,
 * fills the lines and places the box; with no candidate, the box is hidden. Candidates must carry
 * the mark that the battle manager put on their card, so the preview follows the same targets as a
 * click.
 */
#include "battle/TargetPreview.h"

#include <algorithm>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/UnitCard.h"
#include "battle/ui/BattleStyle.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/Widgets.h"
#include "spells/DamageCalculator.h"
#include "spells/Projectile.h"
#include "spells/Spell.h"
#include "spells/SpellComponent.h"
#include "spells/SpellManager.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {

namespace {

// Kept apart from HitPreview::Kind because healing and resurrection compute their amounts
// differently, though both are shown as Healing.
enum class Effect { None, Damage, Healing, Resurrect };

// The first component that decides an amount names the kind of the whole spell.
Effect EffectOf(const SpellData& spell) {
    // Components of other types are passed over. A spell that both damages and heals counts as
    // Damage, and one that lists a heal before a damage component counts as Healing.
    for (const auto& c : spell.spellComponents) {
        const SpellComponent* k = c.get();
        if (dynamic_cast<const DamageSpell*>(k) || dynamic_cast<const DamageAndHealSpell*>(k) ||
            dynamic_cast<const SplashDamageSpell*>(k))
            return Effect::Damage;
        if (dynamic_cast<const HealSpell*>(k))
            return Effect::Healing;
        if (dynamic_cast<const ResurectSpell*>(k))
            return Effect::Resurrect;
    }
    return Effect::None;
}

// Fills in a projectile that is never launched and puts it through DamageCalculator::Hit. The
// critical flag is set by the caller instead of rolled, so both amounts can be shown side by side.
int32_t Damage(const Spell& spell, BattleUnit& caster, BattleUnit& target, SpellManager* spells,
               bool critical) {
    Projectile p;
    p.spellManager = spells;
    p.spellData = spell.GetSpellData();
    p.casterCard = &caster;
    p.targetCard = &target;
    if (spells != nullptr && spells->battle != nullptr)
        p.allUnits = spells->battle->GetAllUnits();
    p.isCritical = critical;
    p.damage = SpellComponent::GetSpellDamagePercentage(caster, *p.spellData);
    return DamageCalculator::Hit(p).amount;
}

Text* AddLine(Node& parent, const char* name, float y, float size, Color color) {
    // The line is 328 wide and starts at 16, which leaves an equal margin of 16 on the right of
    // the 360-wide box from Build.
    auto* text = parent.Add<Text>(name);
    text->SetFrame(16, y, 328, size + 8);
    text->fontSize = size;
    text->color = color;
    text->align = TextAlign::Center;
    return text;
}

}  // namespace

// If the caster, the spell data or a filled target is lacking, the defaults come back: Kind::None,
// no amounts, 100 percent to hit and 0 to crit.
HitPreview HitPreview::Compute(const Spell& spell, BattleUnit& target, SpellManager* spells) {
    HitPreview out;
    BattleUnit* caster = spell.GetUnitCard();
    const SpellDataPtr& data = spell.GetSpellData();
    if (caster == nullptr || caster->GetUnitData() == nullptr || !data || target.IsEmpty() ||
        target.GetUnitData() == nullptr)
        return out;
    out.projectiles = std::max(1, data->projectilesCount);
    // Clamped so that the number can be shown as a percentage: a threshold of 120 reads as 100.
    out.critChance = std::clamp(SpellComponent::CritThreshold(*data, *caster, &target), 0, 100);
    const Effect effect = EffectOf(*data);
    // Healing and resurrection cannot miss, so the hit rule is not asked for them.
    out.hitChance = effect == Effect::Healing || effect == Effect::Resurrect
                        ? 100
                        : SpellComponent::HitChance(*data, caster, target);
    switch (effect) {
        case Effect::Damage:
            out.kind = Kind::Damage;
            out.amount = Damage(spell, *caster, target, spells, false);
            out.criticalAmount = Damage(spell, *caster, target, spells, true);
            // Judged by one projectile without a critical hit. Damage equal to the remaining life
            // counts: 30 against 30 is lethal, 29 is not, and two projectiles of 20 against 30 are
            // not flagged.
            out.lethal = target.IsAlive() && out.amount >= target.GetUnitData()->currentLife;
            break;
        case Effect::Healing: {
            out.kind = Kind::Healing;
            const int32_t base = SpellComponent::GetSpellDamagePercentage(*caster, *data);
            out.amount = DamageCalculator::UpdateHealingFromItems(base, caster, &target);
            // Doubled after the items have been applied, so their effect is doubled as well.
            out.criticalAmount = SaturatingMul(out.amount, 2);
            break;
        }
        case Effect::Resurrect:
            out.kind = Kind::Healing;
            // For a resurrection, flatDamage is a percentage of the target's maximum life: 155
            // life at 30 gives 4650 / 100 = 46, with the fraction dropped. Multiplying first keeps
            // small percentages from becoming zero.
            out.amount = SaturatingMul(target.GetUnitData()->maxLife, data->flatDamage) / 100;
            out.criticalAmount = SaturatingMul(out.amount, 2);
            break;
        case Effect::None:
            break;
    }
    return out;
}

TargetPreview* TargetPreview::Build(Node& parent, BattleManager& battle) {
    // The behaviour stays on an always-active layer so that it can show and hide the box.
    auto* layer = parent.Add<Node>("TargetPreview");
    layer->Stretch();
    layer->SetDrawOrder(900);
    auto* root = layer->Add<Image>("targetPreview");
    root->SetSize({360, 208});
    root->color = battleui::kPanelSeeThrough;
    root->outline = Color::Hex("#5dade2");
    root->outlineWidth = 2;
    // The box must not catch the pointer. If it did, a box lying under the pointer could hide the
    // card from HitTest, and the hovered target would be lost.
    root->pointerTarget = false;
    root->SetActive(false);
    auto* preview = layer->AddBehaviour<TargetPreview>();
    preview->battleManager = &battle;
    preview->panel = root;
    // A stepped notch above the box, narrowing towards the card.
    const float step = kPointerHeight / 3;
    for (int i = 0; i < 3; ++i) {
        auto* part = root->Add<Image>("previewPointer" + std::to_string(i + 1));
        // With a step of 3, the three parts are 22, 14 and 6 wide, with tops at -3, -6 and -9
        // above the box.
        const float w = 22.0f - 8.0f * static_cast<float>(i);
        part->SetFrame(0, -step * static_cast<float>(i + 1), w, step);
        part->color = root->outline;
        part->pointerTarget = false;
        preview->pointer[i] = part;
    }
    preview->previewTitle =
        AddLine(*root, "previewTitle", 8, battleui::kSmall, battleui::kSecondary);
    preview->previewAmount = AddLine(*root, "previewAmount", 40, battleui::kBody, battleui::kText);
    preview->previewAmount->font = FontFace::SansBold;
    preview->previewCritAmount =
        AddLine(*root, "previewCritAmount", 78, battleui::kSmall, battleui::kAccent);
    preview->previewHitChance =
        AddLine(*root, "previewHitChance", 110, battleui::kSmall, battleui::kText);
    preview->previewCritChance =
        AddLine(*root, "previewCritChance", 140, battleui::kSmall, battleui::kText);
    preview->previewLethal =
        AddLine(*root, "previewLethal", 170, battleui::kSmall, Color::Rgb(255, 37, 37));
    preview->previewLethal->font = FontFace::SansBold;
    // The text never changes; Show switches the line on and off.
    preview->previewLethal->text = "Lethal";
    return preview;
}

Rect TargetPreview::BoxFor(const Rect& card, float barBottom, Vec2 canvas, Vec2 size) {
    // Under the health bar, where the card's own buff rows and the top of the info panel
    // may hide, so the unit being judged stays in sight.
    float x = card.x + (card.w - size.x) / 2;
    // Centred on the card, then kept inside the margins. On a canvas 1920 wide, a 360-wide box for
    // a card at x 10, width 200, would start at -70 and is moved to 16; the right limit is 1544.
    // The inner max keeps the upper limit from falling below the lower one on a narrow canvas,
    // which std::clamp requires.
    x = std::clamp(x, kMargin, std::max(kMargin, canvas.x - size.x - kMargin));
    // The bottom margin wins over the place under the bar. On a canvas 1080 high, a 208-high box
    // under a bar ending at 500 starts at 510, but never lower than 856.
    float y = std::min(barBottom + kPointerHeight + 1, canvas.y - size.y - kMargin);
    return {x, y, size.x, size.y};
}

// The node hit may be a child of the card, such as a picture or a bar, so the search climbs
// through the parents until it meets a UnitCard.
BattleUnit* TargetPreview::CardAt(Node* node) const {
    for (; node != nullptr; node = node->Parent()) {
        if (UnitCard* card = node->Get<UnitCard>())
            return card->GetUnit();
    }
    return nullptr;
}

// Gives no target while no spell is chosen, while a cast is running, or when the battle is not
// awaiting a command.
BattleUnit* TargetPreview::Candidate() const {
    const BattleManager& b = *battleManager;
    const Spell* spell = b.selectedSpell;
    if (spell == nullptr || b.Model().castingSpell || !b.AwaitingCommand())
        return nullptr;
    auto marked = [&b](BattleUnit* c) { return c != nullptr && b.Marked(c); };
    const InputDispatcher& input = GetEngine().Input();
    if (BattleUnit* held = CardAt(input.Pressed()); marked(held))
        return held;
    // The pointer's position is used only once a pointer has been seen; until then, the Tab choice
    // decides.
    if (input.PointerSeen()) {
        if (BattleUnit* hovered = CardAt(input.HitTest(input.PointerPosition())); marked(hovered))
            return hovered;
    }
    // A Tab choice holds for the spell it was made with. Its mark is checked again each time, so a
    // unit that is no longer a valid target drops out.
    if (cycledFor_ == spell && marked(cycled_))
        return cycled_;
    return nullptr;
}

void TargetPreview::CycleTarget() {
    const Spell* spell = battleManager->selectedSpell;
    if (spell == nullptr)
        return;
    std::vector<BattleUnit*> marked;
    for (BattleUnit* card : battleManager->GetAllUnits()) {
        if (battleManager->Marked(card) && !card->IsEmpty())
            marked.push_back(card);
    }
    if (marked.empty())
        return;
    // With A, B and C marked, B leads to C and C wraps round to A. A first press, a changed spell
    // or a unit that has lost its mark starts at A, because the search then finds nothing.
    auto at = std::find(marked.begin(), marked.end(), cycledFor_ == spell ? cycled_ : nullptr);
    cycled_ = at == marked.end() || at + 1 == marked.end() ? marked.front() : *(at + 1);
    cycledFor_ = spell;
    // Shows the choice at once. A marked card that is pressed or under the pointer still comes
    // before it in Candidate.
    Update();
}

// Reads the chosen spell and the card's mark, so it has to be asked before the release changes
// either.
bool TargetPreview::ReleaseIsLook(const BattleUnit& card) const {
    // The press that just ended lasted long enough to read the preview of a marked target.
    return battleManager->selectedSpell != nullptr && battleManager->Marked(&card) &&
           GetEngine().Input().HeldFor(kHoldSeconds);
}

void TargetPreview::Update() {
    BattleUnit* target = Candidate();
    const Spell* spell = battleManager->selectedSpell;
    if (target == nullptr || spell == nullptr || target->IsEmpty()) {
        Hide();
        return;
    }
    // The numbers and the box's place are worked out when the pair changes or the box was hidden,
    // not on every frame.
    if (target != shownTarget_ || spell != shownSpell_ || !panel->ActiveSelf())
        Show(*spell, *target);
}

void TargetPreview::Show(const Spell& spell, BattleUnit& target) {
    const HitPreview hit = HitPreview::Compute(spell, target, &battleManager->Model().Spells());
    shownTarget_ = &target;
    shownSpell_ = &spell;
    previewTitle->text = spell.GetSpellData()->spellName;
    // Spells without an amount leave the critical line blank but still show both chances.
    const bool amounts = hit.kind != HitPreview::Kind::None;
    const std::string times = hit.projectiles > 1 ? " x" + std::to_string(hit.projectiles) : "";
    if (hit.kind == HitPreview::Kind::Damage) {
        previewAmount->text = std::to_string(hit.amount) + " damage" + times;
        previewAmount->color = Color::Rgb(210, 42, 56);
    } else if (hit.kind == HitPreview::Kind::Healing) {
        previewAmount->text = std::to_string(hit.amount) + " healing" + times;
        previewAmount->color = Color::Rgb(140, 199, 64);
    } else {
        previewAmount->text = "No damage";
        previewAmount->color = battleui::kText;
    }
    previewCritAmount->text = amounts ? "Critical " + std::to_string(hit.criticalAmount) : "";
    previewHitChance->text = "Hit chance " + std::to_string(hit.hitChance) + "%";
    previewCritChance->text = "Crit chance " + std::to_string(hit.critChance) + "%";
    previewLethal->SetActive(hit.lethal);

    // World rectangles are turned into positions relative to this layer by subtracting its corner,
    // since the panel is placed inside it.
    const Rect& layer = GetNode()->WorldRect();
    UnitCard* shown = battleManager->CardOf(&target);
    if (shown == nullptr) {
        // Also clears the pair recorded above, so the next Update tries again.
        Hide();
        return;
    }
    const Rect& world = shown->GetNode()->WorldRect();
    const Rect card{world.x - layer.x, world.y - layer.y, world.w, world.h};
    const Rect& bar = shown->healthBarFrame->WorldRect();
    const Rect box =
        BoxFor(card, bar.y + bar.h - layer.y, {layer.w, layer.h}, panel->Transform().size);
    panel->SetFrame(box.x, box.y, box.w, box.h);
    // The notch points at the middle of the card even where the box is pushed aside.
    const float middle = std::clamp(card.x + card.w / 2 - box.x, 16.0f, box.w - 16.0f);
    for (Node* step : pointer) {
        Vec2& at = step->Transform().position;
        // Centres each part on the same point: with the middle at 180, the widths 22, 14 and 6
        // start at 169, 173 and 177.
        at.x = middle - step->Transform().size.x / 2;
    }
    panel->SetActive(true);
}

// Forgetting the pair together with hiding the box makes Update build the preview afresh for the
// next target, even if it is the same one.
void TargetPreview::Hide() {
    shownTarget_ = nullptr;
    shownSpell_ = nullptr;
    panel->SetActive(false);
}

}  // namespace gh
