/*
 * Builds a spell's button and keeps its picture in step with the spell. BuildTemplate makes the
 * node tree, Create clones it and binds the parts by name, and a setup call must then supply the
 * spell data before anything is drawn. A live spell reports cooldown changes through a hook that
 * captures the button, so the link has to be cut before either of them goes away. Pointer events
 * and the frame update share the hold state that decides when the description appears.
 */
#include "spells/SpellButton.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "battle/UnitBattleInfo.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "spells/Spell.h"

namespace gh {

namespace {

constexpr float kButtonSize = 120.0f;
constexpr float kSquare = 12.0f;

Image* AddSquare(Node& parent, const char* name, float x, float y) {
    auto* square = parent.Add<Image>(name);
    square->SetFrame(x, y, kSquare, kSquare);
    square->pointerTarget = false;
    return square;
}

}  // namespace

// The node names here are the ones Bind searches for, so rename both together. The order in which
// squares and links are added also matters, since Bind takes them by child index.
std::unique_ptr<Node> SpellButton::BuildTemplate() {
    auto button = std::make_unique<Button>("spellTemplate");
    button->SetFrame(0, 0, kButtonSize, kButtonSize);
    button->color = Color{0, 0, 0, 0};
    auto* image = button->Add<Image>("spellImage");
    image->Stretch(8, 8, 8, 24);
    image->pointerTarget = false;
    auto* defaultFrame = button->Add<Image>("defaultFrame");
    defaultFrame->Stretch();
    defaultFrame->pointerTarget = false;
    defaultFrame->color = Color{0, 0, 0, 0};
    defaultFrame->outline = Color::Hex("#6b5b3e");
    defaultFrame->outlineWidth = 2;
    auto* selectedFrame = button->Add<Image>("selectedFrame");
    selectedFrame->Stretch();
    selectedFrame->pointerTarget = false;
    selectedFrame->color = Color{0, 0, 0, 0};
    selectedFrame->outline = Color::Hex("#f2c14e");
    selectedFrame->outlineWidth = 4;
    selectedFrame->SetActive(false);

    auto* unitLocations = button->Add<Node>("unitLocations");
    unitLocations->SetFrame(6, kButtonSize - 18, 4 * (kSquare + 2), kSquare);
    for (int i = 0; i < 4; ++i)
        AddSquare(*unitLocations, "unitLocation", static_cast<float>(i) * (kSquare + 2), 0);
    auto* targets = button->Add<Node>("targetPossitionsContainer");
    targets->SetFrame(kButtonSize / 2 + 4, kButtonSize - 18, 4 * (kSquare + 2), kSquare);
    auto* targetLocations = targets->Add<Node>("targetLocations");
    targetLocations->Stretch();
    for (int i = 0; i < 4; ++i)
        AddSquare(*targetLocations, "targetLocation", static_cast<float>(i) * (kSquare + 2), 0);
    auto* links = targets->Add<Node>("connections");
    links->Stretch();
    for (int i = 0; i < 3; ++i) {
        // AddSquare gives the standard size, which is then cut to 6 by 2. The first link spans x
        // 10 to 16, bridging the gap between the first square, ending at 12, and the second,
        // starting at 14.
        auto* link = AddSquare(*links, "connection", static_cast<float>(i) * (kSquare + 2) + 10,
                               kSquare / 2 - 1);
        link->SetSize({6, 2});
        // Red is the starting colour; DrawSquares recolours a link only for spells on the own
        // team.
        link->color = Color::Rgb(255, 37, 37);
        link->SetActive(false);
    }
    auto* self = button->Add<Image>("selfTargetContainer");
    // Takes the same spot as the target row; DrawSquares shows one or the other.
    self->SetFrame(kButtonSize / 2 + 4, kButtonSize - 18, kSquare, kSquare);
    self->pointerTarget = false;
    self->SetActive(false);

    auto* cooldownImage = button->Add<Image>("cooldownImage");
    cooldownImage->Stretch();
    cooldownImage->pointerTarget = false;
    cooldownImage->color = Color{0, 0, 0, 0.6f};
    cooldownImage->fillMethod = FillMethod::Radial;
    cooldownImage->SetActive(false);
    // A child of the overlay, so ShowCooldown only has to switch the overlay on and off.
    auto* cooldownText = cooldownImage->Add<Text>("cooldownText");
    cooldownText->Stretch();
    cooldownText->align = TextAlign::Center;
    cooldownText->fontSize = 48;
    cooldownText->font = FontFace::SansBold;
    return button;
}

SpellButton* SpellButton::Create(Node& container, const Node& spellTemplate) {
    auto copy = spellTemplate.Clone();
    // The copy is activated explicitly, so the template itself may stay hidden.
    copy->SetActive(true);
    auto* button = copy->AddBehaviour<SpellButton>();
    container.AddChild(std::move(copy));
    button->Bind();
    return button;
}

SpellButton::~SpellButton() {
    // The hook holds a raw pointer to this button, and a later cooldown change would call into a
    // destroyed object.
    ForgetSpell();
}

void SpellButton::Bind() {
    Node* root = GetNode();
    spellImage = root->FindAs<Image>("spellImage");
    defaultFrame = root->Find("defaultFrame");
    selectedFrame = root->Find("selectedFrame");
    targetPossitionsContainer = root->Find("targetPossitionsContainer");
    selfTargetContainer = root->Find("selfTargetContainer");
    cooldownImage = root->FindAs<Image>("cooldownImage");
    cooldownText = root->FindAs<Text>("cooldownText");
    auto fill = [](Node* parent, auto& out) {
        // Child i becomes entry i, so each parent needs at least as many children as its array has
        // entries.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = dynamic_cast<Image*>(parent->Child(i));
    };
    fill(root->Find("unitLocations"), unitLocations);
    fill(root->Find("targetLocations"), targetLocations);
    fill(root->Find("connections"), connections);
}

Button* SpellButton::GetButton() const {
    return dynamic_cast<Button*>(GetNode());
}

// Cuts the link to the previous spell before taking the new one, so the old spell no longer
// redraws this button. The hook is in place before the first drawing, and the cooldown is shown
// once by hand because the hook only reports later changes.
void SpellButton::SetupSpell(Spell& shown, bool isClickable) {
    clickable = isClickable;
    if (clickable && GetScene() != nullptr) {
        if (Node* info = GetEngine().FindObject("UnitBattleInfo"))
            unitBattleInfo = info->Get<UnitBattleInfo>();
    }
    ForgetSpell();
    spell = &shown;
    spellData = shown.GetSpellData();
    spell->onCooldownChanged = [this] { ShowCooldown(); };
    spellImage->sprite = spellData->spriteName;
    const BattleUnit* owner = spell->GetUnitCard();
    // A spell without an owner has no place to check and is shown as castable.
    ShowCastable(owner == nullptr || spell->OwnerCanCastSpell(owner->GetPositions()));
    const bool mirrored = owner != nullptr && owner->GetSide() == UnitSide::Right;
    // On a newly bound button this gives position 0 the rightmost square, at x 42 instead of 0.
    // The sibling indexes are then set to match the reversed arrays. The links keep their order,
    // which DrawSquares allows for.
    if (mirrored) {
        std::reverse(unitLocations.begin(), unitLocations.end());
        std::reverse(targetLocations.begin(), targetLocations.end());
        for (size_t i = 0; i < 4; ++i) {
            unitLocations[i]->SetSiblingIndex(i);
            targetLocations[i]->SetSiblingIndex(i);
        }
    }
    DrawSquares(mirrored);
    ShowCooldown();
}

// The data must not be null, as its sprite is read at once. With no spell behind the picture there
// is no cooldown to follow, and the pointer handlers return early.
void SpellButton::SetupSpellForUnitInfo(SpellDataPtr data) {
    clickable = false;
    ForgetSpell();
    spellData = std::move(data);
    spellImage->sprite = spellData->spriteName;
    DrawSquares(false);
}

// Does nothing to a button that has no spell. The spell data is kept, so the picture can still be
// drawn afterwards.
void SpellButton::ForgetSpell() {
    if (spell != nullptr)
        spell->onCooldownChanged = nullptr;
    spell = nullptr;
}

void SpellButton::DrawSquares(bool mirrored) {
    const SpellData& s = *spellData;
    const bool own = s.targetTeam == TargetTeam::Own;
    targetPossitionsContainer->SetActive(!s.IsSelfTarget());
    selfTargetContainer->SetActive(s.IsSelfTarget());
    for (int32_t i = 0; i < 4; ++i) {
        const auto index = static_cast<size_t>(i);
        unitLocations[index]->color = MaskAllows(s.unitLocation, i) ? greenColor : greyColor;
        // The target row is hidden for a self-target spell, so its squares need no colours.
        if (s.IsSelfTarget())
            continue;
        targetLocations[index]->color = greyColor;
        if (!MaskAllows(s.targetLocation, i))
            continue;
        targetLocations[index]->color = own ? greenColor : redColor;
        // A link joins two neighbouring allowed positions, and only for a spell that hits several
        // targets. Mirrored, positions 0 and 1 sit at x 42 and 28, so index 1 gives entry 0 of the
        // reverse map, which is link 2, the one between them.
        if (i > 0 && s.targetType == TargetType::Multiple && MaskAllows(s.targetLocation, i - 1)) {
            const auto link =
                mirrored ? static_cast<size_t>(connectionsReverseMap[index - 1]) : index - 1;
            connections[link]->SetActive(true);
            if (own)
                connections[link]->color = greenColor;
        }
    }
}

void SpellButton::Select() {
    defaultFrame->SetActive(false);
    selectedFrame->SetActive(true);
}

void SpellButton::Unselect() {
    defaultFrame->SetActive(true);
    selectedFrame->SetActive(false);
}

// The frame's active flag is the only record of the selection.
bool SpellButton::IsSelected() const {
    return selectedFrame->ActiveSelf();
}

// The picture's alpha also serves as the state that IsDimmed reads, so changing it elsewhere
// changes that answer.
void SpellButton::ShowCastable(bool castable) {
    spellImage->color.a = castable ? 1.0f : kDimmedAlpha;
}

bool SpellButton::IsDimmed() const {
    return spellImage->color.a < 1.0f;
}

void SpellButton::ShowCooldown() {
    const int32_t cooldown = spell != nullptr ? spell->GetCooldown() : 0;
    if (cooldown <= 0) {
        cooldownImage->SetActive(false);
        return;
    }
    cooldownImage->SetActive(true);
    cooldownText->text = std::to_string(cooldown);
    // The overlay shows the share of the full cooldown still left: 2 of 4 turns fills half. The
    // cap covers a cooldown set higher than the spell's own, and a spell whose own cooldown is 0
    // gets a full overlay instead of a division by zero.
    cooldownImage->fillAmount =
        spellData->cooldown > 0
            ? std::min(1.0f, static_cast<float>(cooldown) / static_cast<float>(spellData->cooldown))
            : 1.0f;
}

void SpellButton::OnPointerDown(Vec2 /*position*/) {
    if (!clickable)
        return;
    hold.Down(*this);
}

void SpellButton::OnPointerUp(Vec2 /*position*/) {
    if (!clickable)
        return;
    // Ends the hold and hides the description, whether or not the press lasted long enough to show
    // it.
    hold.Up();
    if (unitBattleInfo != nullptr)
        unitBattleInfo->HideSpellInfo();
}

void SpellButton::Update() {
    if (!clickable || !hold.Due(*this))
        return;
    // The spell may have been forgotten while the button was held, so it is checked again here.
    if (unitBattleInfo != nullptr && spell != nullptr)
        unitBattleInfo->ShowSpellInfo(*spell);
}

}  // namespace gh
