#include "battle/UnitCard.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleListener.h"
#include "battle/BattleLog.h"
#include "battle/BattleModel.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffPopup.h"
#include "spells/PassiveSkill.h"
#include "spells/PassiveSkillObject.h"
#include "spells/SkillLoader.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellManager.h"
#include "ui/UserSettings.h"

namespace gh {

namespace {

constexpr float kCardWidth = UnitCard::kCardWidth;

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

// A broken skill record costs the unit that skill, not the battle.
template <class Make>
auto NewSkill(Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const ContentError&) {
        return nullptr;
    }
}

LayoutGroup* AddRow(Node& parent, const char* name, float y) {
    auto* row = parent.Add<LayoutGroup>(name, LayoutKind::Row);
    row->SetFrame(8, y, kCardWidth - 16, 44);
    row->spacing = 6;
    return row;
}

}  // namespace

UnitCard::UnitCard() = default;
UnitCard::~UnitCard() = default;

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
    auto* bar = AddPart<Image>(*frame, "healhtBar", 0, 0, kHealthBarSize, kHealthBarHeight);
    bar->color = Color::Rgb(0, 195, 44);
    auto* death = AddPart<Image>(c, "deathIcon", kCardWidth / 2 - 40, 114, 80, 80, false);
    death->sprite = "UI/DeathIcon";
    auto* target = AddPart<Image>(c, "targetIcon", kCardWidth / 2 - 28, 70, 56, 56, false);
    target->sprite = "UI/TargetIcon";
    AddPart(c, "spellTarget", board::kMarkerX, board::kMarkerY, board::kMarkerSize,
            board::kMarkerSize, false);
    AddRow(c, "buffsContainer1", 274);
    AddRow(c, "buffsContainer2", 322);
    AddRow(c, "buffsContainer3", 370);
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
    auto spellTemplate = SpellButton::BuildTemplate();
    spellTemplate->SetActive(false);
    c.AddChild(std::move(spellTemplate));
    auto iconTemplate = PassiveSkillObject::BuildTemplate();
    iconTemplate->SetActive(false);
    c.AddChild(std::move(iconTemplate));
    return card;
}

