/*
 * Builds the battle screen's controls as nodes under the canvas and wires them to the
 * BattleManager. Data flows both ways: button listeners call the manager, while the builders store
 * widget pointers in the manager and in UnitBattleInfo so that those can fill, show or hide them
 * later. BuildInfoPanel has to run before BuildSpeedControls, which looks up the panel by name.
 * Listeners keep the manager's address and widget pointers, so these must outlive any press. Draw
 * orders stack the layers: spell popup 1500, stage and boss titles 1800, end panels 2000.
 */
#include "battle/ui/BattleHud.h"

#include <array>
#include <string>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
#include "battle/BattleWidgets.h"
#include "battle/UnitBattleInfo.h"
#include "battle/ui/BattleStyle.h"
#include "platform/SettleOnShow.h"
#include "platform/Widgets.h"
#include "spells/SpellInfoPopup.h"
#include "ui/UserSettings.h"

namespace gh::battlehud {

namespace {

constexpr float kMargin = 32;
constexpr float kIcon = 96;
constexpr float kStripY = 72;
// The information panel spans y 632 to 1048, from kPanelY and kPanelHeight.
constexpr float kPanelY = 632;
constexpr float kPanelHeight = 416;

Text* AddText(Node& parent, const char* name, const std::string& text, float x, float y, float w,
              float h, float size, Color color = battleui::kText,
              TextAlign align = TextAlign::Left) {
    auto* t = parent.Add<Text>(name, text);
    t->SetFrame(x, y, w, h);
    t->fontSize = size;
    t->color = color;
    t->align = align;
    return t;
}

// The primary flag swaps fill, outline and label colour together, so that the label keeps its
// matching contrast with the fill.
Button* AddButton(Node& parent, const char* name, const char* label, float x, float y, float w,
                  float h, bool primary = false) {
    auto* button = parent.Add<Button>(name);
    button->SetFrame(x, y, w, h);
    button->color = primary ? battleui::kAccent : battleui::kRaised;
    button->outline = primary ? battleui::kAccent : battleui::kBorder;
    button->outlineWidth = 2;
    auto* text = button->Add<Text>("label", label);
    text->Stretch(8, 0, 8, 0);
    text->align = TextAlign::Center;
    text->fontSize = battleui::kBody;
    text->font = FontFace::SansBold;
    text->color = primary ? battleui::kAccentText : battleui::kText;
    return button;
}

// A square button showing a picture of the icon family instead of a text.
Button* AddIconButton(Node& parent, const char* name, const char* sprite, float x, float y,
                      float size) {
    // The empty text still creates a "label" child, so an icon button has two children: that label
    // and the icon.
    Button* button = AddButton(parent, name, "", x, y, size, size);
    auto* icon = button->Add<Image>("icon", sprite);
    icon->Stretch(18, 18, 18, 18);
    icon->preserveAspect = true;
    // The picture covers part of the button, so it is kept from being a pointer target and the
    // press goes to the button.
    icon->pointerTarget = false;
    return button;
}

Image* AddPanel(Node& parent, const char* name, float x, float y, float w, float h) {
    auto* panel = parent.Add<Image>(name);
    panel->SetFrame(x, y, w, h);
    panel->color = battleui::kPanel;
    panel->outline = battleui::kBorder;
    panel->outlineWidth = 2;
    panel->pointerTarget = false;
    return panel;
}

// A full-screen veil with a centred panel and its title; hidden at first.
Image* AddEndPanel(Node& canvas, const char* name, const char* title, Color titleColor,
                   float height) {
    // The veil is the node that is shown and hidden, but the box inside it is what the function
    // returns, for the caller to fill. Callers reach the veil again through Parent().
    auto* veil = canvas.Add<Image>(name);
    veil->Stretch();
    veil->color = battleui::kVeil;
    veil->SetDrawOrder(2000);
    veil->SetActive(false);
    veil->AddBehaviour<SettleOnShow>();
    auto* box = veil->Add<Image>("panel");
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSize({1040, height});
    box->color = battleui::kPanel;
    box->outline = battleui::kBorder;
    box->outlineWidth = 2;
    // 32 units are left on each side of the title: 1040 - 2 * 32 = 976.
    auto* text = AddText(*box, "title", title, 32, 32, 976, 80, battleui::kTitle, titleColor,
                         TextAlign::Center);
    text->font = FontFace::SerifBold;
    return box;
}

// Creates one row per entry of kUnitStatLines and stores its number text in `info.stats`, where
// ShowNumbers later finds it.
void BuildStats(Node& panel, UnitBattleInfo& info) {
    // Two columns of six: label, then the number right-aligned.
    constexpr std::array<std::array<float, 3>, 2> kColumns{{{232, 156, 200}, {620, 156, 96}}};
    // The index gives column and row: entry 7, fire resistance, has 7 / 6 = 1 and 7 % 6 = 1, so it
    // lands at x 620, y 130. Two columns of six take exactly the twelve entries; a thirteenth
    // would read past the end of kColumns.
    for (size_t i = 0; i < kUnitStatLines.size(); ++i) {
        const UnitStatLine& line = kUnitStatLines[i];
        const auto& c = kColumns[i / 6];
        const float y = 80 + static_cast<float>(i % 6) * 50;
        auto* row = panel.Add<Node>(std::string(line.field) + "Row");
        row->SetFrame(c[0], y, c[1] + c[2], 44);
        AddText(*row, "label", line.label, 0, 0, c[1], 44, battleui::kSmall, battleui::kSecondary);
        // `line.text` is a pointer to member that picks the field of `info.stats` to set, so
        // reordering the table moves a row on screen without mixing up the numbers.
        info.stats.*(line.text) = AddText(*row, line.field, "", c[1], 0, c[2], 44, battleui::kBody,
                                          battleui::kText, TextAlign::Right);
    }
}

Node* AddGearArea(Node& panel, const char* name, float x, float y) {
    // The empty frame and the item tile lie on top of each other.
    auto* area = panel.Add<Node>(name);
    area->SetFrame(x, y, 100, 100);
    return area;
}

}  // namespace

void BuildTopBar(Node& canvas, BattleManager& battle) {
    auto* holder = canvas.Add<Node>("ShowHideUnitsOrder");
    holder->SetFrame(kMargin, kStripY, kIcon, kIcon);
    // Created before the buttons because their listeners capture it. Its own pointers are filled
    // in further down, which is early enough since the listeners read them only on a press.
    auto* toggle = holder->AddBehaviour<ShowHideUnitsOrder>();
    auto* hide = AddIconButton(*holder, "hideUnits", "UI/arrow-left", 0, 0, kIcon);
    auto* show = AddIconButton(*holder, "showUnits", "UI/arrow-right", 0, 0, kIcon);
    // Both buttons share one frame and call the same toggle, so just one of them may be active at
    // a time. The strip starts out visible, hence "hide" is the active one.
    show->SetActive(false);
    hide->AddListener([toggle] { toggle->ShowHideUnitsOrderContainer(); });
    show->AddListener([toggle] { toggle->ShowHideUnitsOrderContainer(); });

    auto* order = canvas.Add<LayoutGroup>("unitsOrderContainer", LayoutKind::Row);
    // Room for eight icons and the seven gaps between them: 8 * 96 + 7 * 8 = 824 units, starting
    // at x 144.
    order->SetFrame(kMargin + kIcon + 16, kStripY, 8 * kIcon + 7 * 8, kIcon);
    order->spacing = 8;
    battle.unitsOrderContainer = order;
    toggle->unitsOrderContainer = order;
    toggle->showUnits = show;
    toggle->hideUnits = hide;

    battle.stageInfo = StageInfo::Build(canvas);
}

void BuildInfoPanel(Node& canvas, BattleManager& battle, bool autoBattle) {
    Image* panel =
        AddPanel(canvas, "UnitBattleInfo", kMargin, kPanelY, 1920 - 2 * kMargin, kPanelHeight);
    // The behaviour lives on the panel node, and both sides get a pointer to the other before any
    // child is built.
    auto* info = panel->AddBehaviour<UnitBattleInfo>();
    info->battleManager = &battle;
    battle.unitBattleInfo = info;

    info->unitName = AddText(*panel, "unitName", "", 24, 16, 820, 56, battleui::kHeading);
    info->unitName->font = FontFace::SansBold;
    auto* portraitFrame = AddPanel(*panel, "portraitFrame", 24, 84, 184, 184);
    portraitFrame->color = battleui::kRaised;
    auto* portrait = portraitFrame->Add<Image>("unitImage");
    // The inset of 4 leaves a rim of the frame visible around the picture.
    portrait->Stretch(4, 4, 4, 4);
    portrait->preserveAspect = true;
    portrait->pointerTarget = false;
    info->unitImage = portrait;
    BuildStats(*panel, *info);

    auto* spells = panel->Add<LayoutGroup>("spellsContainer", LayoutKind::Row);
    spells->SetFrame(904, 24, 928, 120);
    spells->spacing = 16;
    info->spellsContainer = spells;

    AddText(*panel, "gearLabel", "Gear", 904, 168, 120, 40, battleui::kSmall, battleui::kSecondary);
    // The three areas are 100 wide and start 116 apart, which leaves gaps of 16.
    info->weaponContainer = AddGearArea(*panel, "weaponContainer", 904, 212);
    info->armorContainer = AddGearArea(*panel, "armorContainer", 1020, 212);
    info->accessoryContainer = AddGearArea(*panel, "accessoryContainer", 1136, 212);
    // Has the size of a gear area but no place of its own, and stays inactive here; UnitBattleInfo
    // gets the pointer.
    auto* emptyFrame = panel->Add<Image>("defaultGradeFrame");
    emptyFrame->SetSize({100, 100});
    emptyFrame->color = battleui::kRaised;
    emptyFrame->outline = battleui::kBorder;
    emptyFrame->outlineWidth = 2;
    emptyFrame->pointerTarget = false;
    emptyFrame->SetActive(false);
    info->defaultGradeFrame = emptyFrame;

    // Auto battle: the AI decides for the heroes too.
    auto* autoBattleToggle = panel->Add<Toggle>("autoBattleToggle");
    autoBattleToggle->SetFrame(1268, 296, 176, kIcon);
    autoBattleToggle->color = battleui::kRaised;
    autoBattleToggle->outline = battleui::kBorder;
    autoBattleToggle->outlineWidth = 2;
    auto* autoLabel = AddText(*autoBattleToggle, "label", "Auto", 0, 0, 176, kIcon, battleui::kBody,
                              battleui::kText, TextAlign::Center);
    autoLabel->font = FontFace::SansBold;
    // The start value is set before the change handler exists, so it does not reach SetAutoBattle
    // from here. For the same reason the colours have to be painted by hand below.
    autoBattleToggle->isOn = autoBattle;
    auto paint = [autoBattleToggle, autoLabel](bool on) {
        autoBattleToggle->color = on ? battleui::kAccent : battleui::kRaised;
        autoLabel->color = on ? battleui::kAccentText : battleui::kText;
    };
    paint(autoBattle);
    // The listeners run long after this function has returned, so they copy this pointer instead
    // of capturing the reference parameter.
    BattleManager* b = &battle;
    autoBattleToggle->onValueChanged = [b, paint](bool on) {
        paint(on);
        b->SetAutoBattle(on);
    };

    auto* actions = panel->Add<Node>("actionButtons");
    // Ends at 1460 + 372 = 1832, the edge the speed controls align to. Inside it, two buttons of
    // 176 with a gap of 20 fill the 372.
    actions->SetFrame(1460, 296, 372, kIcon);
    actions->SetActive(false);
    info->actionButtons = actions;
    auto* pass = AddButton(*actions, "SkipTurn", "Pass", 0, 0, 176, kIcon);
    pass->AddListener([b] {
        BattleUnit* unit = b->GetSelectedUnit();
        // Pass does nothing when no unit is selected or when the AI controls the selected one, so
        // a press cannot skip a turn the AI is to play.
        if (unit != nullptr && !b->ControlledByAI(*unit))
            b->Execute(BattleCommand::Skip(unit));
    });
    auto* move = AddButton(*actions, "moveButton", "Move", 196, 0, 176, kIcon);
    move->AddListener([b] { b->MoveButtonClick(); });
    // The manager and the information panel hold the same button, so a change made through one is
    // seen by the other.
    battle.moveButton = move;
    info->moveButton = move;
    auto* highlight = move->Add<Image>("moveButtonHighlite");
    // Negative insets push the outline 6 units outside the button on each side. The clear fill
    // keeps the button's own face visible.
    highlight->Stretch(-6, -6, -6, -6);
    highlight->color = battleui::kClear;
    highlight->outline = battleui::kAccent;
    highlight->outlineWidth = 4;
    highlight->pointerTarget = false;
    highlight->SetActive(false);
    battle.moveButtonHighlite = highlight;

    // The spell popup opens above the panel, over the cards.
    info->spellInfoPopup = SpellInfoPopup::Build(*panel);
    // The frame is relative to the panel, so a y of minus the height minus 16 puts the popup's
    // lower edge 16 units above the panel's top.
    info->spellInfoPopup->GetNode()->SetFrame(904, -SpellInfoPopup::kHeight - 16,
                                              SpellInfoPopup::kWidth, SpellInfoPopup::kHeight);
    info->spellInfoPopup->GetNode()->SetDrawOrder(1500);
}

namespace {

// Marks the chosen speed, and locks the choice once the battle is skipped or over.
class SpeedControls : public Behaviour {
  public:
    // The first marking waits for Start because BuildSpeedControls fills the pointers after adding
    // the behaviour. Refresh checks none of them for null.
    void Start() override { Refresh(); }
    void Refresh() {
        const bool open = !battle->IsSkipping() && !battle->IsOver();
        for (size_t i = 0; i < speeds.size(); ++i) {
            // The manager's speed is cast so that both sides compare as float; the equality is
            // exact for whole speeds. If no entry matches, no speed button is marked.
            const bool chosen =
                user_settings::kBattleSpeeds[i] == static_cast<float>(battle->GetBattleSpeed());
            speeds[i]->selected = chosen;
            speeds[i]->interactable = open;
        }
        // While skipping, the skip button is both marked and locked; when the battle is over
        // without a skip, it is locked but unmarked.
        skip->selected = battle->IsSkipping();
        skip->interactable = open;
    }

