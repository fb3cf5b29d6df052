/*
 * Drives the settings popup, music, news, Back key and pause handling through whole game scenes,
 * using queued or simulated input. The fixture swaps silent audio, a browserless system and seeded
 * draws into the engine's services, and its destructor swaps them out again. A typical test loads
 * a scene, opens the popup from the top bar, acts on it, then compares the widgets with the stored
 * state. To prove that something was really written, tests open a second Settings on the same
 * in-memory folder, or compare save counters with a value taken just before the action.
 */
#include <gtest/gtest.h>

#include "persistence/DataPersistenceManager.h"
#include "platform/Audio.h"
#include "shell/MusicManager.h"
#include "shell/NewsManager.h"
#include "shell/Scenes.h"
#include "shell/SettingsPopup.h"
#include "shell/ShellFixture.h"
#include "ui/UserSettings.h"

namespace gh::test {
namespace {

// Opens links without a browser.
struct QuietSystem : System {
    // Keeps no record itself: the openedLinks and logLines that the link test reads are filled by
    // System's own code.
    bool LaunchBrowser(const std::string&) override { return true; }
};

// The settings, the kept players, the news and the Back key on the game's own screens, with
// the real content (the news entries and the chat link are authored).
struct SettingsScreens : ShellFixture {
    // The base constructor has already built the engine with its own services, so the replacements
    // go in through GetServices(). The guild name must also wait until here, because the base
    // constructor resets GlobalData.
    SettingsScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {
        engine.GetServices().audio = &audio;
        engine.GetServices().system = &quiet;
        engine.GetServices().random = &draws;  // recruits and the merchant's stock draw
        GlobalData::guildName = "Ravens";
        // Sets the next quest draw an hour past the fixed 14:37, so loading the quests screen
        // leaves the seeded draws alone.
        QuestsDrawn();
    }
    // audio, quiet and draws are destroyed before the base class's engine, so the services must
    // stop pointing at them first. Audio goes back to null because MakeServices() sets none.
    ~SettingsScreens() override {
        engine.GetServices().audio = nullptr;
        engine.GetServices().system = &system;
        engine.GetServices().random = &random;
    }
    // A failed click is recorded but doesn't stop the test, and a missing popup gives null, so a
    // caller that uses the pointer has to check it first.
    SettingsPopup* OpenSettings() {
        EXPECT_TRUE(Click("TopRightBar/settingsButton"));
        engine.Advance(InputDispatcher::kSettleSeconds);  // the popup settles, as for a player
        Node* popup = Find("SettingsPopup");
        return popup != nullptr ? popup->Get<SettingsPopup>() : nullptr;
    }
    // A press at that share of the slider's length and a release there, as a thumb makes it.
    void Slide(const std::string& name, float share) {
        // The thumb is pressed one unit inside the left edge and dragged from there. On a slider
        // at x 100 and 200 wide, a share of 0.3 presses at 101 and releases at 160. All three
        // events are queued before the one frame that handles them.
        const Rect r = Find(name)->WorldRect();
        const Vec2 at{r.x + r.w * share, r.y + r.h / 2};
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerDown, {r.x + 1, at.y}));
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerMove, at));
        engine.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerUp, at));
        engine.Frame(Engine::kFrameStep);
    }
    std::string Scene() const { return engine.CurrentScene()->Name(); }

    // Stands in for the speakers and remembers the current track, its volume and the clips played,
    // which is what the sound tests compare.
    SilentAudio audio;
    QuietSystem quiet;
    SeededRandom draws{11};
};

// Every screen but the battle carries the top bar.
std::vector<std::string> BarScreens() {
    std::vector<std::string> out;
    for (const char* name : kSceneNames) {
        // Wrapped in std::string so that the text is compared, not the two pointers.
        if (std::string(name) != "BattleScene")
            out.push_back(name);
    }
    return out;
}

// Escape has to close the popup and leave the scene alone, so the name is compared again after
// each round. The trace puts the screen's name into a failure message, since all of them share
// these lines.
TEST_F(SettingsScreens, OpenOnEveryScreenWithTheBarAndShowTheVersion) {
    for (const std::string& screen : BarScreens()) {
        SCOPED_TRACE(screen);
        Load(screen);
        ASSERT_NE(OpenSettings(), nullptr);
        EXPECT_TRUE(Shown("SettingsPopup"));
        EXPECT_EQ(TextOf("SettingsPopup/versionText"), "Version: " + engine.GetServices().version);
        Key("Escape");
        EXPECT_EQ(Find("SettingsPopup"), nullptr);
        EXPECT_EQ(Scene(), screen);
    }
}

