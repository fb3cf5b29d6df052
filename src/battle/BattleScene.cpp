#include "battle/BattleScene.h"

#include "battle/AIManager.h"
#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleWidgets.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "battle/ui/BattlePopups.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "spells/SpellInfoPopup.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

Button* AddButton(Node& parent, const char* name, const char* label, float x, float y, float w,
                  float h) {
    auto* button = parent.Add<Button>(name);
    button->SetFrame(x, y, w, h);
    button->color = Color::Hex("#6b5b3e");
    auto* text = button->Add<Text>("label", label);
    text->Stretch();
    text->align = TextAlign::Center;
    return button;
}

Image* AddPanel(Node& parent, const char* name, const char* title) {
    auto* panel = parent.Add<Image>(name);
    panel->Stretch();
    panel->color = Color::Hex("#0d0c0bd9");
    panel->SetActive(false);
    auto* text = panel->Add<Text>("title", title);
    text->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    text->SetPosition({0, -120});
    text->SetSize({900, 100});
    text->align = TextAlign::Center;
    text->font = FontFace::SerifBold;
    text->fontSize = 72;
    return panel;
}

LayoutGroup* AddRow(Node& parent, const char* name, float x, float y, float w, float h) {
    auto* row = parent.Add<LayoutGroup>(name, LayoutKind::Row);
    row->SetFrame(x, y, w, h);
    row->spacing = 20;
    return row;
}

}  // namespace

