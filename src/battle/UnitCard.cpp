/*
 * Builds a unit's card and keeps it current. BuildTemplate lays out a node tree, Create clones it,
 * Bind finds the parts by name and ShowUnit dresses them once; from then on Update brings health,
 * castable spells and buff icons up to date and advances a slide. The part names in BuildTemplate
 * must therefore match those in Bind. A slide needs its target from SetTargetToMove and its start
 * from HasToMove. Forget clears unit_, after which Refresh does nothing.
 */
#include "battle/UnitCard.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUnit.h"
#include "battle/BuffIcon.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffPopup.h"
#include "spells/PassiveSkill.h"
#include "spells/PassiveSkillObject.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "ui/UserSettings.h"

namespace gh {

namespace {

constexpr float kCardWidth = UnitCard::kCardWidth;
constexpr size_t kIconsPerContainer = 4;

// Plain images give up pointer input, so frames and glows laid over the card do not take presses
// meant for the picture. The choice is made by type at compile time: a Button keeps its setting,
// and a Node or Text is not touched.
template <class T = Node>
T* AddPart(Node& parent, const char* name, float x, float y, float w, float h, bool active = true) {
    auto* node = parent.Add<T>(name);
    node->SetFrame(x, y, w, h);
    node->SetActive(active);
    if constexpr (std::is_base_of_v<Image, T>) {
        if constexpr (!std::is_base_of_v<Button, T>)
            node->pointerTarget = false;
    }
    return node;
}

LayoutGroup* AddRow(Node& parent, const char* name, float y) {
    auto* row = parent.Add<LayoutGroup>(name, LayoutKind::Row);
    row->SetFrame(8, y, kCardWidth - 16, 44);
    row->spacing = 6;
    return row;
}

}  // namespace

std::unique_ptr<Node> UnitCard::BuildTemplate() {
    auto card = std::make_unique<Node>("unitCard");
    card->SetFrame(0, 0, kCardWidth, kCardHeight);
    Node& c = *card;
    auto* panel = AddPart<Image>(c, "cardBackground", 0, 0, kCardWidth, kCardHeight);
    panel->color = Color::Hex("#25212dcc");
    // The acting card glows gold.
    auto* background = AddPart<Image>(c, "selectedUniyBackground", -6, -6, kCardWidth + 12,
                                      kCardHeight + 12, false);
    background->color = Color::Hex("#d9a44140");
    background->outline = Color::Hex("#d9a441");
    background->outlineWidth = 4;
    auto* shadow = AddPart<Image>(c, "emptyUnitShadow", kCardWidth / 2 - 70, 90, 140, 140, false);
    shadow->sprite = "UI/empty-unit";
    // A Button rather than a plain Image, so AddPart leaves its pointerTarget alone; Bind still
    // finds it as an Image.
    auto* picture = AddPart<Button>(c, "unitImage", 8, 66, kCardWidth - 16, 176);
    picture->preserveAspect = true;
    picture->color = Color{1, 1, 1, 1};
    auto* regular = AddPart<Image>(c, "regularFrame", 0, 0, kCardWidth, kCardHeight);
    regular->color = Color{0, 0, 0, 0};
    regular->outline = Color::Hex("#3a3445");
    regular->outlineWidth = 2;
    auto* boss = AddPart<Image>(c, "bossFrame", 0, 0, kCardWidth, kCardHeight, false);
    boss->sprite = "UI/boss-frame";
    auto* preview =
        AddPart<Image>(c, "unitPreviewFrame", -3, -3, kCardWidth + 6, kCardHeight + 6, false);
    preview->color = Color{0, 0, 0, 0};
    preview->outline = Color::Hex("#5dade2");
    preview->outlineWidth = 4;
    // Long names take a second line.
    auto* name = AddPart<Text>(c, "unitName", 8, 4, kCardWidth - 16, 58);
    name->align = TextAlign::Center;
    name->fontSize = 22;
    name->font = FontFace::SansBold;
    name->wrap = true;
    auto* frame = AddPart<Image>(c, "healthBarFrame", (kCardWidth - kHealthBarSize) / 2.0f, 250,
                                 kHealthBarSize, kHealthBarHeight);
    frame->color = Color::Hex("#2b2b2b");
    // A child of the frame, placed at its left edge. ShowHealth changes just the size, so the bar
    // shrinks towards the left.
    auto* bar = AddPart<Image>(*frame, "healhtBar", 0, 0, kHealthBarSize, kHealthBarHeight);
    bar->color = Color::Rgb(0, 195, 44);
    auto* death = AddPart<Image>(c, "deathIcon", kCardWidth / 2 - 40, 114, 80, 80, false);
    death->sprite = "UI/DeathIcon";
    auto* target = AddPart<Image>(c, "targetIcon", kCardWidth / 2 - 28, 70, 56, 56, false);
    target->sprite = "UI/TargetIcon";
    AddPart(c, "spellTarget", board::kMarkerX, board::kMarkerY, board::kMarkerSize,
            board::kMarkerSize, false);
    // Rows are 44 high and start 48 apart, which leaves 4 between them.
    AddRow(c, "buffsContainer1", 274);
    AddRow(c, "buffsContainer2", 322);
    AddRow(c, "buffsContainer3", 370);
    // Hangs over the card by 42 on both sides and ends 8 above its top, since -168 + 160 = -8. The
    // text inside is 24 narrower than the popup, a margin of 12 left and right.
    auto* popup = AddPart<Image>(c, "buffPopup", -42, -168, kCardWidth + 84, 160, false);
    popup->color = Color::Hex("#25212df2");
    popup->outline = Color::Hex("#3a3445");
    popup->outlineWidth = 2;
    auto* popupText = AddPart<Text>(*popup, "buffDescription", 12, 8, kCardWidth + 60, 144);
    popupText->wrap = true;
    popupText->fontSize = 22;
    popupText->valign = TextVAlign::Top;
    auto* spellRow = c.Add<LayoutGroup>("spellsContainer", LayoutKind::Row);
    spellRow->SetFrame(0, kCardHeight + 40, kCardWidth, 120);
    spellRow->SetActive(false);
    // Both templates travel inside the card, so a cloned card brings its own copies for ShowUnit
    // to build from. They are inactive so that the patterns themselves do not show.
    auto spellTemplate = SpellButton::BuildTemplate();
    spellTemplate->SetActive(false);
    c.AddChild(std::move(spellTemplate));
    auto iconTemplate = PassiveSkillObject::BuildTemplate();
    iconTemplate->SetActive(false);
    c.AddChild(std::move(iconTemplate));
    return card;
}

UnitCard* UnitCard::Create(Node& container, const Node& cardTemplate, BattleUnit& unit) {
    auto copy = cardTemplate.Clone();
    copy->SetActive(true);
    auto* card = copy->AddBehaviour<UnitCard>();
    container.AddChild(std::move(copy));
    // The order matters: Bind fills the part pointers and unit_ names the unit, and ShowUnit uses
    // both without checking most of them. The container owns the node by now; the returned pointer
    // does not.
    card->Bind();
    card->unit_ = &unit;
    card->ShowUnit();
    return card;
}

void UnitCard::Bind() {
    Node* n = GetNode();
    unitName = n->FindAs<Text>("unitName");
    unitImage = n->FindAs<Image>("unitImage");
    selectedUniyBackground = n->Find("selectedUniyBackground");
    unitPreviewFrame = n->Find("unitPreviewFrame");
    targetIcon = n->FindAs<Image>("targetIcon");
    spellTarget = n->Find("spellTarget");
    healthBarFrame = n->Find("healthBarFrame");
    healhtBar = n->FindAs<Image>("healhtBar");
    buffsContainer1 = n->Find("buffsContainer1");
    buffsContainer2 = n->Find("buffsContainer2");
    buffsContainer3 = n->Find("buffsContainer3");
    buffPopup = n->Find("buffPopup");
    buffPopupText = n->FindAs<Text>("buffDescription");
    if (buffPopup != nullptr) {
        auto* popup = buffPopup->AddBehaviour<BuffPopup>();
        popup->buffDescription = buffPopupText;
    }
    spellsContainer = n->Find("spellsContainer");
    spellTemplate = n->Find("spellTemplate");
    deathIcon = n->Find("deathIcon");
    regularFrame = n->Find("regularFrame");
    bossFrame = n->Find("bossFrame");
    emptyUnitShadow = n->Find("emptyUnitShadow");
    passiveSkillObjectTemplate = n->Find("passiveSkillObjectTemplate");
}

// Meant to run once per card, from Create. It appends to spellButtons and passiveSkillObjects and
// shifts the parts of a double card, so a second run would double the lists and widen the card's
// parts again.
void UnitCard::ShowUnit() {
    const BattleUnit& u = *unit_;
    const bool enemy = u.GetSide() == UnitSide::Right;
    unitImage->mirrored = enemy;
    // Heroes' bars are green, enemies' red-orange: whose life it is shows at a glance.
    if (healhtBar != nullptr)
        healhtBar->color = enemy ? Color::Hex("#e8602c") : Color::Rgb(0, 195, 44);
    if (u.IsDoubleSizeUnit()) {
        // A double card spans two places and the gap between them; its parts stay centred.
        auto& size = GetNode()->Transform().size;
        const float shift = board::kDoubleShift;
        size.x = kDoubleCardWidth;
        // Parts as wide as the card, such as frames and background, grow by twice the shift;
        // narrower ones move right by one shift and keep their width. Only direct children are
        // visited, so the health bar keeps its offset inside its frame.
        for (const auto& part : GetNode()->Children()) {
            auto& t = part->Transform();
            if (t.size.x >= kCardWidth)
                t.size.x += 2 * shift;
            else
                t.position.x += shift;
        }
        // The picture is 16 narrower than the card, so the loop merely moved it. Here it gets the
        // full double width with the same margin of 8.
        unitImage->Transform().position.x = 8;
        unitImage->Transform().size.x = kDoubleCardWidth - 16;
        // Set before ShowHealth runs, because the fill is scaled from healthBarSize and would
        // otherwise end at 184 in a frame 395 wide.
        healthBarSize = kDoubleHealthBarSize;
        healthBarFrame->SetFrame((size.x - static_cast<float>(healthBarSize)) / 2,
                                 healthBarFrame->Transform().position.y,
                                 static_cast<float>(healthBarSize), kHealthBarHeight);
    }
    if (u.IsBoss()) {
        regularFrame->SetActive(false);
        bossFrame->SetActive(true);
    }
    // An empty place stops here, before any unit data is read: it gets no name, no spell buttons
    // and no health.
    if (u.IsEmpty()) {
        unitImage->color.a = 0.0f;
        healthBarFrame->SetActive(false);
        // An empty place is only a faint outline.
        if (auto* panel = GetNode()->FindAs<Image>("cardBackground"))
            panel->color.a = 0.25f;
        emptyUnitShadow->SetActive(true);
        return;
    }
    unitName->text = u.GetUnitData()->unitName;
    unitImage->sprite = u.GetUnitData()->spriteName;
    // Buttons are stored in the order of GetSpells, which UpdateSpellsAvailability relies on to
    // pair them by index.
    for (Spell* spell : u.GetSpells()) {
        SpellButton* button = SpellButton::Create(*spellsContainer, *spellTemplate);
        button->SetupSpell(*spell, true);
        spellButtons.push_back(button);
    }
    // Their icons follow the spell buttons.
    for (PassiveSkill* skill : u.GetPassiveSkills()) {
        auto* icon = PassiveSkillObject::Create(*spellsContainer, *passiveSkillObjectTemplate);
        icon->SetupPassiveSkill(skill, unit_, true);
        passiveSkillObjects.push_back(icon->GetNode());
    }
    ShowHealth();
}

void UnitCard::ShowHealth() {
    const UnitData* d = unit_->GetUnitData();
    // Skips the work while neither number has changed. The remembered values start at -1, so a
    // unit with ordinary life is drawn on the first call.
    if (d == nullptr || (d->currentLife == shownLife_ && d->maxLife == shownMaxLife_))
        return;
    shownLife_ = d->currentLife;
    shownMaxLife_ = d->maxLife;
    // Integer division rounds down: 50 of 120 life on a 184 bar gives 9200 / 120 = 76. The product
    // is taken in 64 bits, since with the 395 bar a life above about 5.4 million would overflow
    // 32. A maximum of zero gives an empty bar.
    const int64_t width =
        d->maxLife > 0 ? static_cast<int64_t>(healthBarSize) * d->currentLife / d->maxLife : 0;
    healhtBar->SetSize({static_cast<float>(width), static_cast<float>(kHealthBarHeight)});
    // Tests the life itself, not the width: 1 of 200 life rounds to a width of 0 while the unit
    // still lives.
    deathIcon->SetActive(d->currentLife == 0);
}

void UnitCard::SyncBuffIcons() {
    // A lasting empty list for the reference to bind to when there is no unit or no data; icons
    // still on the card are then dropped as gone.
    static const std::vector<Buff*> kNone;
    const auto& buffs =
        unit_ != nullptr && unit_->GetUnitData() != nullptr ? unit_->GetUnitData()->buffs : kNone;
    // Sizes are compared first because std::equal takes its length from buffIcons alone and would
    // read past the end of a shorter buff list.
    const bool inStep = buffIcons.size() == buffs.size() &&
                        std::equal(buffIcons.begin(), buffIcons.end(), buffs.begin(),
                                   [](const BuffIcon* icon, const Buff* buff) {
                                       return icon->BuffId() == buff->Id();
                                   });
    if (!inStep)
        PlaceBuffIcons(buffs);
    for (BuffIcon* icon : buffIcons)
        icon->Refresh();
}

// Works in two passes: icons whose buff is gone are destroyed, then the buffs are walked in order,
// reusing a kept icon with the same id or creating a new one.
void UnitCard::PlaceBuffIcons(const std::vector<Buff*>& buffs) {
    std::vector<BuffIcon*> kept;
    for (BuffIcon* icon : buffIcons) {
        const bool on = std::any_of(buffs.begin(), buffs.end(),
                                    [&](const Buff* b) { return b->Id() == icon->BuffId(); });
        if (on)
            kept.push_back(icon);
        else
            icon->GetNode()->Destroy();  // outside a scene the icon is gone at once
    }
    std::vector<BuffIcon*> placed;
    for (size_t i = 0; i < buffs.size(); ++i) {
        // Four to a row, three rows; the last row takes the rest.
        Node* row = i < kIconsPerContainer       ? buffsContainer1
                    : i < 2 * kIconsPerContainer ? buffsContainer2
                                                 : buffsContainer3;
        // The place within the row: i = 5 lands in the second row at 1, i = 9 in the third at 1,
        // and i = 13 still in the third, at 5.
        const size_t inRow = i < kIconsPerContainer       ? i
                             : i < 2 * kIconsPerContainer ? i - kIconsPerContainer
                                                          : i - 2 * kIconsPerContainer;
        auto found = std::find_if(kept.begin(), kept.end(), [&](const BuffIcon* icon) {
            return icon->BuffId() == buffs[i]->Id();
        });
        BuffIcon* icon = found != kept.end() ? *found : BuffIcon::Create(*row, *buffs[i], *this);
        Node* node = icon->GetNode();
        // A kept icon can change rows: when one of the first four buffs ends, the fifth moves up
        // from the second row to the first.
        if (node->Parent() != row)
            node->SetParent(row);
        // In order from the row's start: icons waiting to be freed end up after the live ones.
        node->SetSiblingIndex(inRow);
        placed.push_back(icon);
    }
    // The list now has the order of the buffs, so the next SyncBuffIcons finds it in step and
    // leaves the nodes where they are.
    buffIcons = std::move(placed);
}

void UnitCard::ShowBuffPopup(const std::string& description) {
    if (auto* popup = buffPopup->Get<BuffPopup>())
        popup->SetBuffDescription(description);
    buffPopup->SetActive(true);
}

void UnitCard::HideBuffPopup() {
    buffPopup->SetActive(false);
}

SpellButton* UnitCard::GetSpellButton(const Spell* spell) const {
    for (SpellButton* button : spellButtons) {
        if (button->GetSpell() == spell)
            return button;
    }
    return nullptr;
}

void UnitCard::UpdateSpellsAvailability() {
    if (unit_ == nullptr)
        return;
    const auto& spells = unit_->GetSpells();
    // Button i belongs to spell i. The double bound also covers an empty place, which has no
    // buttons.
    for (size_t i = 0; i < spells.size() && i < spellButtons.size(); ++i)
        spellButtons[i]->ShowCastable(spells[i]->OwnerCanCastSpell(unit_->GetPositions()));
}

void UnitCard::SelectUnit() {
    selectedUniyBackground->SetActive(true);
}

void UnitCard::UnselectUnit() {
    selectedUniyBackground->SetActive(false);
}

void UnitCard::ShowPreview() {
    unitPreviewFrame->SetActive(true);
}

void UnitCard::HidePreview() {
    unitPreviewFrame->SetActive(false);
}

void UnitCard::ShowTargetIcon(bool friendly) {
    targetIcon->SetActive(true);
    targetIcon->color = friendly ? greenColor : redColor;
    // Changes together with the icon, so what the player sees marked is what IsAvailableTarget
    // reports.
    isAvailableTarget = true;
}

void UnitCard::HideTargetIcon() {
    targetIcon->SetActive(false);
    isAvailableTarget = false;
}

void UnitCard::EnableSpellTarget() {
    spellTarget->SetActive(true);
    spellTarget->SetSiblingIndex(0);
}

void UnitCard::DisableSpellTarget() {
    spellTarget->SetActive(false);
}

// Stores the goal without starting anything; Update acts on it once HasToMove has set move.
void UnitCard::SetTargetToMove(Vec2 point, int32_t sibling) {
    targetToMove = point;
    newSibling = sibling;
}

void UnitCard::Start() {
    SyncBuffIcons();
}

void UnitCard::Refresh() {
    // After Forget the card keeps its last look, while Update can still finish a slide in
    // progress.
    if (unit_ == nullptr)
        return;
    ShowHealth();
    UpdateSpellsAvailability();
    SyncBuffIcons();
}

void UnitCard::Update() {
    Refresh();
    if (!move)
        return;
    Node* n = GetNode();
    const Vec2 at = n->Transform().position;
    const float dx = targetToMove.x - at.x;
    const float dy = targetToMove.y - at.y;
    const float distance = std::hypot(dx, dy);
    // Reduced motion: the same slide in a shorter time.
    const float speed = kSlideSpeed / user_settings::MotionScale(GetServices());
    // With a motion scale of 1 and a frame of 0.02 s the step is 500 * 0.02 = 10. A scale of 0.5
    // doubles the speed, and so the step, to 20.
    const float step = speed * static_cast<float>(GetEngine().DeltaTime());
    // A step that would reach or pass the goal falls through to the snap instead, so the card
    // cannot overshoot. The distance test also keeps the division below away from zero. For dx 30
    // and dy 40 the distance is 50, and a step of 10 moves the card by 6 and 8.
    if (distance > kSlideSnap && step < distance) {
        n->SetPosition({at.x + dx / distance * step, at.y + dy / distance * step});
        if (std::hypot(targetToMove.x - n->Transform().position.x,
                       targetToMove.y - n->Transform().position.y) > kSlideSnap)
            return;
    }
    // Arrival sets the exact point, so no rounding from the steps remains. The sibling order
    // changes only now, not during the slide.
    n->SetPosition(targetToMove);
    move = false;
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    n->SetSiblingIndex(static_cast<size_t>(std::max(newSibling, 0)));
}

// Can run twice for one card, by a direct call and again from OnDestroy, so whatever is added here
// has to bear repeating.
void UnitCard::Forget() {
    // A button lent to the information panel may outlive the unit's spells.
    for (SpellButton* button : spellButtons)
        button->ForgetSpell();
    unit_ = nullptr;
}

void UnitCard::OnDestroy() {
    Forget();
}

}  // namespace gh
