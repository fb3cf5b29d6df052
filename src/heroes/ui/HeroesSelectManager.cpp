/*
 * Draws the team selection and turns its clicks into changes of the roster and the global data. It
 * keeps no copy of the team: AddSlots reads from HeroesData who stands in which battle slot and
 * rebuilds the cards, and UpdateTeamsList does the same for the preset rows. A click on a row
 * comes back here with that row, whose team id or price says what to change; the change is saved
 * and the affected part drawn again.
 */
#include "heroes/ui/HeroesSelectManager.h"

#include "heroes/HeroesData.h"
#include "heroes/ui/HeroesListManager.h"
#include "heroes/ui/TeamListItem.h"
#include "heroes/ui/TeamSlots.h"
#include "items/InventoryData.h"
#include "persistence/SaveTransaction.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"

namespace gh {

std::string HeroesSelectManager::InventoryWarningText(int32_t freeSlots) {
    if (freeSlots > 3)
        return {};
    if (freeSlots == 1)
        return "You have only 1 empty inventory slot";
    return "You have only " + std::to_string(freeSlots) + " empty inventory slots";
}

// Free slots are the inventory size less the items held: 20 places and 18 items leave 2, so the
// warning shows; 16 items leave 4, the text comes back empty and the panel is hidden.
void HeroesSelectManager::UpdateHeroesList() {
    const std::string warning =
        InventoryWarningText(InventoryData::GetInventorySize() -
                             static_cast<int32_t>(InventoryData::GetItemsData().size()));
    inventoryWarning->SetActive(!warning.empty());
    inventoryWarningText->text = warning;
    AddSlots();
}

namespace {

// Slot 0 stands at the back of the battle line, slot 3 at the front, facing the enemies.
void AddPlaceTag(Node& slot, int32_t id) {
    static constexpr const char* kPlaces[] = {"Back", "Middle", "Middle", "Front"};
    Image& tag = ui::AddPanel(slot, "placeTag", id == 3 ? ui::kAccent : ui::kBackground);
    tag.SetFrame(12, 12, 132, 44);
    // An empty slot is itself a button, so the tag lying on it must not take the pointer.
    tag.pointerTarget = false;
    tag.raised = false;
    Text& text = ui::AddText(tag, "placeText", kPlaces[id], ui::kSmall, TextAlign::Center);
    text.Stretch();
    text.font = FontFace::SansBold;
    text.color = id == 3 ? ui::kAccentText : ui::kSecondary;
}

}  // namespace

void HeroesSelectManager::AddSlots() {
    ui::ClearChildren(*container);
    bool anyHero = false;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (const HeroPtr hero = HeroesData::GetHeroBySlotId(slot)) {
            SlotHero& card = SlotHero::Build(*container, *heroesListManager);
            card.SetupCard(hero);
            AddPlaceTag(*card.GetNode(), slot);
            anyHero = true;
        } else {
            SlotEmpty& empty = SlotEmpty::Build(*container, *heroesListManager);
            empty.SetId(slot);
            AddPlaceTag(*empty.GetNode(), slot);
        }
    }
    // With four empty slots the button cannot be pressed; showPlayButton decides separately
    // whether it is seen at all.
    playButton->interactable = anyHero;
    playButton->SetActive(showPlayButton);
}

void HeroesSelectManager::ShowManageTeamsPopup() {
    UpdateTeamsList();
    manageTeamsPopup->SetActive(true);
}

void HeroesSelectManager::HideManageTeamsPopup() {
    manageTeamsPopup->SetActive(false);
}

void HeroesSelectManager::UpdateTeamsList() {
    ui::ClearChildren(*manageTeamsContent);
    const auto& roster = HeroesData::GetHeroesData();
    for (int32_t id = 0; id < GlobalData::totalTeamPresets; ++id) {
        TeamListItem& row =
            TeamListItem::Build(*manageTeamsContent, *this, heroesListManager->content);
        const TeamPresetData data(id, roster);
        // availableTeamPresets counts the unlocked presets, which are the lowest ids. With 2 of 5
        // unlocked, ids 0 and 1 are usable, id 2 is on sale and ids 3 and 4 wait.
        if (id < GlobalData::availableTeamPresets)
            row.SetTeamListItem(data);
        else
            row.SetLockedTeamListItem(data, id == GlobalData::availableTeamPresets);
    }
}

// Records the present line-up by adding a (team, slot) pair to the hero in each filled slot. It
// adds and does not replace, so the preset has to be empty first; a row shows its Save button only
// then.
void HeroesSelectManager::SaveTeamPreset(TeamListItem& row) {
    const int32_t teamId = row.GetTeamPresetData().teamId;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        if (const HeroPtr hero = HeroesData::GetHeroBySlotId(slot))
            hero->teamPresets.emplace_back(teamId, slot);
    }
    HeroesData::SaveHeroes();
    // Clears the rows, the clicked one included, so row must not be used past this point.
    UpdateTeamsList();
}

