/*
 * Assembles the dungeon selection screen: three cards for the random dungeon, the infinite dungeon
 * and the raids, the popups they open, and the hero panels that take the cards' place. The
 * builders create nodes, attach behaviours to them and fill the behaviours' pointers by hand.
 * Popups come before the cards whose buttons open them, because the button listeners capture them.
 * Once the scene is built, the behaviours and listeners do the work.
 */
#include "dungeons/ui/DungeonSelectScene.h"

#include "dungeons/GameContent.h"
#include "dungeons/ui/DungeonLootPopup.h"
#include "dungeons/ui/DungeonsList.h"
#include "dungeons/ui/KeySelectPopup.h"
#include "dungeons/ui/RandomDungeonPanel.h"
#include "heroes/ui/HeroesList.h"
#include "heroes/ui/HeroesListManager.h"
#include "heroes/ui/HeroesScene.h"
#include "heroes/ui/HeroesSelectManager.h"
#include "heroes/ui/UnitInformation.h"
#include "platform/Scene.h"
#include "progression/WarningHost.h"
#include "ui/TopRightBar.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kCardTop = 200;
// Three cards and the two gaps between them exactly fill the 1920-wide canvas inside its margins.
constexpr float kCardWidth = (1920 - 2 * ui::kMargin - 2 * ui::kGap) / 3;
constexpr float kCardHeight = 680;

// The dungeon cards stand aside while a hero panel is shown.
class ChoiceVisibility : public Behaviour {
  public:
    Node* choice = nullptr;
    HeroesListManager* manager = nullptr;
    void Update() override {
        // The hero list is dereferenced unchecked, so manager->heroesList must be set before the
        // first Update; the other two panels may be absent.
        const bool panel = manager->heroesList->GetNode()->ActiveSelf() ||
                           (manager->heroesSelectManager &&
                            manager->heroesSelectManager->GetNode()->ActiveSelf()) ||
                           (manager->unitInformation && manager->unitInformation->ActiveSelf());
        // Visibility is worked out afresh on each Update, so the panels need not report when they
        // open or close.
        choice->SetActive(!panel);
    }
};

const Resources& Assets(HeroesListManager& manager) {
    return manager.content.library.GetResources();
}

// Builds the frame the three cards share: backdrop on top, heading below it, and the space from
// about y = 384 left to the caller. The column counts from 0, and each step moves the card right
// by one card width plus a gap.
Image& AddCard(Node& parent, const char* name, int column, const char* heading,
               const char* backdrop, const Resources& resources) {
    Image& card = ui::AddPanel(parent, name);
    card.SetFrame(static_cast<float>(column) * (kCardWidth + ui::kGap), 0, kCardWidth, kCardHeight);
    card.pointerTarget = false;
    // The backdrops are the dungeons' own pictures; a card without one stays plain.
    Image& picture =
        ui::AddIcon(card, "backdrop", resources.Resolve(backdrop, ".png") ? backdrop : "");
    // The sprite name is empty when the backdrop did not resolve; hiding the picture then leaves
    // the plain panel.
    picture.SetActive(!picture.sprite.empty());
    // Inset by 2 on the left, right and top, so the panel's edge stays visible around the picture.
    picture.SetFrame(2, 2, kCardWidth - 4, 300);
    picture.preserveAspect = false;
    Text& title = ui::AddText(card, "heading", heading, ui::kHeading, TextAlign::Center);
    title.SetFrame(0, 316, kCardWidth, 64);
    title.font = FontFace::SerifBold;
    return card;
}

// The y position is relative to the card. All three cards pass 560 for their main button, which
// keeps the buttons on one line.
Button& AddCardButton(Node& card, const char* name, const char* label, bool primary, float y) {
    Button& b = ui::AddTextButton(card, name, label, primary);
    b.SetFrame(ui::kMargin, y, kCardWidth - 2 * ui::kMargin, ui::kButtonHeight);
    return b;
}