// Each slider must write its own key and leave the other's volume alone. The sound slider moves
// first, while MusicVolume is still absent from the store, so a stray write to it would show.
TEST_F(SettingsScreens, VolumesStartAtOneAndMoveTheirOwnPlayerOnly) {
    Load("HomeScene");
    // The home music plays from the first frame, at the stored volume.
    EXPECT_EQ(audio.music, "Sounds/Music/Background");
    EXPECT_FLOAT_EQ(audio.musicVolume, 1.0f);
    OpenSettings();
    EXPECT_FLOAT_EQ(FindAs<Slider>("musicSlider")->value, 1.0f);
    EXPECT_FLOAT_EQ(FindAs<Slider>("soundSlider")->value, 1.0f);
    EXPECT_FALSE(settings.HasKey("MusicVolume"));  // opening stores nothing

    Slide("soundSlider", 0.3f);
    // Compared with a tolerance because the value comes back from a pointer position along the
    // slider's width.
    EXPECT_NEAR(settings.GetFloat("SoundVolume", 1.0f), 0.3f, 1e-4f);
    EXPECT_EQ(TextOf("soundSliderValue"), "30 %");
    EXPECT_FALSE(settings.HasKey("MusicVolume"));
    EXPECT_FLOAT_EQ(audio.musicVolume, 1.0f);
    ASSERT_TRUE(Click("SettingsPopup/ClosePopup"));
    EXPECT_NEAR(audio.lastClipVolume, 0.3f, 1e-4f);  // the close button's own sound

    OpenSettings();
    // The popup was closed and opened again, so the slider's position has to come from the stored
    // value.
    EXPECT_NEAR(FindAs<Slider>("soundSlider")->value, 0.3f, 1e-4f);
    Slide("musicSlider", 0.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    // Written out at once: a restart reads them back.
    gh::Settings again(&folder);
    // A default of 1.0 is passed on purpose: a key that never reached the folder would read as 1.0
    // and fail both checks.
    EXPECT_NEAR(again.GetFloat("SoundVolume", 1.0f), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1.0f), 0.0f);
}

// Going home, to the inventory and back must leave one MusicManager under the persistent root,
// which outlives the scenes. A second one would mean that a scene change had added its own.
TEST_F(SettingsScreens, OneMusicPlayerAcrossScreensAndEveryButtonSounds) {
    Load("HomeScene");
    ASSERT_TRUE(Click("GoToInventoryScene"));
    ASSERT_TRUE(Click("TopRightBar/homeButton"));
    std::vector<Node*> players;
    engine.Persistent().FindAll("MusicManager", players);
    EXPECT_EQ(players.size(), 1u);
    // The whole list is compared, so two clicks must give exactly two clips: neither a missing
    // sound nor a doubled one passes.
    EXPECT_EQ(audio.clips, (std::vector<std::string>{"Sounds/UI/Button", "Sounds/UI/Button"}));
    // A refused click makes no sound.
    FindAs<Button>("GoToQuestsScene")->interactable = false;
    EXPECT_FALSE(Click("GoToQuestsScene"));
    EXPECT_EQ(audio.clips.size(), 2u);
}

