/*
 * Checks when tutorials appear, what they let the player press and how they are remembered. The
 * fixture turns on the tutorial hooks that its base class switches off, so loading a scene or
 * naming the guild can raise the darkened mask. Ids of tutorials already shown are kept in
 * GlobalData::displayedTutorials, which decides whether one appears again.
 */
#include "progression/ui/TutorialManager.h"

#include "ShellFixture.h"

namespace gh::test {
namespace {

struct Tutorials : ShellFixture {
    // Has to run after the base constructor, which sets these hooks to null; the base destructor
    // clears them again.
    Tutorials() { TutorialManager::InstallHooks(); }
    // Looked up in the current scene on each call, since a scene change brings another manager.
    TutorialManager& Manager() {
        return *engine.CurrentScene()->FindObject("TutorialManager")->Get<TutorialManager>();
    }
    bool MaskShown() { return Shown("TutorialManager/maskImage"); }
    // A press and release where the player's finger lands on the node's centre.
    void Tap(const std::string& path) {
        // Goes by screen position, so a mask lying over the node can catch the press. The node
        // must exist, as Find's result is used unchecked.
        const Vec2 at = Find(path)->WorldRect().Center();
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerDown, at));
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerUp, at));
        engine.Frame(Engine::kFrameStep);
        engine.Frame(Engine::kFrameStep);
    }
    // The home tutorial comes up once the guild has a name, so tests that need it start here.
    void NameGuild() {
        Load("HomeScene");
        FindAs<InputField>("guildNamePopup/guildName")->SetText("Ravens");
        Click("confirmButton");
    }
};

TEST_F(Tutorials, EachShowsOnceIsSavedAndShowsAgainAfterAReset) {
    NameGuild();
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(TextOf("popupText"), TutorialManager::TextOf("homePageTutorial"));
    EXPECT_EQ(GlobalData::displayedTutorials, std::vector<std::string>{"homePageTutorial"});
    const int saves = globalSaves;
    Manager().HideTutorialPopup();
    // The id is already in the list, so this call neither shows the mask nor saves.
    Manager().HomePageTutorial(nullptr);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(globalSaves, saves) << "a tutorial already shown changes nothing";

    TutorialManager::ResetTutorials();
    EXPECT_TRUE(GlobalData::displayedTutorials.empty());
    EXPECT_EQ(globalSaves, saves + 1);
    Manager().HomePageTutorial(nullptr);
    EXPECT_TRUE(MaskShown());
}

TEST_F(Tutorials, TheOldInventoryIdDoesNotHideTheNewTutorial) {
    GlobalData::displayedTutorials = {"inventoryTutorial"};
    Load("HomeScene");
    TutorialManager* manager = TutorialManager::Of(*engine.CurrentScene());
    manager->InventoryTutorial();
    EXPECT_TRUE(MaskShown());
    manager->HideTutorialPopup();
    manager->InventoryTutorial();
    EXPECT_FALSE(MaskShown());
    // The new id is added behind the old one, which stays in the list.
    EXPECT_EQ(GlobalData::displayedTutorials,
              (std::vector<std::string>{"inventoryTutorial", "inventoryTutorial2"}));
}

TEST_F(Tutorials, EveryTutorialHasItsText) {
    const auto ids = TutorialManager::AllIds();
    EXPECT_EQ(ids.size(), 9u);
    for (const auto& id : ids)
        EXPECT_FALSE(TutorialManager::TextOf(id).empty()) << id;
    // An unknown id gives an empty text, so the loop above would catch an id without one.
    EXPECT_TRUE(TutorialManager::TextOf("nothing").empty());
}

TEST_F(Tutorials, OnTheHeroesListOnlyTheLiftedButtonReacts) {
    // Pushed before the load so that the scripted source has values ready when recruits are drawn.
    for (int i = 0; i < 400; ++i)
        random.Push(0);  // the recruit list's draws
    Load("HeroesScene");
    ASSERT_TRUE(MaskShown());
    // Without a close button, pressing the lifted button is the way on.
    EXPECT_FALSE(Shown("TutorialManager/closeButton"));
    EXPECT_EQ(Find("ShowHeroesForHire")->LiftedLayer(), TutorialManager::kLiftedLayer);
    // The way home, the roster tab and Escape all stay under the darkened screen.
    Tap("TopRightBar/homeButton");
    Key("Escape");
    EXPECT_EQ(engine.CurrentScene()->Name(), "HeroesScene");
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(TextOf("popupText"), TutorialManager::TextOf("heroesListTutorial"));

    Tap("ShowHeroesForHire");
    EXPECT_TRUE(Shown("heroesForHire"));
    // One tap both opens the recruits and replaces the first tutorial with the second, which can
    // be closed.
    EXPECT_EQ(TextOf("popupText"), TutorialManager::TextOf("heroesForHireTutorial"));
    EXPECT_TRUE(Shown("TutorialManager/closeButton"));
    EXPECT_EQ(Find("ShowHeroesForHire")->LiftedLayer(), 0) << "the lift ends with its tutorial";
    Tap("TutorialManager/closeButton");
    EXPECT_FALSE(MaskShown());
    Tap("TopRightBar/homeButton");
    EXPECT_EQ(engine.CurrentScene()->Name(), "HomeScene");
}

TEST_F(Tutorials, HomeLiftsTheHeroesButtonAndLeadsOn) {
    NameGuild();
    ASSERT_TRUE(MaskShown());
    EXPECT_TRUE(Shown("TutorialManager/closeButton"));
    // This button isn't lifted, so the mask stops the tap. The heroes button next is, and its
    // screen starts its own tutorial.
    Tap("GoToDungeonSelectScene");
    EXPECT_EQ(engine.CurrentScene()->Name(), "HomeScene");
    Tap("GoToHeroesScene");
    EXPECT_EQ(engine.CurrentScene()->Name(), "HeroesScene");
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(TextOf("popupText"), TutorialManager::TextOf("heroesListTutorial"));
}

}  // namespace
}  // namespace gh::test