// The settings and loot popups must already exist and live as long as the card, since its button
// listeners keep references to them.
void BuildRandomCard(Node& cards, HeroesListManager& manager, RandomDungeonSettings& settings,
                     DungeonLootPopup& loot) {
    Image& card = AddCard(cards, RandomDungeonPanel::kName, 0, "Random Dungeon",
                          "Backgrounds/Whispering Woods", Assets(manager));
    auto* panel = card.AddBehaviour<RandomDungeonPanel>();
    panel->heroesListManager = &manager;
    // The level and difficulty texts share one line, each taking half the card's width. They start
    // empty and are handed to the panel behaviour.
    Text& level = ui::AddText(card, "levelInfo", "", ui::kBody, TextAlign::Center);
    level.SetFrame(0, 384, kCardWidth / 2, 48);
    panel->levelInfo = &level;
    Text& difficulty = ui::AddText(card, "difficultyInfo", "", ui::kBody, TextAlign::Center);
    difficulty.SetFrame(kCardWidth / 2, 384, kCardWidth / 2, 48);
    difficulty.color = ui::kAccent;
    panel->difficultyInfo = &difficulty;

    auto* row = card.Add<LayoutGroup>("buttons", LayoutKind::Row);
    row->SetFrame(ui::kMargin, 448, kCardWidth - 2 * ui::kMargin, ui::kButtonHeight);
    row->expandCross = true;
    Button& settingsButton = ui::AddTextButton(*row, "DisplayPanel", "Settings");
    // Two buttons of this width plus the gap between them add up to the row's width. The height of
    // 0 is left to the row's expandCross.
    settingsButton.SetSize({(kCardWidth - 2 * ui::kMargin - ui::kGap) / 2, 0});
    settingsButton.AddListener([&settings] { settings.DisplayPanel(); });
    Button& drops = ui::AddTextButton(*row, "ShowRandomDungeonLoot", "Drops");
    drops.SetSize({(kCardWidth - 2 * ui::kMargin - ui::kGap) / 2, 0});
    drops.AddListener([&loot] { loot.ShowRandomDungeonLoot(); });
    Button& play = AddCardButton(card, "PlayRandomDungeon", "Play", true, 560);
    // The pointer is captured by value: it is a local variable, and the listener runs long after
    // this function has returned.
    play.AddListener([panel] { panel->PlayRandomDungeon(); });
}

void BuildInfiniteCard(Node& cards, HeroesListManager& manager) {
    Image& card = AddCard(cards, "InfiniteDungeon", 1, "Infinite Dungeon",
                          "Backgrounds/Throne of the Dreamless", Assets(manager));
    auto* infinite = card.AddBehaviour<InfiniteDungeon>();
    infinite->heroesListManager = &manager;
    Text& rank = ui::AddText(card, "rankText", "", ui::kBody, TextAlign::Center);
    rank.SetFrame(0, 384, kCardWidth, 48);
    rank.color = ui::kAccent;
    infinite->rankText = &rank;
    // The wording repeats what GenerateInfiniteDungeonStageData builds, a single wave of kWaveSize
    // enemies, so a change there needs a change here.
    Text& about = ui::AddText(card, "about", "One wave of four at a rising rank.", ui::kSmall,
                              TextAlign::Center);
    about.SetFrame(ui::kMargin, 448, kCardWidth - 2 * ui::kMargin, 96);
    about.color = ui::kSecondary;
    about.wrap = true;
    Button& play = AddCardButton(card, "PlayInfiniteDungeon", "Play", true, 560);
    play.AddListener([infinite] { infinite->PlayInfiniteDungeon(); });
}

