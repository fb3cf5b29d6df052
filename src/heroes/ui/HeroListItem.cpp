/*
 * Builds and fills one row of a hero list. Build creates the widgets with empty texts and wires
 * the buttons; SetupHero must follow, because it stores the hero that the button handlers pass on
 * and decides which buttons the list type shows. The handlers change nothing themselves: they hand
 * heroData, or the row itself for renaming, to the manager. ShowName stands apart from SetupHero
 * so that the manager can refresh the name after a rename without setting up the whole row.
 */
#include "heroes/ui/HeroListItem.h"

#include "dungeons/GameContent.h"
#include "heroes/ui/HeroView.h"
#include "heroes/ui/HeroesListManager.h"
#include "heroes/ui/PreferredPosition.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kRowHeight = 152;
constexpr float kButtonWidth = 200;

}  // namespace

void HeroListItem::SetupHero(const HeroPtr& hero, HeroesListType type) {
    heroData = hero;
    heroesListType = type;
    // Has to be set before ShowName, which reads it. Null is allowed here: the sprite name then
    // becomes empty, which hides the icon, and preferredPosition is hidden as well.
    unitDataTemplate = hero_view::ActiveTemplate(manager->content.library, *hero);
    icon->sprite = unitDataTemplate ? unitDataTemplate->thumbnailSpriteName : "";
    icon->SetActive(!icon->sprite.empty());
    ShowName();
    level->text = hero_view::LevelText(*hero);
    cost->text = std::to_string(hero->cost);
    if (unitDataTemplate)
        preferredPosition->Setup(*unitDataTemplate);
    preferredPosition->GetNode()->SetActive(unitDataTemplate != nullptr);

    const bool recruit = type == HeroesListType::Recruits;
    const bool mine = type == HeroesListType::MyHeroes;
    const bool forBattle = type == HeroesListType::ForBattle;
    // An empty std::function converts to false, so a screen that has not set a callback gets no
    // button for it. With showClassTree set and showUnitInformation empty, a MyHeroes row shows
    // Details, Evolve, Rename and Release, but no Equipment.
    const bool tree = static_cast<bool>(manager->showClassTree);
    const bool information = static_cast<bool>(manager->showUnitInformation);
    hireButton->SetActive(recruit);
    costObject->SetActive(recruit);
    detailsButton->SetActive((recruit || mine) && tree);
    releaseButton->SetActive(mine);
    changeClassButton->SetActive(mine && tree);
    editNameButton->SetActive(mine);
    heroEquipment->SetActive((mine || forBattle) && information);
    // A battleSlotId of -1 means the hero holds no slot. In a ForBattle row, -1 gives the Select
    // button and, for example, 2 gives the team text, never both.
    selectButton->SetActive(forBattle && hero->battleSlotId == -1);
    inTeamText->SetActive(forBattle && hero->battleSlotId != -1);
    // Comes after the SetActive calls, so that the row is fitted to the final set of buttons;
    // Build gives the group a width of 0. The cast is unchecked and holds because Build puts
    // hireButton directly into a LayoutGroup.
    ui::FitRow(*static_cast<LayoutGroup*>(hireButton->Parent()));
}

void HeroListItem::ShowName() {
    heroName->text = hero_view::DisplayName(*heroData, unitDataTemplate.get());
}

void HeroListItem::HireHero() {
    manager->HireHero(heroData);
}

void HeroListItem::ReleaseHero() {
    manager->ShowReleaseHeroPopup(heroData);
}

void HeroListItem::ShowHeroNamePopup() {
    manager->ShowHeroNamePopup(*this);
}

void HeroListItem::ShowClassTree() {
    manager->ShowClassTree(heroData);
}

void HeroListItem::ShowClassChangeTree() {
    manager->ShowClassChangeTree(heroData);
}

void HeroListItem::HeroEquipment() {
    manager->ShowUnitEquipment(heroData);
}

void HeroListItem::SelectHero() {
    manager->SelectHero(heroData);
}

HeroListItem& HeroListItem::Build(Node& container, HeroesListManager& manager) {
    Image& row = ui::AddPanel(container, "HeroListItem");
    row.SetSize({0, kRowHeight});
    row.pointerTarget = false;
    auto* self = row.AddBehaviour<HeroListItem>();
    self->manager = &manager;

    Image& frame = ui::AddPanel(row, "iconFrame", ui::kBackground);
    // 12 above and 12 below the 128 square add up to the row height of 152. The square ends at
    // 140, and the texts begin at 164.
    frame.SetFrame(12, 12, 128, 128);
    frame.pointerTarget = false;
    Image& icon = ui::AddIcon(frame, "icon", "");
    icon.Stretch();
    self->icon = &icon;

    Text& name = ui::AddText(row, "heroName", "", ui::kHeading);
    name.SetFrame(164, 12, 600, 64);
    name.font = FontFace::SansBold;
    self->heroName = &name;
    Text& level = ui::AddText(row, "level", "", ui::kBody);
    level.SetFrame(164, 84, 200, 52);
    level.color = ui::kSecondary;
    self->level = &level;

    self->preferredPosition = &PreferredPosition::Build(row);
    self->preferredPosition->GetNode()->SetFrame(380, 92, 4 * PreferredPosition::kMarkerSize + 24,
                                                 PreferredPosition::kMarkerSize);

    auto* costObject = row.Add<Node>("costObject");
    // Right of the longest name the name box holds.
    costObject->SetFrame(800, 40, 240, 72);
    // Icon and number are children of costObject, so SetupHero hides both with one call. The
    // number starts at 68 and its 172 fill the width of 240.
    Image& gold = ui::AddIcon(*costObject, "goldIcon", "UI/gold");
    gold.SetFrame(0, 8, 56, 56);
    Text& cost = ui::AddText(*costObject, "cost", "", ui::kHeading);
    cost.SetFrame(68, 0, 172, 72);
    cost.color = ui::kAccent;
    self->costObject = costObject;
    self->cost = &cost;

    Text& inTeam = ui::AddText(row, "inTeamText", "In the team", ui::kBody, TextAlign::Right);
    inTeam.SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    inTeam.SetPosition({-48, 0});
    inTeam.SetSize({300, 56});
    inTeam.color = ui::kSecondary;
    inTeam.SetActive(false);
    self->inTeamText = &inTeam;

    auto* buttons = row.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    buttons->SetPosition({-24, 0});
    buttons->SetSize({0, 96});
    auto add = [&](const char* nodeName, const char* label, bool primary,
                   void (HeroListItem::*action)()) {
        Button& b = ui::AddTextButton(*buttons, nodeName, label, primary);
        b.SetSize({kButtonWidth, 96});
        // The listener copies self and action because it runs after Build has returned, when the
        // parameters of this lambda no longer exist.
        b.AddListener([self, action] { (self->*action)(); });
        return &b;
    };
    self->detailsButton = add("detailsButton", "Details", false, &HeroListItem::ShowClassTree);
    self->heroEquipment = add("heroEquipment", "Equipment", false, &HeroListItem::HeroEquipment);
    self->changeClassButton =
        add("changeClassButton", "Evolve", false, &HeroListItem::ShowClassChangeTree);
    self->editNameButton = add("editNameButton", "Rename", false, &HeroListItem::ShowHeroNamePopup);
    self->releaseButton = add("releaseButton", "Release", false, &HeroListItem::ReleaseHero);
    self->hireButton = add("hireButton", "Recruit", true, &HeroListItem::HireHero);
    self->selectButton = add("selectButton", "Select", true, &HeroListItem::SelectHero);
    return *self;
}

}  // namespace gh