TEST_F(SettingsScreens, ChoicesAndSwitchesAreStoredAtOnce) {
    Load("HomeScene");
    OpenSettings();
    // The number after # counts from zero: choice#2 is the third text size, 1.3, and choice#1 the
    // second battle speed, 2.0.
    ASSERT_TRUE(Click("textSize/choice#2"));
    ASSERT_TRUE(Click("battleSpeed/choice#1"));
    ASSERT_TRUE(Click("reducedMotion"));
    ASSERT_TRUE(Click("autoBattle"));
    // Read back while the popup is still open, so the values can't be waiting for it to close.
    gh::Settings again(&folder);
    EXPECT_FLOAT_EQ(user_settings::TextSize(&again), 1.3f);
    EXPECT_FLOAT_EQ(user_settings::BattleSpeed(&again), 2.0f);
    EXPECT_TRUE(user_settings::ReducedMotion(&again));
    EXPECT_TRUE(user_settings::AutoBattle(&again));
    EXPECT_FALSE(user_settings::FullScreen(&again));
    EXPECT_EQ(TextOf("reducedMotion/state"), "On");
    // Values a hand-edited file holds fall back to what the game offers.
    again.SetFloat("TextSize", 7.0f);
    // The fallback differs by setting. A text size of 7.0 reads as 1.3, the same as the third
    // choice; a speed of 3.0 reads as 1.0, though 2.0 is nearer; a volume of -2.0 reads as 0.
    again.SetFloat("BattleSpeed", 3.0f);
    again.SetFloat("SoundVolume", -2.0f);
    EXPECT_FLOAT_EQ(user_settings::TextSize(&again), 1.3f);
    EXPECT_FLOAT_EQ(user_settings::BattleSpeed(&again), 1.0f);
    EXPECT_FLOAT_EQ(user_settings::SoundVolume(&again), 0.0f);
}

TEST_F(SettingsScreens, ResetTutorialsEmptiesTheListAndSaves) {
    GlobalData::displayedTutorials = {"homePageTutorial", "inventoryTutorial2"};
    Load("HomeScene");
    OpenSettings();
    // Counted after the scene and popup are up, so saves made while loading don't blur the single
    // one expected from the reset.
    const int saves = globalSaves;
    ASSERT_TRUE(Click("ResetTutorial"));
    EXPECT_TRUE(GlobalData::displayedTutorials.empty());
    EXPECT_EQ(globalSaves, saves + 1);
}

// Cancel must leave the files in place and confirm must remove them, so the delete button is
// pressed twice. The volume lives in the same folder as the save files and has to survive.
TEST_F(SettingsScreens, DeletingTheSaveAsksThenDeletesTheFilesAndQuitsKeepingTheVolumes) {
    for (const char* f : {"global.dat", "heroes.dat", "items.dat"})
        folder.Write(f, Bytes{1, 2, 3});
    settings.SetFloat("MusicVolume", 0.5f);
    settings.Save();
    // Points the static manager at this test's in-memory folder and clock. The Reset() at the end
    // undoes this before those members are destroyed.
    DataPersistenceManager::Use(&folder, &calendar);
    Load("HomeScene");
    OpenSettings();
    ASSERT_TRUE(Click("DeleteSaveFiles"));
    EXPECT_TRUE(Shown("deleteSaveConfirm"));
    ASSERT_TRUE(Click("deleteSaveConfirm/cancelButton"));
    EXPECT_TRUE(folder.Exists("global.dat"));
    ASSERT_TRUE(Click("DeleteSaveFiles"));
    ASSERT_TRUE(Click("deleteSaveConfirm/confirmButton"));
    for (const char* f : {"global.dat", "heroes.dat", "items.dat"})
        EXPECT_FALSE(folder.Exists(f)) << f;
    EXPECT_TRUE(quiet.QuitRequested());
    EXPECT_TRUE(GlobalData::guildName.empty());  // nothing of the old guild to write back
    // A new Settings reads the folder afresh, so this shows the stored value and not one still
    // held in memory.
    EXPECT_FLOAT_EQ(gh::Settings(&folder).GetFloat("MusicVolume", 1.0f), 0.5f);
    DataPersistenceManager::Reset();
}

TEST_F(SettingsScreens, OnlyHttpsLinksOpenAndOthersAreLogged) {
    Load("HomeScene");
    SettingsPopup* popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Click("OpenDiscord"));
    // An assert, because the next line indexes the first entry.
    ASSERT_EQ(quiet.openedLinks.size(), 1u);
    EXPECT_TRUE(quiet.openedLinks[0].starts_with("https://"));
    for (const char* bad : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                            "https://a b", "https://x\n"}) {
        popup->discordLink = bad;
        popup->OpenDiscord();
    }
    EXPECT_EQ(quiet.openedLinks.size(), 1u);
    // One line per refused link, in the order tried, so index 4 belongs to the link with the line
    // break. That break must not reach the log as it stands, or one entry would spread over two
    // lines.
    ASSERT_EQ(quiet.logLines.size(), 5u);
    EXPECT_EQ(quiet.logLines[0],
              "refused to open a link that is not https: \"http://example.com\"");
    EXPECT_EQ(quiet.logLines[4].find('\n'), std::string::npos);
}