// Builds the popup for the random dungeon's level and difficulty and returns its behaviour, so
// that the card's Settings button can open it.
RandomDungeonSettings& BuildSettingsPopup(Node& canvas) {
    Image& panel = AddPopup(canvas, "RandomDungeonSettings", {1240, 800}, "Random Dungeon");
    // The behaviour sits on the panel's parent, the node AddPopup wraps around the panel, as with
    // the other popups here.
    auto* settings = panel.Parent()->AddBehaviour<RandomDungeonSettings>();
    // Closing the popup and pressing Done both go through HidePanel, so anything done there
    // happens either way.
    PopupOf(panel).onClose = [settings] { settings->HidePanel(); };
    Text& description = ui::AddText(panel, "levelDescription", "", ui::kBody, TextAlign::Center);
    description.SetFrame(ui::kMargin, 128, 1240 - 2 * ui::kMargin, 48);
    description.color = ui::kSecondary;
    settings->levelDescription = &description;

    auto* stepper = panel.Add<LayoutGroup>("levelContainer", LayoutKind::Row);
    // Room for five children and the four gaps between them: four step buttons of 160 and the
    // level box of 260.
    stepper->SetFrame(170, 200, 4 * 160 + 260 + 4 * ui::kGap, 112);
    stepper->expandCross = true;
    settings->levelContainer = stepper;
    // Adds one step button. The action is a pointer to a member function, and the listener copies
    // it together with the settings pointer because both are locals that end before a click can
    // arrive.
    auto step = [&](const char* name, const char* label, void (RandomDungeonSettings::*action)()) {
        Button& b = ui::AddTextButton(*stepper, name, label);
        b.SetSize({160, 0});
        b.FindAs<Text>("label")->fontSize = ui::kHeading;
        b.AddListener([settings, action] { (settings->*action)(); });
    };
    // The row lays its children out in the order they are added, so the level box has to be
    // created between the minus and the plus buttons.
    step("DecreaseTen", "-10", &RandomDungeonSettings::DecreaseTen);
    step("DecreaseOne", "-1", &RandomDungeonSettings::DecreaseOne);
    Image& box = ui::AddPanel(*stepper, "levelBox", ui::kBackground);
    box.SetSize({260, 0});
    box.pointerTarget = false;
    Text& level = ui::AddText(box, "randomDungeonLevel", "", 56, TextAlign::Center);
    level.Stretch();
    level.font = FontFace::SerifBold;
    level.color = ui::kAccent;
    settings->randomDungeonLevel = &level;
    step("IncreaseOne", "+1", &RandomDungeonSettings::IncreaseOne);
    step("IncreaseTen", "+10", &RandomDungeonSettings::IncreaseTen);

    Text& difficultyLabel =
        ui::AddText(panel, "difficultyLabel", "Difficulty", ui::kBody, TextAlign::Center);
    difficultyLabel.SetFrame(ui::kMargin, 344, 1240 - 2 * ui::kMargin, 48);
    difficultyLabel.color = ui::kSecondary;
    auto* grid = panel.Add<LayoutGroup>("difficultyContainer", LayoutKind::Grid);
    grid->cellSize = {280, ui::kButtonHeight};
    grid->columns = 3;
    // Three columns by two rows, centred in the 1240-wide panel: six cells, as many as there are
    // difficulties in DungeonWaves' quality mapping.
    grid->SetFrame((1240 - (3 * 280 + 2 * ui::kGap)) / 2, 408, 3 * 280 + 2 * ui::kGap,
                   2 * ui::kButtonHeight + ui::kGap);
    settings->difficultyContainer = grid;
    Button& done = ui::AddTextButton(panel, "HidePanel", "Done", true);
    // Anchored to the middle of the panel's bottom edge. Since y grows downwards, the negative
    // offset lifts the button by one margin.
    done.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    done.SetPosition({0, -ui::kMargin});
    done.SetSize({320, ui::kButtonHeight});
    done.AddListener([settings] { settings->HidePanel(); });
    return *settings;
}

DungeonLootPopup& BuildLootPopup(Node& canvas, GameContent& content) {
    // The title is left empty because each of the two Show methods writes its own before the popup
    // appears.
    Image& panel = AddPopup(canvas, "dungeonLootPopup", {1400, 720}, "");
    // Opened from the raid list too, so it stands above the other popups.
    panel.Parent()->SetDrawOrder(110);
    // Placed on the popup's outer node, because ShowTiles and ClosePopup switch the behaviour's
    // own node on and off; on the panel it would leave the outer node standing.
    auto* loot = panel.Parent()->AddBehaviour<DungeonLootPopup>(content);
    PopupOf(panel).onClose = [loot] { loot->ClosePopup(); };
    // Relies on AddPopup naming its heading node "title"; the result is used without a check on
    // the next line.
    loot->title = panel.FindAs<Text>("title");
    loot->title->fontSize = ui::kBody;
    ScrollList& list = ui::AddScrollList(panel, "lootContainer");
    list.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    // Turns the scroll list's content into a grid of square cells, which ShowTiles clears and
    // refills.
    LayoutGroup* grid = list.Content();
    grid->kind = LayoutKind::Grid;
    grid->cellSize = {128, 128};
    loot->lootContainer = grid;
    Text& empty = ui::AddText(panel, "noDrops", "No crafting reagents drop here.", ui::kBody,
                              TextAlign::Center);
    // Covers the same area as the list; ShowTiles activates it only when there are no reagents.
    empty.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    empty.color = ui::kSecondary;
    loot->emptyText = &empty;
    return *loot;
}

