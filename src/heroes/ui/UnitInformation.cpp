/*
 * Shows one hero in detail: a fixed card with level, stats and worn items, and beside it either
 * the spell list or the inventory. Build installs a callback in HeroesListManager; a call with a
 * hero and a page choice picks the way back, switches the panels and goes through ShowPage, which
 * both pages share. heroTemplateData and heroData hold what is on show, and equipment changes
 * redraw the card from them. For the spell page SetupCard makes a BattleUnit that supplies the
 * spells, passive skills and damage the rows describe.
 */
#include "heroes/ui/UnitInformation.h"

#include <string>
#include <utility>

#include "battle/BattleUnit.h"
#include "battle/UnitData.h"
#include "dungeons/GameContent.h"
#include "heroes/HeroTemplateData.h"
#include "heroes/ui/HeroesListManager.h"
#include "heroes/ui/HeroesSelectManager.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/TutorialIds.h"
#include "spells/SkillLoader.h"
#include "spells/SpellInfoPanel.h"
#include "spells/SpellManager.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kColumn = 600;
constexpr float kStatRow = 40;

// Turns a failed lookup into null, so each caller has to test the result.
UnitTemplatePtr TemplateOf(ContentLibrary& library, const HeroTemplateData& record) {
    try {
        return record.GetUnitDataTemplate(library);
    } catch (const ContentError&) {
        return nullptr;  // a class the content lost: the panel shows the record's name only
    }
}

// A stat is 180 of caption plus 96 of value, 276 wide, so the left column at 24 ends at 300, short
// of the right one at 312.
Text* AddStat(Node& parent, const char* name, const char* label, float x, float y) {
    Text& caption = ui::AddText(parent, std::string(name) + "Label", label, ui::kSmall);
    caption.SetFrame(x, y, 180, kStatRow);
    caption.color = ui::kSecondary;
    Text& value = ui::AddText(parent, name, "", ui::kBody, TextAlign::Right);
    value.SetFrame(x + 180, y, 96, kStatRow);
    value.font = FontFace::SansBold;
    return &value;
}

Node* AddEquipmentPlace(Node& parent, const char* name, const char* label, float x, float y) {
    Text& caption =
        ui::AddText(parent, std::string(name) + "Label", label, ui::kSmall, TextAlign::Center);
    caption.SetFrame(x - 16, y, 160, 32);
    caption.color = ui::kSecondary;
    Image& place = ui::AddPanel(parent, name, ui::kBackground);
    place.SetFrame(x, y + 36, Item::kSize, Item::kSize);
    place.pointerTarget = false;
    return &place;
}

// Where the back button leads: to the battle slots or the list for a slot on the team screen,
// to the roster on the heroes screen.
std::function<void()> BackFrom(HeroesListManager& lists) {
    if (lists.heroesSelectManager == nullptr)
        return [&lists] { lists.ShowHeroes(); };
    if (lists.heroesSelectManager->GetNode()->ActiveSelf())
        return [&lists] { lists.ShowHeroesForBattle(); };
    // Copied now, so Back returns to the list for the slot that was chosen when the panel opened,
    // whatever the manager holds later.
    const int32_t slot = lists.GetBattleSlotId();
    return [&lists, slot] { lists.ShowHeroesForSLot(slot); };
}

}  // namespace

// The spell lookup captures the library by reference, so content has to outlive this object.
UnitInformation::UnitInformation(GameContent& content_)
    : content(content_),
      skills_(
          std::make_unique<SkillLibrary>(content_.library.GetResources(),
                                         [&library = content_.library](const std::string& name) {
                                             return library.GetSpell(name);
                                         })),
      spellManager_(std::make_unique<SpellManager>()) {
    spellManager_->skillLibrary = skills_.get();
}

// Defaulted here, where the types held by the unique_ptr members are complete, which deleting them
// requires.
UnitInformation::~UnitInformation() = default;

// Percentage of the way through the present level, for a slider running from 0 to 100. With
// thresholds of 100 and 300 and exp1 at 150, (150 - 100) / 200 gives 25. exp1 is thus a running
// total, not the points gained since the last level.
float UnitInformation::ExperienceShare(const HeroTemplateData& record) {
    const int32_t low = HeroTemplateData::GetExpByLevel(record.level - 1);
    const int32_t high = HeroTemplateData::GetExpByLevel(record.level);
    // Equal thresholds would divide by zero.
    if (high <= low)
        return 0.0f;
    const float share = static_cast<float>(record.exp1 - low) / static_cast<float>(high - low);
    return share * 100.0f;
}