UnitCard* UnitCard::Create(Node& container, const Node& cardTemplate) {
    auto copy = cardTemplate.Clone();
    copy->SetActive(true);
    auto* card = copy->AddBehaviour<UnitCard>();
    container.AddChild(std::move(copy));
    card->Bind();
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

void UnitCard::SetupCard(const UnitDataTemplate* unitTemplate, int32_t level, int32_t position,
                         float cardRotation, bool boss, const std::vector<ItemPtr>& cardItems,
                         const std::string& heroCustomName) {
    rotation = cardRotation;
    unitImage->mirrored = cardRotation == kEnemyRotation;
    // Heroes' bars are green, enemies' red-orange: whose life it is shows at a glance.
    if (healhtBar != nullptr)
        healhtBar->color =
            cardRotation == kEnemyRotation ? Color::Hex("#e8602c") : Color::Rgb(0, 195, 44);

    positions.push_back(position);
    if (unitTemplate != nullptr && unitTemplate->isDoubleSize) {
        positions.push_back(position - 1);
        // A double card spans two places and the gap between them; its parts stay centred.
        auto& size = GetNode()->Transform().size;
        const float shift = (kDoubleCardWidth - size.x) / 2;
        size.x = kDoubleCardWidth;
        for (const auto& part : GetNode()->Children()) {
            auto& t = part->Transform();
            if (t.size.x >= kCardWidth)
                t.size.x += 2 * shift;
            else
                t.position.x += shift;
        }
        unitImage->Transform().position.x = 8;
        unitImage->Transform().size.x = kDoubleCardWidth - 16;
        isDoubleSize = true;
        healthBarSize = kDoubleHealthBarSize;
        healthBarFrame->SetFrame((size.x - static_cast<float>(healthBarSize)) / 2,
                                 healthBarFrame->Transform().position.y,
                                 static_cast<float>(healthBarSize), kHealthBarHeight);
    }
    if (boss) {
        regularFrame->SetActive(false);
        bossFrame->SetActive(true);
    }
    startingPositions = positions;
    if (cardRotation == kEnemyRotation)
        unitSide = UnitSide::Right;

    if (unitTemplate == nullptr) {
        unitImage->color.a = 0.0f;
        healthBarFrame->SetActive(false);
        // An empty place is only a faint outline.
        if (auto* panel = GetNode()->FindAs<Image>("cardBackground"))
            panel->color.a = 0.25f;
        isEmpty = true;
        items.clear();
        emptyUnitShadow->SetActive(true);
        isBoss = boss;
        return;
    }

    unitData_ = std::make_unique<UnitData>(*unitTemplate, level, cardItems, heroCustomName);
    unitName->text = unitData_->unitName;
    unitImage->sprite = unitData_->spriteName;

    for (const auto& spellData : unitData_->spells) {
        if (!spellData)
            continue;
        auto& spell = ownedSpells.emplace_back(std::make_unique<Spell>(spellData, this));
        spells.push_back(spell.get());
        SpellButton* button = SpellButton::Create(*spellsContainer, *spellTemplate);
        button->SetupSpell(*spell, true);
        spellButtons.push_back(button);
    }

    // Each card works on its own skill objects, so what a skill remembers is this card's.
    SkillLibrary* skills = spellManager != nullptr ? spellManager->skillLibrary : nullptr;
    if (skills != nullptr) {
        for (const auto& name : unitData_->passiveSkills) {
            if (auto skill = NewSkill([&] { return skills->NewPassiveSkill(name); })) {
                skill->SetOwnerCard(this);
                passiveSkills.push_back(std::move(skill));
            }
        }
    }
    // Their icons follow the spell buttons.
    for (const auto& skill : passiveSkills) {
        auto* icon = PassiveSkillObject::Create(*spellsContainer, *passiveSkillObjectTemplate);
        icon->SetupPassiveSkill(skill.get(), this, true);
        passiveSkillObjects.push_back(icon->GetNode());
    }

    UpdateHealth(this, 0, DamageType::None);

    items = cardItems;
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
    isBoss = boss;
}

void UnitCard::UpdateHealth(UnitCard* casterCard, int32_t amount, DamageType /*damageType*/) {
    if (!unitData_)
        return;
    UnitData& d = *unitData_;
    if (amount < 0 && d.currentLife == 0)
        return;
    const int32_t before = d.currentLife;
    d.currentLife = std::max(0, std::min(SaturatingAdd(d.currentLife, amount), d.maxLife));

    const int64_t width =
        d.maxLife > 0 ? static_cast<int64_t>(healthBarSize) * d.currentLife / d.maxLife : 0;
    healhtBar->SetSize({static_cast<float>(width), static_cast<float>(kHealthBarHeight)});
    deathIcon->SetActive(d.currentLife == 0);

    if (d.currentLife > 0 || before == 0)
        return;
    RunDeathSteps(casterCard);
}

void UnitCard::RunDeathSteps(UnitCard* casterCard) {
    if (spellManager != nullptr) {
        spellManager->AddBattleLog(this, SpellManager::LogTarget(this, "Died", false, kDamageRed),
                                   nullptr);
    }
    TriggerOnDeathActions();
    BattleModel* battle = spellManager != nullptr ? spellManager->battle : nullptr;
    if (spellManager != nullptr) {
        for (BattleListener* listener : spellManager->listeners)
            listener->UnitDied(this, casterCard);
    }
    if (unitSide == UnitSide::Right && battle != nullptr && battle->hooks.updateKillQuest)
        battle->hooks.updateKillQuest(unitData_->unitRace);
}

const std::string& UnitCard::DisplayName() const {
    static const std::string kNone;
    return unitData_ ? unitData_->unitName : kNone;
}

void UnitCard::SetSinglePosition(int32_t p) {
    positions = {p};
    UpdateSpellsAvailability();
}

void UnitCard::UpdateSpellsAvailability() {
    for (size_t i = 0; i < spells.size(); ++i)
        spellButtons[i]->ShowCastable(spells[i]->OwnerCanCastSpell(positions));
}

SpellButton* UnitCard::GetSpellButton(const Spell* spell) const {
    const auto at = std::find(spells.begin(), spells.end(), spell);
    return at != spells.end() ? spellButtons[static_cast<size_t>(at - spells.begin())] : nullptr;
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

void UnitCard::SetTargetToMove(Vec2 point, int32_t sibling) {
    targetToMove = point;
    newSibling = sibling;
}

void UnitCard::Start() {
    SyncBuffIcons();
}

void UnitCard::Update() {
    SyncBuffIcons();
    if (!move)
        return;
    Node* n = GetNode();
    const Vec2 at = n->Transform().position;
    const float dx = targetToMove.x - at.x;
    const float dy = targetToMove.y - at.y;
    const float distance = std::hypot(dx, dy);
    // Reduced motion: the same slide in a shorter time.
    const float speed = kSlideSpeed / user_settings::MotionScale(GetServices());
    const float step = speed * static_cast<float>(GetEngine().DeltaTime());
    if (distance > kSlideSnap && step < distance) {
        n->SetPosition({at.x + dx / distance * step, at.y + dy / distance * step});
        if (std::hypot(targetToMove.x - n->Transform().position.x,
                       targetToMove.y - n->Transform().position.y) > kSlideSnap)
            return;
    }
    n->SetPosition(targetToMove);
    move = false;
    n->SetSiblingIndex(static_cast<size_t>(std::max(newSibling, 0)));
}

void UnitCard::OnDestroy() {
    // A button lent to the information panel may outlive the card's spells.
    for (SpellButton* button : spellButtons)
        button->ForgetSpell();
    ForgetAsCaster();
    if (spellManager != nullptr)
        spellManager->ForgetCard(this);
}

}  // namespace gh