// Puts the card among the other cards, so it is hidden with them, but the two popups on the
// canvas, where ChoiceVisibility does not reach them.
void BuildRaids(Node& cards, Node& canvas, GameContent& content, HeroesListManager& manager,
                DungeonLootPopup& loot) {
    Image& card = AddCard(cards, "DungeonsList", 2, "Raids", "Backgrounds/Halls of the Restless",
                          content.library.GetResources());
    auto* raids = card.AddBehaviour<DungeonsList>(content);
    raids->dungeonLootPopup = &loot;
    Text& about = ui::AddText(card, "about",
                              "Authored dungeons with a boss at the end, opened with a raid key.",
                              ui::kSmall, TextAlign::Center);
    about.SetFrame(ui::kMargin, 384, kCardWidth - 2 * ui::kMargin, 160);
    about.color = ui::kSecondary;
    about.wrap = true;
    Button& open = AddCardButton(card, "ShowPopup", "Choose a raid", true, 560);
    open.AddListener([raids] { raids->ShowPopup(); });

    Image& listPanel = AddPopup(canvas, "dungeonsListPopup", {1600, 960}, "Raids");
    // The outer node, not the panel, is what the list behaviour gets as its popup.
    raids->dungeonsListPopup = listPanel.Parent();
    PopupOf(listPanel).onClose = [raids] { raids->ClosePopup(); };
    ScrollList& list = ui::AddScrollList(listPanel, "dungeonsListContainer");
    list.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    raids->dungeonsListContainer = list.Content();

    Image& keysPanel = AddPopup(canvas, "keySelectPopup", {1200, 600}, "Choose a raid key");
    // Below the loot popup's 110, so the loot popup is drawn over this one.
    keysPanel.Parent()->SetDrawOrder(105);
    auto* keys = keysPanel.Parent()->AddBehaviour<KeySelectPopup>();
    keys->heroesListManager = &manager;
    // The raid list and the key popup point at each other. The second half of the link is set at
    // the end, once the key popup is complete.
    keys->dungeonsList = raids;
    PopupOf(keysPanel).onClose = [keys] { keys->ClosePopup(); };
    ScrollList& keyList = ui::AddScrollList(keysPanel, "keysContainer");
    keyList.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    LayoutGroup* keyGrid = keyList.Content();
    keyGrid->kind = LayoutKind::Grid;
    keyGrid->cellSize = {128, 128};
    keys->keysContainer = keyGrid;
    Text& none = ui::AddText(keysPanel, "noKeysText",
                             "You have no raid keys. Raid keys drop from random dungeons.",
                             ui::kBody, TextAlign::Center);
    none.Stretch(ui::kMargin, 128, ui::kMargin, ui::kMargin);
    none.color = ui::kSecondary;
    none.wrap = true;
    keys->noKeysText = &none;
    raids->keySelectPopup = keys;
}

}  // namespace

// Fills an empty scene from top to bottom. The order matters where one part captures or
// dereferences another: manager and popups first, then the cards, then the hero panels, and last
// the behaviour that watches them.
void BuildDungeonSelectScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    Text& title = ui::AddText(canvas, "title", "Dungeons", ui::kTitle);
    title.SetFrame(ui::kMargin, ui::kMargin, 800, 96);
    title.font = FontFace::SerifBold;
    TopRightBar::Build(canvas);

    auto* controller = canvas.Add<Node>(HeroesListManager::kName);
    // A node without size that only carries the manager. The cards store a pointer to it now,
    // although its hero panels are attached further down.
    controller->SetSize({0, 0});
    auto* manager = controller->AddBehaviour<HeroesListManager>(content);

    auto* cards = canvas.Add<Node>("dungeonChoice");
    // The cards are positioned relative to this node, and hiding it hides all three at once.
    cards->SetFrame(ui::kMargin, kCardTop, 3 * kCardWidth + 2 * ui::kGap, kCardHeight);
    DungeonLootPopup& loot = BuildLootPopup(canvas, content);
    RandomDungeonSettings& settings = BuildSettingsPopup(canvas);
    BuildRandomCard(*cards, *manager, settings, loot);
    BuildInfiniteCard(*cards, *manager);
    BuildRaids(*cards, canvas, content, *manager, loot);

    auto* area = canvas.Add<Node>("panels");
    // Reaches from y = 160 to one margin above the canvas bottom and so overlaps the cards, which
    // start at 200; the two are not meant to show together.
    area->SetFrame(ui::kMargin, 160, 1920 - 2 * ui::kMargin, 1080 - 160 - ui::kMargin);
    manager->heroesList =
        &HeroesList::Build(*area, "heroesList", HeroesListType::ForBattle, *manager);
    HeroesSelectManager::Build(*area, canvas, *manager);
    UnitInformation::Build(*area, content, *manager);
    BuildHeroPopups(canvas, *manager);

    // Added after manager->heroesList is set, because its Update reads that pointer without a
    // check.
    auto* visibility = canvas.AddBehaviour<ChoiceVisibility>();
    visibility->choice = cards;
    visibility->manager = manager;
}

}  // namespace gh