void BuildBattleScene(Scene& scene, const BattleSceneConfig& config) {
    Node& canvas = *scene.Root().Add<Node>("Canvas");
    canvas.Stretch();

    auto* background = canvas.Add<Image>("backgroundImage");
    background->Stretch();
    background->color = Color::Hex("#3a3328");
    background->pointerTarget = false;

    auto* left = AddRow(canvas, "leftTeamContainer", 40, 300, 880, 420);
    left->spacing = 20;
    auto* right = AddRow(canvas, "rightTeamContainer", 1000, 300, 880, 420);
    auto* order = AddRow(canvas, "unitsOrderContainer", 40, 120, 1200, 72);
    order->spacing = 8;

    Node* battleNode = canvas.Add<Node>("BattleManager");
    auto* battle = battleNode->AddBehaviour<BattleManager>();
    battle->hooks = config.hooks;
    battle->fullUnitsControll = config.fullUnitsControll;
    battle->autoBattle = config.autoBattle;
    battle->showInstantWinButton = config.showInstantWinButton;
    battle->useRaidKey = config.useRaidKey;
    battle->backgroundImage = background;
    battle->leftTeamContainer = left;
    battle->rightTeamContainer = right;
    battle->unitsOrderContainer = order;

    auto templates = battleNode->Add<Node>("templates");
    templates->SetActive(false);
    battle->unitCardTemplate = templates->AddChild(UnitCard::BuildTemplate());
    battle->orderIcon = templates->AddChild(OrderIcon::BuildTemplate());

    Node* aiNode = canvas.Add<Node>("AIManager");
    battle->aiManager = aiNode->AddBehaviour<AIManager>();
    battle->aiManager->battleManager = battle;

    Node* infoNode = canvas.Add<Node>("UnitBattleInfo");
    infoNode->SetFrame(40, 780, 1840, 260);
    battle->unitBattleInfo = infoNode->AddBehaviour<UnitBattleInfo>();
    battle->unitBattleInfo->battleManager = battle;
    auto* panelSpells = infoNode->Add<LayoutGroup>("spellsContainer", LayoutKind::Row);
    panelSpells->SetFrame(900, 20, 900, 130);
    panelSpells->spacing = 12;
    battle->unitBattleInfo->spellsContainer = panelSpells;
    battle->unitBattleInfo->spellInfoPopup = SpellInfoPopup::Build(*infoNode);

    Node* logNode = canvas.Add<Node>("BattleLogManager");
    battle->battleLogManager = logNode->AddBehaviour<BattleLogManager>();
    Node* statsNode = canvas.Add<Node>("BattleStatsManager");
    battle->battleStatsManager = statsNode->AddBehaviour<BattleStatsManager>();

    battle->stageInfo = StageInfo::Build(canvas);
    battle->stageTitle = StageTitle::Build(canvas);
    auto* boss = canvas.Add<Text>("bossTitle", "Boss");
    boss->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    boss->SetSize({720, 140});
    boss->align = TextAlign::Center;
    boss->font = FontFace::SerifBold;
    boss->fontSize = 96;
    boss->color = Color::Hex("#c0392b");
    boss->SetActive(false);
    battle->bossTitle = boss;

    auto* skip = AddButton(canvas, "SkipTurn", "Skip", 1560, 700, 150, 60);
    skip->AddListener([battle] {
        if (UnitCard* unit = battle->GetSelectedUnit())
            battle->Execute(BattleCommand::Skip(unit));
    });
    auto* move = AddButton(canvas, "moveButton", "Move", 1730, 700, 150, 60);
    battle->moveButton = move;
    move->AddListener([battle] { battle->MoveButtonClick(); });
    // Auto battle: the AI decides for the heroes too.
    auto* autoBattle = canvas.Add<Toggle>("autoBattleToggle");
    autoBattle->SetFrame(1390, 700, 150, 60);
    autoBattle->color = Color::Hex("#6b5b3e");
    auto* autoLabel = autoBattle->Add<Text>("label", "Auto");
    autoLabel->Stretch();
    autoLabel->align = TextAlign::Center;
    autoBattle->isOn = config.autoBattle;
    autoBattle->onValueChanged = [battle, autoBattle](bool on) {
        autoBattle->color = Color::Hex(on ? "#b08d3c" : "#6b5b3e");
        battle->SetAutoBattle(on);
    };
    auto* highlight = move->Add<Image>("moveButtonHighlite");
    highlight->Stretch(-4, -4, -4, -4);
    highlight->color = Color{0, 0, 0, 0};
    highlight->outline = Color::Hex("#f2c14e");
    highlight->outlineWidth = 3;
    highlight->pointerTarget = false;
    highlight->SetActive(false);
    battle->moveButtonHighlite = highlight;
    auto* pauseButton = AddButton(canvas, "ShowPausePanel", "II", 1820, 20, 80, 80);
    pauseButton->AddListener([battle] { battle->ShowPausePanel(); });
    auto* instantWin = AddButton(canvas, "instantWinButton", "Win", 1700, 20, 100, 80);
    instantWin->AddListener([battle] { battle->ShowWinScreen(); });
    instantWin->SetActive(false);
    battle->instantWinButton = instantWin;

    // Effects and floating texts draw above the cards.
    Node* spellNode = canvas.Add<Node>("SpellManager");
    spellNode->Stretch();
    auto* spells = spellNode->AddBehaviour<SpellManager>();
    spells->battleManager = battle;
    spells->battleLogManager = battle->battleLogManager;
    spells->battleStatsManager = battle->battleStatsManager;
    spells->skillLibrary = config.skills;
    battle->spellManager = spells;

    auto* dead = AddPanel(canvas, "deadPanel", "Defeat");
    AddButton(*dead, "RestartGame", "Try again", 885, 600, 150, 60)->AddListener([battle] {
        battle->RestartGame();
    });
    battle->deadPanel = dead;
    battle->wonPanel = AddPanel(canvas, "wonPanel", "Victory");
    auto* pause = AddPanel(canvas, "pausePanel", "Paused");
    AddButton(*pause, "ClosePausePanel", "Continue", 800, 600, 150, 60)->AddListener([battle] {
        battle->ClosePausePanel();
    });
    AddButton(*pause, "RestartGame", "Restart", 970, 600, 150, 60)->AddListener([battle] {
        battle->RestartGame();
    });
    battle->pausePanel = pause;

    BuildBattleStatsPopup(canvas, *battle->battleStatsManager);
    BuildBattleLogPopup(canvas, *battle->battleLogManager);
    auto* logButton = AddButton(canvas, "battleLogButton", "Log", 1460, 20, 110, 80);
    logButton->AddListener([battle] { battle->battleLogManager->DisplayBattleLogPopup(); });
    auto* statsButton = AddButton(canvas, "battleStatsButton", "Stats", 1580, 20, 110, 80);
    statsButton->AddListener([battle] { battle->battleStatsManager->DisplayBattleStatsPopup(); });
}

void RegisterBattleScene(Engine& engine, BattleSceneConfig config) {
    engine.RegisterScene(kBattleSceneName,
                         [config](Scene& scene) { BuildBattleScene(scene, config); });
}

}  // namespace gh
