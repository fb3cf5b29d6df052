#pragma once

#include <gtest/gtest.h>

#include <string>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/ObjectPath.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "shell/Scenes.h"
#include "ui/ShellHooks.h"

namespace gh::test {

// The game's scenes on a virtual clock and scripted draws, with fresh stores and counted
// saves; content from the guild fixtures unless a test asks for the real assets.
struct ShellFixture : ::testing::Test {
    explicit ShellFixture(const std::string& assets = GRIMHOLLOW_FIXTURES "/guild")
        : resources(assets), engine(MakeServices()) {
        GlobalData::Reset(calendar.Now());
        HeroesData::Reset();
        InventoryData::Reset();
        InventoryData::loaded = true;
        HeroesData::loaded = true;
        GlobalData::saveHook = [this] { ++globalSaves; };
        HeroesData::saveHook = [this] { ++heroSaves; };
        InventoryData::saveHook = [this] { ++inventorySaves; };
        RegisterGameScenes(engine);
        // Screens are tested without their first-visit tutorials; the tutorial tests put them
        // back with TutorialManager::InstallHooks().
        ShellHooks::offerTutorial = nullptr;
        ShellHooks::hideTutorial = nullptr;
    }
    ~ShellFixture() override {
        GlobalData::saveHook = nullptr;
        GlobalData::loadHook = nullptr;
        GlobalData::warningHook = nullptr;
        HeroesData::saveHook = nullptr;
        HeroesData::loadHook = nullptr;
        InventoryData::saveHook = nullptr;
        ShellHooks::updateGame = nullptr;
        ShellHooks::takeNotices = nullptr;
        ShellHooks::offerTutorial = nullptr;
        ShellHooks::hideTutorial = nullptr;
        HeroesData::Reset();
        InventoryData::Reset();
    }

    Services MakeServices() {
        Services s;
        s.random = &random;
        s.cosmetic = &cosmetic;
        s.calendar = &calendar;
        s.resources = &resources;
        s.settings = &settings;
        s.data = &folder;
        s.system = &system;
        return s;
    }

    void Load(const std::string& scene) {
        ASSERT_TRUE(engine.LoadScene(scene)) << scene;
        engine.Frame(Engine::kFrameStep);
        engine.Frame(Engine::kFrameStep);
        // As a player would, before the first tap lands.
        engine.Advance(InputDispatcher::kSettleSeconds);
    }
    // Today's and this week's quests as drawn already, so that the quests screen draws nothing.
    void QuestsDrawn() {
        auto& quests = *GlobalData::questsData;
        quests.dailyQuestsData = {QuestData(QuestType::Craft, "Craft items", "", 5)};
        quests.weeklyQuestsData = {QuestData(QuestType::ClearRaid, "Clear Raid", "", 5)};
        quests.nextDailyQuestsUpdate = quests.nextWeeklyQuestsUpdate = calendar.Now().AddHours(1);
    }
    // By name or by path ("guildNamePopup/guildName"), shown or not.
    Node* Find(const std::string& path) { return FindObjectByPath(engine, path, true).node; }
    template <class T>
    T* FindAs(const std::string& path) {
        auto* t = dynamic_cast<T*>(Find(path));
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    std::string TextOf(const std::string& name) {
        auto* t = FindAs<Text>(name);
        return t ? t->text : "<none>";
    }
    bool Shown(const std::string& name) {
        Node* n = Find(name);
        return n != nullptr && n->ActiveInHierarchy();
    }
    // A click as the player makes it, then a frame for what it set off.
    bool Click(Node* node) {
        if (node == nullptr)
            return false;
        const bool ok = engine.Input().Click(*node);
        engine.Frame(Engine::kFrameStep);
        return ok;
    }
    bool Click(const std::string& path) { return Click(FindObjectByPath(engine, path).node); }
    // A key as a player presses it, once the screen or panel before it has settled.
    void Key(const std::string& key) {
        engine.Advance(InputDispatcher::kSettleSeconds);
        engine.QueueInput(InputEvent::KeyPress(key));
        engine.Frame(Engine::kFrameStep);
    }
    int WarningCount() {
        std::vector<Node*> found;
        engine.CurrentScene()->Root().FindAll("WarningPopup", found, true);
        return static_cast<int>(found.size());
    }
    std::string LastWarning() {
        std::vector<Node*> found;
        engine.CurrentScene()->Root().FindAll("warningText", found, true);
        return found.empty() ? "" : static_cast<Text*>(found.back())->text;
    }

    // Tests count from this time: 14:37 leaves 23 minutes to the full hour.
    FixedCalendarClock calendar{DateTime::FromCivil(2026, 3, 2, 14, 37)};
    ScriptedRandom random;
    // A separate source, so that cosmetic draws do not use up the numbers a test has scripted.
    SeededRandom cosmetic{7};
    Resources resources;
    MemoryDataFolder folder;
    Settings settings{&folder};
    System system;
    // Keep this after everything MakeServices points to: it is then built after those members and
    // destroyed before them.
    Engine engine;
    int globalSaves = 0;
    int heroSaves = 0;
    int inventorySaves = 0;
};

}  // namespace gh::test