// Fills the card. heroTemplateData is dereferenced unchecked, so it must be set before, as
// ShowPage does; hero must not be null either.
void UnitInformation::SetBasicInfo(const HeroPtr& hero) {
    heroData = hero;
    const HeroTemplateData& record = *heroTemplateData;
    const UnitTemplatePtr unitTemplate = TemplateOf(content.library, record);
    level->text = "Level " + std::to_string(record.level);
    expValue->text = std::to_string(record.exp1) + " / " + std::to_string(record.exp2);
    expSlider->SetValue(ExperienceShare(record));
    // A name given to the hero wins, then race and class, and last the name in the record when the
    // template cannot be loaded.
    if (!hero->customName.empty())
        unitName->text = hero->customName;
    else if (unitTemplate)
        unitName->text = EnumName(unitTemplate->unitRace) + " " + EnumName(unitTemplate->unitClass);
    else
        unitName->text = record.unitDataTemplateName;
    unitImage->sprite = unitTemplate ? unitTemplate->spriteName : "";
    unitImage->SetActive(!unitImage->sprite.empty());
    if (unitTemplate) {
        // Made only to read the numbers. It is given the level and the worn items, so it has to be
        // made anew when the equipment changes.
        const UnitData data(*unitTemplate, record.level, record.items, hero->customName);
        stats.life->text = std::to_string(data.maxLife);
        stats.ShowNumbers(data);
    }
    UpdateEquipment();
}

void UnitInformation::UpdateEquipment() {
    UpdateEquipedItem(ItemType::Weapon, weaponContainer);
    UpdateEquipedItem(ItemType::Armor, armorContainer);
    UpdateEquipedItem(ItemType::Accessory, accessoryContainer);
}

void UnitInformation::UpdateEquipedItem(ItemType itemType, Node* container) {
    // Cleared before the test, so that taking an item off leaves the place empty.
    ui::ClearChildren(*container);
    if (!heroTemplateData || !heroTemplateData->IsItemEquipedByType(itemType))
        return;
    Item& view = inventoryManager->GetItemFromItemData(
        *container, heroTemplateData->GetItemDataEquipedByType(itemType), heroTemplateData);
    view.GetNode()->SetFrame(0, 0, Item::kSize, Item::kSize);
}

// Replaces the unit held in unit_ and returns a plain pointer to it, which is valid until the next
// call that makes a unit. Null means the class template could not be loaded.
BattleUnit* UnitInformation::SetupCard() {
    const UnitTemplatePtr unitTemplate = TemplateOf(content.library, *heroTemplateData);
    if (!unitTemplate)
        return nullptr;
    unit_ = std::make_unique<BattleUnit>();
    BattleUnit* card = unit_.get();
    card->SetSpellManager(spellManager_.get());
    card->SetupCard(unitTemplate.get(), heroTemplateData->level, 3, BattleUnit::kHeroRotation,
                    false, heroTemplateData->items, heroData ? heroData->customName : "");
    return card;
}

void UnitInformation::ShowPage(const HeroTemplatePtr& record, const HeroPtr& hero, bool spells) {
    // Comes first because SetBasicInfo reads it.
    heroTemplateData = record;
    SetBasicInfo(hero);
    spellsContainer->SetActive(spells);
    inventoryContainer->SetActive(!spells);
    GetNode()->SetActive(true);
}

void UnitInformation::SetupInformationPanel(const HeroTemplatePtr& record, const HeroPtr& hero) {
    ShowPage(record, hero, true);
    ShellHooks::OfferTutorial(*GetScene(), tutorial_ids::kHeroInformation);

    LayoutGroup& rows = *spellsContainer->Content();
    // The old rows were given a pointer to the previous unit, so they go before SetupCard replaces
    // it.
    ui::ClearChildren(rows);
    spellsContainer->SetOffset(0);
    BattleUnit* card = SetupCard();
    // Without a unit the page stays open with an empty list.
    if (card == nullptr || card->GetUnitData() == nullptr)
        return;
    const int32_t unitDamage = card->GetUnitData()->damage;
    for (const auto& spellData : card->GetUnitData()->spells)
        SpellInfoPanel::Create(rows, spellRowWidth).SetupSpell(spellData, unitDamage, card);
    for (PassiveSkill* skill : card->GetPassiveSkills())
        SpellInfoPanel::Create(rows, spellRowWidth).SetupPassiveSkill(*skill, unitDamage, card);
}

void UnitInformation::SetupEquipmentPanel(const HeroTemplatePtr& record, const HeroPtr& hero) {
    ShowPage(record, hero, false);
    inventoryManager->LoadItemsForHero(record);
}

void UnitInformation::GoBack() {
    if (onBack)
        onBack();
}

