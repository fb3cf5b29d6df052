/*
 * Assembles the heroes screen and connects its parts. The manager is created first, since the
 * lists and panels take a reference to it, and its fields are then filled with what they return;
 * this has to be finished before its Start runs, which checks heroesForHire and builds rows that
 * look at showClassTree. From then on control flows from buttons to the manager, which switches
 * the panels, while the tabs merely observe which panel is active. BuildHeroPopups is separate
 * from the scene and needs only a canvas and a manager.
 */
#include "heroes/ui/HeroesScene.h"

#include <utility>
#include <vector>

#include "heroes/ui/ClassTreePanel.h"
#include "heroes/ui/HeroesList.h"
#include "heroes/ui/HeroesListManager.h"
#include "heroes/ui/UnitInformation.h"
#include "platform/Scene.h"
#include "progression/WarningHost.h"
#include "ui/NamePopup.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

namespace {

// Gives the tab of the shown panel the gold frame.
class TabMarks : public Behaviour {
  public:
    // Each tab is paired with the panel it stands for. Both are plain pointers, so the nodes must
    // live as long as this behaviour.
    std::vector<std::pair<Button*, Node*>> tabs;
    void Update() override {
        // The shown list's tab is raised, framed in gold and bold.
        for (auto& [tab, panel] : tabs) {
            // Asking the panel on every Update keeps the tabs right whoever called ShowOnly. While
            // the class tree or the hero information is shown, neither list is active and no tab
            // is marked.
            const bool shown = panel->ActiveSelf();
            tab->outline = shown ? ui::kAccent : ui::kBorder;
            tab->color = shown ? ui::kRaised : ui::kPanel;
            // Relies on the button having a child named "label"; the result is not checked for
            // null.
            tab->FindAs<Text>("label")->font = shown ? FontFace::SansBold : FontFace::Sans;
        }
    }
};

void BuildReleasePopup(Node& canvas, HeroesListManager& manager) {
    Image& panel = AddPopup(canvas, "releaseHeroConfirmPopup", {1000, 480}, "Release Hero");
    // AddPopup returns the inner panel. Its parent is the node that the manager shows and hides,
    // so the whole popup goes with it.
    manager.releaseHeroConfirmPopup = panel.Parent();
    // Closing runs the same path as the Cancel button, so heroForRelease is cleared as well and
    // not just the popup hidden.
    PopupOf(panel).onClose = [&manager] { manager.CancelReleaseHero(); };
    PopupOf(panel).onConfirm = [&manager] { manager.ReleaseHero(); };
    Text& question = ui::AddText(panel, "question",
                                 "Release this Hero from the guild? Its equipped items go back "
                                 "to the inventory.",
                                 ui::kBody, TextAlign::Center);
    question.Stretch(ui::kMargin, 120, ui::kMargin, 160);
    question.wrap = true;
    auto* buttons = panel.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    buttons->SetPosition({0, -ui::kMargin});
    // Exactly two buttons of 320 and the gap between them; a third button or another width needs
    // this sum changed.
    buttons->SetSize({2 * 320 + ui::kGap, ui::kButtonHeight});
    Button& cancel = ui::AddTextButton(*buttons, "CancelReleaseHero", "Cancel");
    cancel.SetSize({320, ui::kButtonHeight});
    cancel.AddListener([&manager] { manager.CancelReleaseHero(); });
    Button& release = ui::AddTextButton(*buttons, "ReleaseHero", "Release", true);
    release.SetSize({320, ui::kButtonHeight});
    release.color = ui::kRed;
    release.FindAs<Text>("label")->color = ui::kText;
    release.AddListener([&manager] { manager.ReleaseHero(); });
}

void BuildNamePopup(Node& canvas, HeroesListManager& manager) {
    Image& panel = AddPopup(canvas, "heroNamePopup", {1000, 520}, "Hero name");
    manager.heroNamePopup = panel.Parent();
    PopupOf(panel).onClose = [&manager] { manager.CloseHeroNamePopup(); };
    PopupOf(panel).onConfirm = [&manager] { manager.SaveHeroName(); };
    Text& hint = ui::AddText(panel, "hint", "Leave it empty to show the race and class.",
                             ui::kSmall, TextAlign::Center);
    hint.SetFrame(ui::kMargin, 120, 1000 - 2 * ui::kMargin, 40);
    hint.color = ui::kSecondary;
    // The callback reads heroNameTooLongErrorText when it runs, not when it is created. That is
    // why the field can be built before the error text is assigned just below, provided the
    // callback does not fire in between.
    manager.heroNameInput = &ui::AddNameField(
        panel, "heroNameInput", "Hero name", 176, HeroesListManager::kMaxHeroNameLength,
        [&manager] { manager.heroNameTooLongErrorText->SetActive(false); });
    // The 20 in this message is written out and does not follow kMaxHeroNameLength, so the two
    // have to be changed together.
    manager.heroNameTooLongErrorText = &ui::AddNameError(
        panel, "heroNameTooLongErrorText", "The name is too long: 20 characters at most.", 284);
    Button& save = ui::AddTextButton(panel, "SaveHeroName", "Save", true);
    save.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    save.SetPosition({0, -ui::kMargin});
    save.SetSize({320, ui::kButtonHeight});
    save.AddListener([&manager] { manager.SaveHeroName(); });
}

}  // namespace

