/*
 * Builds the two kinds of card that stand for a battle slot and passes their clicks on to
 * HeroesListManager. A filled slot keeps the hero it shows and hands it over with each call; a
 * free one keeps only its slot number. Build makes the parts and wires the buttons, and SetupCard
 * or SetId must follow so that the clicks carry the right hero or slot.
 */
#include "heroes/ui/TeamSlots.h"

#include "dungeons/GameContent.h"
#include "heroes/ui/HeroView.h"
#include "heroes/ui/HeroesListManager.h"
#include "ui/Ui.h"

namespace gh {

namespace {

// HeroesSelectManager sizes its row for four cards of this width, so a change here has to be made
// there too.
constexpr Vec2 kSlotSize{420, 600};

}  // namespace

void SlotHero::SetupCard(const HeroPtr& hero) {
    heroData = hero;
    const auto unitTemplate = hero_view::ActiveTemplate(manager->content.library, *hero);
    heroImage->sprite = unitTemplate ? unitTemplate->spriteName : "";
    heroImage->SetActive(!heroImage->sprite.empty());
    heroName->text = hero_view::DisplayName(*hero, unitTemplate.get());
    heroDescription->text = hero_view::LevelText(*hero);
    // Both buttons depend on the callback that UnitInformation::Build installs in the manager, and
    // without it they are hidden. It has to be in place before the cards are filled, as this is
    // tested only here.
    const bool information = static_cast<bool>(manager->showUnitInformation);
    unitInformation->SetActive(information);
    unitEquipment->SetActive(information);
}

void SlotHero::RemoveHero() {
    manager->UnselectHero(heroData);
}

void SlotHero::ShowUnitInformation() {
    manager->ShowUnitInformation(heroData);
}

void SlotHero::ShowUnitEquipment() {
    manager->ShowUnitEquipment(heroData);
}

SlotHero& SlotHero::Build(Node& container, HeroesListManager& manager) {
    Image& card = ui::AddPanel(container, "SlotHero");
    card.SetSize(kSlotSize);
    card.pointerTarget = false;
    auto* self = card.AddBehaviour<SlotHero>();
    self->manager = &manager;

    Image& picture = ui::AddIcon(card, "heroImage", "");
    // Centred, and clear of the remove button in the corner.
    picture.SetFrame(80, 104, 260, 260);
    self->heroImage = &picture;
    Text& name = ui::AddText(card, "heroName", "", ui::kBody, TextAlign::Center);
    name.SetFrame(16, 376, 388, 56);
    name.font = FontFace::SansBold;
    self->heroName = &name;
    Text& description = ui::AddText(card, "heroDescription", "", ui::kBody, TextAlign::Center);
    description.SetFrame(16, 428, 388, 48);
    description.color = ui::kSecondary;
    self->heroDescription = &description;

    Button& remove = ui::AddIconButton(card, "removeHero", "UI/close");
    remove.SetFrame(420 - 96 - 12, 12, 96, 96);
    remove.AddListener([self] { self->RemoveHero(); });
    self->removeHero = &remove;
    auto* row = card.Add<LayoutGroup>("buttons", LayoutKind::Row);
    // At y = 488 the row begins 12 below the description, which ends at 476.
    row->SetFrame(16, 600 - 96 - 16, 388, 96);
    Button& info = ui::AddTextButton(*row, "unitInformation", "Info");
    info.SetSize({186, 96});
    info.AddListener([self] { self->ShowUnitInformation(); });
    self->unitInformation = &info;
    Button& gear = ui::AddTextButton(*row, "unitEquipment", "Equipment");
    gear.SetSize({186, 96});
    gear.AddListener([self] { self->ShowUnitEquipment(); });
    self->unitEquipment = &gear;
    return *self;
}

void SlotEmpty::ShowHeroesList() {
    manager->ShowHeroesForSLot(id);
}

SlotEmpty& SlotEmpty::Build(Node& container, HeroesListManager& manager) {
    // The slot node is the button itself and does not hold one, so the full 420 by 600 area opens
    // the list.
    auto* slot = container.Add<Button>("SlotEmpty");
    slot->SetSize(kSlotSize);
    slot->color = ui::kPanel;
    slot->outline = ui::kBorder;
    slot->outlineWidth = 2;
    auto* self = slot->AddBehaviour<SlotEmpty>();
    self->manager = &manager;
    Text& plus = ui::AddText(*slot, "plus", "+", 160, TextAlign::Center);
    plus.SetFrame(0, 120, 420, 200);
    plus.color = ui::kBorder;
    Text& label = ui::AddText(*slot, "label", "Choose a Hero", ui::kBody, TextAlign::Center);
    label.SetFrame(0, 360, 420, 56);
    label.color = ui::kSecondary;
    // The id is read when the click comes, so SetId may run after this listener is added.
    slot->AddListener([self] { self->ShowHeroesList(); });
    return *self;
}

}  // namespace gh
