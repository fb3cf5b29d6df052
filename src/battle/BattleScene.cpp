/*
 * Assembles the battle scene as a tree of nodes under one stretched canvas and ties it together
 * through a single BattleManager. The manager node is made early because the HUD, the effects
 * view, the popups and the buttons are all handed that manager or one of the two helper managers
 * hung on it. Settings from the config go into the manager and its model first, then the widgets
 * are built around them. Registration only stores a builder with the engine, so the tree comes
 * into being when the engine runs that builder.
 */
#include "battle/BattleScene.h"

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleWidgets.h"
#include "battle/BoardGeometry.h"
#include "battle/SpellEffectsView.h"
#include "battle/TargetPreview.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "battle/ui/BattleHud.h"
#include "battle/ui/BattlePopups.h"
#include "battle/ui/BattleStyle.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "spells/SpellInfoPopup.h"

namespace gh {

namespace {

// Attaches no listener; the caller does that on the returned button. The label is stretched over
// the whole button so that its centred text sits in the middle.
Button* AddButton(Node& parent, const char* name, const char* label, float x, float y, float w,
                  float h) {
    auto* button = parent.Add<Button>(name);
    button->SetFrame(x, y, w, h);
    button->color = battleui::kRaised;
    button->outline = battleui::kBorder;
    button->outlineWidth = 2;
    auto* text = button->Add<Text>("label", label);
    text->Stretch();
    text->align = TextAlign::Center;
    text->font = FontFace::SansBold;
    return button;
}

}  // namespace

void BuildBattleScene(Scene& scene, const BattleSceneConfig& config) {
    Node& canvas = *scene.Root().Add<Node>("Canvas");
    canvas.Stretch();

    auto* background = canvas.Add<Image>("backgroundImage");
    background->Stretch();
    background->color = battleui::kBackground;
    // The image covers the whole canvas, so it is kept from being a pointer target itself.
    background->pointerTarget = false;

    // Heroes on the left, position 3 nearest the middle; enemies on the right.
    auto* left = canvas.Add<Node>("leftTeamContainer");
    left->SetFrame(board::kLeftX, board::kCardsY, board::kSideWidth, board::kCardHeight);
    auto* right = canvas.Add<Node>("rightTeamContainer");
    right->SetFrame(board::kRightX, board::kCardsY, board::kSideWidth, board::kCardHeight);

    Node* battleNode = canvas.Add<Node>("BattleManager");
    auto* battle = battleNode->AddBehaviour<BattleManager>();
    BattleModel& model = battle->Model();
    model.hooks = config.hooks;
    model.fullUnitsControll = config.fullUnitsControll;
    model.autoBattle = config.autoBattle;
    battle->showInstantWinButton = config.showInstantWinButton;
    model.useRaidKey = config.useRaidKey;
    battle->backgroundImage = background;
    battle->leftTeamContainer = left;
    battle->rightTeamContainer = right;

    auto templates = battleNode->Add<Node>("templates");
    // The templates hang in the scene under an inactive parent, so they stay out of sight while
    // the manager holds plain pointers to them.
    templates->SetActive(false);
    battle->unitCardTemplate = templates->AddChild(UnitCard::BuildTemplate());
    battle->orderIcon = templates->AddChild(OrderIcon::BuildTemplate());

    battlehud::BuildTopBar(canvas, *battle);
    battlehud::BuildInfoPanel(canvas, *battle, config.autoBattle);
    battlehud::BuildSpeedControls(canvas, *battle);

    Node* logNode = canvas.Add<Node>("BattleLogManager");
    battle->battleLogManager = logNode->AddBehaviour<BattleLogManager>();
    Node* statsNode = canvas.Add<Node>("BattleStatsManager");
    battle->battleStatsManager = statsNode->AddBehaviour<BattleStatsManager>();

    // Effects and floating texts draw above the cards.
    Node* spellNode = canvas.Add<Node>("SpellManager");
    spellNode->Stretch();
    spellNode->SetDrawOrder(800);
    auto* effects = spellNode->AddBehaviour<SpellEffectsView>();
    effects->battle = battle;
    battle->spellView = effects;
    model.SetSkills(config.skills);

    TargetPreview::Build(canvas, *battle);
    battlehud::BuildOverlays(canvas, *battle);
    battlehud::BuildEndPanels(canvas, *battle);

    // These builders dereference the helper managers, so both must already be assigned to the
    // battle manager.
    BuildBattleStatsPopup(canvas, *battle->battleStatsManager);
    BuildBattleLogPopup(canvas, *battle->battleLogManager);
    auto* logButton = AddButton(canvas, "battleLogButton", "Log", 1456, 16, 104, 96);
    // The log manager is looked up through the battle manager at click time, not when the button
    // is built.
    logButton->AddListener([battle] { battle->battleLogManager->DisplayBattleLogPopup(); });
    auto* statsButton = AddButton(canvas, "battleStatsButton", "Stats", 1576, 16, 104, 96);
    statsButton->AddListener([battle] { battle->battleStatsManager->DisplayBattleStatsPopup(); });
}

void RegisterBattleScene(Engine& engine, BattleSceneConfig config) {
    // The lambda holds its own copy of the config, so the caller's may go away. The copy still
    // shares the skills pointer, so that library must be alive whenever the scene is built.
    engine.RegisterScene(kBattleSceneName,
                         [config](Scene& scene) { BuildBattleScene(scene, config); });
}

}  // namespace gh