void HeroesSelectManager::LoadTeamPreset(TeamListItem& row) {
    const int32_t teamId = row.GetTeamPresetData().teamId;
    auto& roster = HeroesData::GetHeroesData();
    // The whole roster leaves the line first; otherwise heroes outside the preset would keep their
    // slots and two could end up sharing one.
    for (const auto& hero : roster)
        hero->SetBattleSlotId(-1);
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        HeroPtr chosen;
        for (const auto& hero : roster) {
            // There is no break: if several heroes carry the same pair, the last in the roster
            // gets the slot. If none does, the slot stays empty.
            if (hero->IsInTeamAndSLot(teamId, slot))
                chosen = hero;
        }
        if (chosen)
            chosen->SetBattleSlotId(slot);
    }
    // The slots are drawn as for any change, so the play button stays off when none of the
    // preset's heroes is left in the guild.
    AddSlots();
    HeroesData::SaveHeroes();
    HideManageTeamsPopup();
}

void HeroesSelectManager::RemoveTeamPreset(TeamListItem& row) {
    const int32_t teamId = row.GetTeamPresetData().teamId;
    for (const auto& hero : HeroesData::GetHeroesData())
        hero->RemoveFromTeamPreset(teamId);
    HeroesData::SaveHeroes();
    UpdateTeamsList();
}

void HeroesSelectManager::BuyTeamPreset(TeamListItem& row) {
    SaveTransaction saving;  // the gold and the preset in one write
    if (!GlobalData::RemoveGold(row.GetUnlockCostValue()))
        return;
    // Only the row whose id equals this count can be pressed, so adding one unlocks exactly that
    // row: with a count of 2 the price is 2 * 2000 = 4000 and id 2 becomes usable.
    GlobalData::availableTeamPresets += 1;
    GlobalData::SaveGlobalData();
    UpdateTeamsList();
}

HeroesSelectManager& HeroesSelectManager::Build(Node& parent, Node& canvas,
                                                HeroesListManager& manager) {
    auto* panel = parent.Add<Node>("heroesSelectManager");
    panel->Stretch();
    auto* self = panel->AddBehaviour<HeroesSelectManager>();
    self->heroesListManager = &manager;
    // The back button of UnitInformation tests this pointer to tell the team screen from the
    // heroes screen.
    manager.heroesSelectManager = self;

    Text& heading = ui::AddText(*panel, "teamTitle", "Choose your team", ui::kHeading);
    heading.SetFrame(0, 0, 800, 96);
    heading.font = FontFace::SerifBold;
    Button& presets = ui::AddTextButton(*panel, "ShowManageTeamsPopup", "Team presets");
    presets.SetAnchors({1, 0}, {1, 0}, {1, 0});
    presets.SetPosition({-256, 0});
    presets.SetSize({320, 96});
    presets.AddListener([self] { self->ShowManageTeamsPopup(); });
    Button& back = ui::AddTextButton(*panel, "HideHeroes", "Back");
    back.SetAnchors({1, 0}, {1, 0}, {1, 0});
    back.SetSize({240, 96});
    back.AddListener([&manager] { manager.HideHeroes(); });

    auto* slots = panel->Add<LayoutGroup>("container", LayoutKind::Row);
    slots->spacing = 32;
    slots->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    slots->SetPosition({0, 120});
    // Four cards of 420 with three gaps of 32 make 1776; the 420 and the 600 must match kSlotSize
    // of the slot cards.
    slots->SetSize({4 * 420 + 3 * 32, 600});
    self->container = slots;

    Image& warning = ui::AddPanel(*panel, "inventoryWarning", ui::kRaised);
    warning.SetAnchors({0, 1}, {0, 1}, {0, 1});
    warning.SetSize({900, 96});
    warning.outline = ui::kRed;
    warning.pointerTarget = false;
    Text& warningText = ui::AddText(warning, "inventoryWarningText", "", ui::kBody);
    warningText.Stretch(24, 0, 24, 0);
    warningText.color = ui::kRedText;
    self->inventoryWarning = &warning;
    self->inventoryWarningText = &warningText;

    Button& play = ui::AddTextButton(*panel, "playButton", "Play", true);
    play.SetAnchors({1, 1}, {1, 1}, {1, 1});
    play.SetSize({400, 112});
    play.FindAs<Text>("label")->fontSize = ui::kHeading;
    play.AddListener([&manager] { manager.PlayDungeon(); });
    self->playButton = &play;

    Image& popup = AddPopup(canvas, "manageTeamsPopup", {1600, 960}, "Team presets");
    // AddPopup returns the inner panel; its parent is the node that is shown and hidden.
    self->manageTeamsPopup = popup.Parent();
    PopupOf(popup).onClose = [self] { self->HideManageTeamsPopup(); };
    ScrollList& rows = ui::AddScrollList(popup, "manageTeamsContent");
    rows.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    self->manageTeamsContent = rows.Content();
    return *self;
}

}  // namespace gh