    BattleManager* battle = nullptr;
    // Entry i belongs to kBattleSpeeds[i], and the array takes its size from that table, so a new
    // speed gets its slot by itself.
    std::array<Button*, user_settings::kBattleSpeeds.size()> speeds{};
    Button* skip = nullptr;
};

}  // namespace

void BuildSpeedControls(Node& canvas, BattleManager& battle) {
    constexpr float kGap = 16;
    constexpr float kWidth = 112;
    constexpr float kSkipWidth = 176;
    // In the information panel, right-aligned above the auto, pass and move controls (whose
    // row ends at 1832), so that it stays in reach whoever is shown.
    const float width = user_settings::kBattleSpeeds.size() * (kWidth + kGap) + kSkipWidth;
    Node* panel = canvas.Find("UnitBattleInfo");
    // Without the information panel the controls go straight onto the canvas, with the same frame
    // numbers now counted from the canvas.
    Node& parent = panel != nullptr ? *panel : canvas;
    auto* holder = parent.Add<Node>("battleSpeed");
    holder->SetFrame(1832 - width, 180, width, kIcon);
    auto* controls = holder->AddBehaviour<SpeedControls>();
    controls->battle = &battle;
    BattleManager* b = &battle;
    float x = 0;
    for (size_t i = 0; i < user_settings::kBattleSpeeds.size(); ++i) {
        // The cast drops any fraction, and the name, label and listener all use the result, so the
        // table has to hold whole speeds: 1.5 would appear and act as 1.
        const auto speed = static_cast<int32_t>(user_settings::kBattleSpeeds[i]);
        const std::string name = "speed" + std::to_string(speed);
        const std::string label = std::to_string(speed) + "\u00d7";
        Button* button = AddButton(*holder, name.c_str(), label.c_str(), x, 0, kWidth, kIcon);
        button->AddListener([b, controls, speed] {
            b->SetBattleSpeed(speed);
            // Moves the mark to the new speed at once, since SpeedControls has no per-frame update
            // of its own.
            controls->Refresh();
        });
        controls->speeds[i] = button;
        x += kWidth + kGap;
    }
    controls->skip = AddButton(*holder, "skipBattle", "Skip", x, 0, kSkipWidth, kIcon);
    controls->skip->AddListener([b, controls] {
        b->SkipBattle();
        controls->Refresh();
    });
    // Lets the manager ask for a new marking when its state changes without a press on these
    // buttons.
    battle.speedControlsChanged = [controls] { controls->Refresh(); };
}

void BuildOverlays(Node& canvas, BattleManager& battle) {
    BattleManager* b = &battle;
    auto* pauseButton =
        AddIconButton(canvas, "ShowPausePanel", "UI/pause", 1920 - kMargin - kIcon, 16, kIcon);
    pauseButton->AddListener([b] { b->ShowPausePanel(); });
    auto* instantWin = AddButton(canvas, "instantWinButton", "Win", 1340, 16, kIcon, kIcon, true);
    instantWin->AddListener([b] { b->ShowWinScreen(); });
    // Hidden from the start; the manager holds the pointer and can activate it.
    instantWin->SetActive(false);
    battle.instantWinButton = instantWin;

    battle.stageTitle = StageTitle::Build(canvas);
    battle.stageTitle->GetNode()->SetDrawOrder(1800);
    auto* boss = canvas.Add<Image>("bossTitle");
    boss->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    boss->SetPosition({0, -140});
    boss->SetSize({800, 160});
    boss->color = Color::Hex("#25212de6");
    boss->outline = Color::Rgb(210, 42, 56);
    boss->outlineWidth = 3;
    // The title lies over the middle of the screen, so it must not catch presses meant for what is
    // below.
    boss->pointerTarget = false;
    boss->SetDrawOrder(1800);
    boss->SetActive(false);
    auto* bossText = boss->Add<Text>("bossText", "Boss");
    bossText->Stretch();
    bossText->align = TextAlign::Center;
    bossText->font = FontFace::SerifBold;
    bossText->fontSize = 96;
    bossText->color = Color::Rgb(210, 42, 56);
    battle.bossTitle = boss;
}

void BuildEndPanels(Node& canvas, BattleManager& battle) {
    BattleManager* b = &battle;
    Image* pause = AddEndPanel(canvas, "pausePanel", "Paused", battleui::kText, 360);
    // Two buttons of 360 with 48 between them leave 136 on either side of the 1040 wide box.
    AddButton(*pause, "ClosePausePanel", "Continue", 136, 200, 360, kIcon, true)->AddListener([b] {
        b->ClosePausePanel();
    });
    AddButton(*pause, "RestartGame", "Restart", 544, 200, 360, kIcon)->AddListener([b] {
        b->RestartGame();
    });
    // The manager gets the veil, not the box, so that hiding the panel also removes the
    // full-screen dimming.
    battle.pausePanel = pause->Parent();

    // The way back to the dungeons sits below the centre of these panels.
    Image* dead = AddEndPanel(canvas, "deadPanel", "Defeat", Color::Rgb(210, 42, 56), 640);
    AddText(*dead, "deadText", "Your heroes have fallen.", 64, 150, 912, 80, battleui::kBody,
            battleui::kSecondary, TextAlign::Center);
    AddButton(*dead, "RestartGame", "Try again", 340, 280, 360, kIcon)->AddListener([b] {
        b->RestartGame();
    });
    battle.deadPanel = dead->Parent();

    Image* won = AddEndPanel(canvas, "wonPanel", "Victory", battleui::kAccent, 720);
    auto* rewards = won->Add<LayoutGroup>("rewardsContainer", LayoutKind::Grid);
    // With cells of 128 and gaps of 16 there is room for six rewards across (848 of 912) and three
    // rows down (3 * 128 + 2 * 16 = 416).
    rewards->SetFrame(64, 136, 912, 416);
    rewards->cellSize = {128, 128};
    rewards->spacing = 16;
    battle.wonPanel = won->Parent();
}

}  // namespace gh::battlehud