// The area must already have its size, as the width of the spell rows is computed from it once,
// here. The panel starts hidden and appears with ShowPage.
UnitInformation& UnitInformation::Build(Node& area, GameContent& content,
                                        HeroesListManager& lists) {
    auto* root = area.Add<Node>("unitInformation");
    root->Stretch();
    root->SetActive(false);
    auto* self = root->AddBehaviour<UnitInformation>(content);

    Image& card = ui::AddPanel(*root, "unitPanel");
    card.SetFrame(0, 0, kColumn, 776);
    card.pointerTarget = false;
    Image& frame = ui::AddPanel(card, "imageFrame", ui::kBackground);
    frame.SetFrame(24, 24, 160, 160);
    frame.pointerTarget = false;
    self->unitImage = &ui::AddIcon(frame, "unitImage", "");
    self->unitImage->Stretch(4, 4, 4, 4);
    // Two lines hold the longest hero name.
    self->unitName = &ui::AddText(card, "unitName", "", ui::kBody);
    self->unitName->SetFrame(200, 16, 380, 80);
    self->unitName->font = FontFace::SansBold;
    self->unitName->wrap = true;
    self->level = &ui::AddText(card, "level", "", ui::kBody);
    self->level->SetFrame(200, 98, 380, 36);
    self->expValue = &ui::AddText(card, "expValue", "", ui::kSmall);
    self->expValue->SetFrame(200, 134, 380, 32);
    self->expValue->color = ui::kSecondary;
    auto* slider = card.Add<Slider>("expSlider");
    slider->SetFrame(200, 168, 376, 16);
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->interactable = false;
    slider->pointerTarget = false;
    self->expSlider = slider;

    const float left = 24, right = 312, top = 204;
    for (size_t i = 0; i < kUnitStatLines.size(); ++i) {
        const UnitStatLine& line = kUnitStatLines[i];
        // Six lines make a column: index 7 goes to the right one at y = 204 + 1 * 40 = 244.
        const float y = top + static_cast<float>(i % 6) * kStatRow;
        // line.text is a pointer to member that picks the field of stats to fill, so the table
        // alone decides which of these lines appear.
        self->stats.*(line.text) = AddStat(card, line.field, line.label, i < 6 ? left : right, y);
    }

    // Below the six stat rows: 204 + 240 + 16 = 460.
    const float places = top + 6 * kStatRow + 16;
    self->weaponContainer = AddEquipmentPlace(card, "weaponContainer", "Weapon", 64, places);
    self->armorContainer = AddEquipmentPlace(card, "armorContainer", "Armor", 236, places);
    self->accessoryContainer =
        AddEquipmentPlace(card, "accessoryContainer", "Accessory", 408, places);

    Button& back = ui::AddTextButton(card, "backButton", "Back");
    back.SetFrame(24, 776 - 24 - ui::kButtonHeight, 200, ui::kButtonHeight);
    back.AddListener([self] { self->GoBack(); });
    self->backButton = &back;

    // The rows fill the list, clear of its scroll bar.
    self->spellRowWidth = area.Transform().size.x - kColumn - ui::kMargin - ui::kMargin;
    ScrollList& spells = ui::AddScrollList(*root, "spellsContainer");
    spells.SetAnchors({0, 0}, {1, 1}, {0, 0});
    spells.SetPosition({kColumn + ui::kMargin, 0});
    // The anchors stretch over the parent, so the negative width takes the column and its margin
    // off the parent's.
    spells.SetSize({-(kColumn + ui::kMargin), 0});
    self->spellsContainer = &spells;

    auto* inventory = root->Add<Node>("inventoryContainer");
    inventory->SetAnchors({0, 0}, {1, 1}, {0, 0});
    inventory->SetPosition({kColumn + ui::kMargin, 0});
    inventory->SetSize({-(kColumn + ui::kMargin), 0});
    inventory->SetActive(false);
    self->inventoryContainer = inventory;
    self->inventoryManager =
        &InventoryManager::Build(*inventory, content.library, InventoryManagerLocation::Hero);
    self->inventoryManager->unitInformation = root;
    // A change of worn items alters both the stats and the places on the card, so they are drawn
    // again for the same hero.
    self->inventoryManager->onEquipmentChanged = [self] { self->SetBasicInfo(self->heroData); };

    lists.unitInformation = root;
    lists.showUnitInformation = [self, &lists](const HeroPtr& hero, bool equipmentPage) {
        // Without a hero or an active record the screen stays as it is.
        if (!hero || !hero->activeTemplateData)
            return;
        // Has to come before ShowOnly, since BackFrom looks at which panel is active at this
        // moment.
        self->onBack = BackFrom(lists);
        lists.ShowOnly(self->GetNode());
        if (equipmentPage)
            self->SetupEquipmentPanel(hero->activeTemplateData, hero);
        else
            self->SetupInformationPanel(hero->activeTemplateData, hero);
    };
    return *self;
}

}  // namespace gh