// Fills the popup pointers that ShowReleaseHeroPopup and ShowHeroNamePopup use without a null
// check, so a screen whose rows offer Release or Rename must call this first.
void BuildHeroPopups(Node& canvas, HeroesListManager& manager) {
    BuildReleasePopup(canvas, manager);
    BuildNamePopup(canvas, manager);
}

void BuildHeroesScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader::Build(canvas, "Heroes", {.titleWidth = 800});

    auto* controller = canvas.Add<Node>("HeroesListManager");
    controller->SetSize({0, 0});
    auto* manager = controller->AddBehaviour<HeroesListManager>(content);

    auto* area = canvas.Add<Node>("panels");
    // Positions assume a canvas of 1920 by 1080. The panels begin at 272, below the tabs at 152,
    // and leave one margin at the sides and the bottom.
    area->SetFrame(ui::kMargin, 272, 1920 - 2 * ui::kMargin, 1080 - 272 - ui::kMargin);
    manager->heroesList =
        &HeroesList::Build(*area, "heroesList", HeroesListType::MyHeroes, *manager);
    manager->heroesForHire =
        &HeroesList::Build(*area, "heroesForHire", HeroesListType::Recruits, *manager);

    ClassTreePanel& tree = ClassTreePanel::Build(*area, canvas, *manager);
    manager->classTreePanel = tree.GetNode();
    // Setting this is what makes the rows offer Details and Evolve. The reference capture outlasts
    // this function because tree refers to the panel itself and not to a local object.
    manager->showClassTree = [&tree](const HeroPtr& hero, bool evolve) { tree.Show(hero, evolve); };
    UnitInformation& information = UnitInformation::Build(*area, content, *manager);
    // A class of the tree opens its record's information, whose back button returns there.
    tree.showClassInformation = [&information, &tree, manager](const HeroPtr& hero,
                                                               const HeroTemplatePtr& record) {
        manager->ShowOnly(information.GetNode());
        // The hero is copied into the handler, because the parameter is gone by the time Back is
        // pressed. It is set anew on each opening, so Back returns to the tree of the hero last
        // viewed.
        information.onBack = [&tree, hero] { tree.Show(hero, false); };
        information.SetupInformationPanel(record, hero);
    };

    auto* tabs = canvas.Add<LayoutGroup>("tabs", LayoutKind::Row);
    tabs->SetFrame(ui::kMargin, 152, 2 * 360 + ui::kGap, ui::kButtonHeight);
    Button& roster = ui::AddTextButton(*tabs, "ShowHeroes", "My Heroes");
    roster.SetSize({360, ui::kButtonHeight});
    roster.AddListener([manager] { manager->ShowHeroes(); });
    Button& recruits = ui::AddTextButton(*tabs, "ShowHeroesForHire", "Recruit Heroes");
    recruits.SetSize({360, ui::kButtonHeight});
    recruits.AddListener([manager] { manager->ShowHeroesForHire(); });
    // Start passes this tab along with its tutorial offer, so it must be set before then.
    manager->tutorialHighliteHeroesList = &recruits;
    auto* marks = tabs->AddBehaviour<TabMarks>();
    marks->tabs = {{&roster, manager->heroesList->GetNode()},
                   {&recruits, manager->heroesForHire->GetNode()}};

    BuildHeroPopups(canvas, *manager);
}

}  // namespace gh