TEST_F(SettingsScreens, TheNewsScreenMarksEveryEntryReadAndClearsTheBadge) {
    GlobalData::readNews = {"0.4.5"};
    Load("HomeScene");
    EXPECT_EQ(TextOf("newsCount"), "6");
    ASSERT_TRUE(Click("GoToNewsScene"));
    const int saves = globalSaves;
    engine.Frame(Engine::kFrameStep);
    // Compares order as well as contents: the read list ends up as a full copy of the known ids.
    EXPECT_EQ(GlobalData::readNews, GlobalData::newsIds);
    EXPECT_GE(globalSaves, saves);
    EXPECT_EQ(FindAs<ScrollList>("newsList")->Content()->ActiveChildCount(),
              GlobalData::newsIds.size());
    EXPECT_EQ(TextOf("newsTitle"), "The guild pass grows");  // the newest first
    EXPECT_FALSE(Shown("noNewsInfo"));
    ASSERT_TRUE(Click("backButton"));
    EXPECT_FALSE(Shown("newsNotify"));
    // A new version's news id is one unread entry.
    GlobalData::newsIds.insert(GlobalData::newsIds.begin(), "0.4.6");
    Load("HomeScene");
    // The ids read earlier still count as read, so the added one is all that the badge shows.
    EXPECT_EQ(TextOf("newsCount"), "1");
    // With no entries at all the screen says so.
    GlobalData::newsIds.clear();
    Load("NewsScene");
    engine.Frame(Engine::kFrameStep);
    EXPECT_TRUE(Shown("noNewsInfo"));
}

// Back takes away the popup first, then any inner panel, then the screen. On the home screen it
// raises the quit question instead, which is why that screen is left out of the loop and tested
// after it.
TEST_F(SettingsScreens, BackLeavesEveryScreenForHomeAndHomeAsksBeforeQuitting) {
    for (const std::string& screen : BarScreens()) {
        if (screen == "HomeScene")
            continue;
        SCOPED_TRACE(screen);
        Load(screen);
        OpenSettings();
        Key("Escape");  // the popup first
        EXPECT_EQ(Scene(), screen);
        // Some screens may need more than one press to get home. The limit of three makes a screen
        // that ignores Back fail the next check instead of looping forever.
        for (int i = 0; i < 3 && Scene() != "HomeScene"; ++i)
            Key("Escape");
        EXPECT_EQ(Scene(), "HomeScene");
    }
    Key("Escape");
    EXPECT_TRUE(Shown("quitConfirm"));
    // Back on the question itself answers no. The third press raises it again, so that the confirm
    // button can be tried.
    Key("Escape");
    EXPECT_FALSE(Shown("quitConfirm"));
    EXPECT_FALSE(quiet.QuitRequested());
    Key("Escape");
    ASSERT_TRUE(Click("quitConfirm/confirmButton"));
    EXPECT_TRUE(quiet.QuitRequested());
}

// The first Escape closes the class tree and stays in the scene; with no inner panel left, the
// second goes home.
TEST_F(SettingsScreens, BackInsideAScreenGoesBackOnePanel) {
    Load("HeroesScene");
    ASSERT_TRUE(Click("ShowHeroesForHire"));
    ASSERT_TRUE(Click("detailsButton#0"));
    ASSERT_TRUE(Shown("backButton"));  // the class tree over the recruits
    Key("Escape");
    EXPECT_EQ(Scene(), "HeroesScene");
    EXPECT_FALSE(Shown("backButton"));
    Key("Escape");
    EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(SettingsScreens, GoingToTheBackgroundSavesEveryStore) {
    Load("HomeScene");
    // Loading may already have saved, so the checks are against these counts and not against zero.
    const int g = globalSaves, h = heroSaves, i = inventorySaves;
    engine.NotifyPause(true);
    engine.NotifyPause(true);  // told twice, saved once
    EXPECT_EQ(globalSaves, g + 1);
    EXPECT_EQ(heroSaves, h + 1);
    EXPECT_EQ(inventorySaves, i + 1);
    // Coming back to the foreground must not save again.
    engine.NotifyPause(false);
    EXPECT_EQ(globalSaves, g + 1);
}

}  // namespace
}  // namespace gh::test
