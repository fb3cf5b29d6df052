#include "shell/GameBattle.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewardsManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleStatsManager.h"
#include "battle/ui/RewardWidgets.h"
#include "dungeons/DungeonBattleHooks.h"
#include "dungeons/GameContent.h"
#include "dungeons/ui/DungeonLootPopup.h"
#include "heroes/ui/HeroView.h"
#include "items/GemsGenerator.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "items/ui/InventoryManager.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/TutorialIds.h"
#include "shell/MusicManager.h"
#include "shell/ScreenServices.h"
#include "sim/BattleJson.h"
#include "sim/OrderFeed.h"
#include "sim/Replay.h"
#include "spells/SkillLoader.h"
#include "ui/ShellHooks.h"
#include "ui/UserSettings.h"

namespace gh {

namespace {

// The engine's rules source as it is when a draw is made (tests may swap it between battles).
class EngineRandom final : public RandomSource {
  public:
    explicit EngineRandom(Engine& engine) : engine_(engine) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        return Source().Range(minInclusive, maxExclusive);
    }
    float RangeFloat(float minInclusive, float maxInclusive) override {
        return Source().RangeFloat(minInclusive, maxInclusive);
    }
    // Counts the draws of whichever source is current, so the number can change abruptly when the
    // engine's source is swapped. The source is looked up again here because Source() is not
    // const.
    uint64_t DrawCount() const override {
        const RandomSource* r = engine_.GetServices().random;
        return r != nullptr ? r->DrawCount() : unseeded_.DrawCount();
    }

  private:
    RandomSource& Source() {
        RandomSource* r = engine_.GetServices().random;
        return r != nullptr ? *r : unseeded_;
    }
    Engine& engine_;
    SeededRandom unseeded_;  // only when the engine brings no random source
};

// What the battles of one game share: the generators, the skill records, the reagent pool,
// and what the battle being fought started with (its rewards are counted from it).
struct BattleContent {
    // Members are initialised in the order they are declared, not in the order of this list. items
    // takes random and loot, and waves takes random and items, so those declarations must keep
    // their relative order.
    BattleContent(GameContent& content, const Resources& resources, Engine& engine)
        : game(content),
          resources(resources),
          random(engine),
          loot(resources),
          items(random, loot),
          waves(random, content.dungeons, items),
          skills(resources,
                 [&content](const std::string& name) { return content.library.GetSpell(name); }) {}

    // Loads the pool on the first call and returns the stored one afterwards. A ContentError
    // stores an empty pool, so a failed load is not tried again for the life of this object.
    const std::vector<CraftingReagent>& ReagentPool() {
        if (!reagentPool) {
            try {
                reagentPool = DungeonLootPopup::LoadRandomReagentPool(resources);
            } catch (const ContentError&) {
                reagentPool.emplace();  // a battle without reagents beats no battle
            }
        }
        return *reagentPool;
    }

    GameContent& game;
    const Resources& resources;
    EngineRandom random;
    LootContent loot;
    ItemsGenerator items;
    DungeonWaves waves;
    SkillLibrary skills;
    std::optional<std::vector<CraftingReagent>> reagentPool;
    BattleInput input;
    // The battle being fought as it began (its decisions and log are added at its end), the
    // replay of the last one, and the one the next battle scene plays.
    std::optional<BattleReplay> recording;
    std::optional<BattleReplay> lastReplay;
    std::optional<BattleReplay> toPlay;
};

// Plays a replay on the battle screen: its own random source in the recorded state, the
// recorded dungeon choice, and the recorded orders given as the turns come. Both the source
// and the choice are the game's own again when the scene goes.
class ReplayPlayer : public Behaviour {
  public:
    ~ReplayPlayer() override {
        if (services_ != nullptr)
            services_->random = saved_;
    }
    void Begin(const BattleReplay& replay, Services& services) {
        replay_ = replay;
        random_.SetState(replay_.seed);
        services_ = &services;
        saved_ = services.random;
        services.random = &random_;
        choice_ = std::make_unique<ScopedDungeonChoice>(replay_.dungeon);
        feed_ = std::make_unique<OrderFeed>(&replay_.commands, &replay_.enemyCommands, "replay");
    }
    const BattleReplay& Replay() const { return replay_; }
    OrderFeed& Feed() { return *feed_; }
    void Update() override {
        if (feed_ == nullptr || stopped_)
            return;
        try {
            for (int i = 0; i < 8 && feed_->Step(); ++i) {
            }
        } catch (const ContentError& e) {
            // Content changed since: the rest is left to auto battle.
            std::fprintf(stderr, "WARN: the replay no longer fits: %s\n", e.what());
            stopped_ = true;
            if (Node* node = GetEngine().FindObject("BattleManager")) {
                if (auto* battle = node->Get<BattleManager>())
                    battle->SetAutoBattle(true);
            }
        }
    }

  private:
    BattleReplay replay_;
    SeededRandom random_;
    Services* services_ = nullptr;
    RandomSource* saved_ = nullptr;
    std::unique_ptr<ScopedDungeonChoice> choice_;
    std::unique_ptr<OrderFeed> feed_;
    bool stopped_ = false;
};

// Sends a battle to the pause panel when the game goes to the background, so that the player
// comes back to a stopped battle and not to one that went on without them.
class PauseOnBackground : public Behaviour {
  public:
    explicit PauseOnBackground(BattleManager* battle) : battle_(battle) {}
    void OnApplicationPause(bool paused) override {
        if (paused && !battle_->IsOver() && !battle_->wonPanel->ActiveSelf())
            battle_->ShowPausePanel();
    }

  private:
    BattleManager* battle_;
};

// The callbacks hold a reference to battle, so it must outlive the rewards manager that receives
// them. They all draw from the shared random source, so the order of calls affects what each one
// yields.
RewardLoot GameLoot(BattleContent& battle) {
    RewardLoot loot;
    loot.generateItem = [&battle](int32_t level, int32_t b) {
        return battle.items.GenerateRandomItemData(level, b);
    };
    loot.generateKey = [&battle](int32_t b) { return battle.items.GenerateKey(b); };
    loot.generateGem = [&battle] { return GemsGenerator::GenerateRandomGem(battle.random, 0); };
    loot.generateRune = [&battle](int32_t b) { return battle.items.GenerateRune(b); };
    return loot;
}

// The replay of the battle that just ended: kept for "Replay" and written to the data folder
// as a whole (beside it, then renamed). Called at the next frame, once the last records of
// the ending frame are in the log.
void KeepReplay(BattleContent& battle, const BattleManager& manager, bool won, Engine& engine,
                const std::array<Button*, 2>& replayButtons) {
    if (!battle.recording)
        return;
    BattleReplay replay = std::move(*battle.recording);
    battle.recording.reset();
    AddRecordedOrders(replay, manager.Model().orders);
    replay.outcome = won ? "won" : "lost";
    for (const BattleLogRecord& record : manager.Model().log)
        replay.log.emplace_back(LogRecordJson(record));
    if (DataFolder* data = engine.GetServices().data) {
        const std::string text = ReplayText(replay);
        if (!data->Write(BattleReplay::kFileName, Bytes(text.begin(), text.end())))
            std::fprintf(stderr, "WARN: the battle's replay could not be written\n");
    }
    battle.lastReplay = std::move(replay);
    for (Button* button : replayButtons) {
        if (button != nullptr)
            button->interactable = true;
    }
}

void PlayReplay(BattleContent& battle, Engine& engine) {
    if (!battle.lastReplay)
        return;
    battle.toPlay = battle.lastReplay;
    engine.LoadScene(kBattleSceneName);
}

// The won and lost panels' ways back, review and replay buttons; returns the two replay
// buttons (won panel's, then lost panel's).
std::array<Button*, 2> AddPanelButtons(BattleManager& manager, BattleRewardsManager& rewards,
                                       BattleContent& battle, Engine* engine) {
    AddLeaveButton(*manager.deadPanel, rewards);
    BattleManager* m = &manager;
    std::array<Button*, 2> replayButtons{};
    size_t i = 0;
    for (Node* finished : {manager.wonPanel, manager.deadPanel}) {
        AddReviewButtons(
            *finished, [m] { m->battleLogManager->DisplayBattleLogPopup(); },
            [m] { m->battleStatsManager->DisplayBattleStatsPopup(); });
        replayButtons[i++] =
            AddReplayButton(*finished, [&battle, engine] { PlayReplay(battle, *engine); });
    }
    return replayButtons;
}

// What a battle and a replay both build around the battle screen.
struct BattleShell {
    Node* canvas = nullptr;
    BattleManager* manager = nullptr;
    BattleRewardsManager* rewards = nullptr;
};

// The battle screen with the game's skills and music, and its rewards manager on the canvas.
BattleShell BuildBattleShell(Scene& scene, BattleContent& battle, BattleSceneConfig& config) {
    Engine* engine = &scene.GetEngine();
    config.skills = &battle.skills;
    config.hooks.playBattleMusic = [engine] { MusicManager::Ensure(*engine).PlayBattleMusic(); };
    BuildBattleScene(scene, config);

    BattleShell shell;
    shell.canvas = scene.Root().Find("Canvas");
    shell.manager = scene.FindObject("BattleManager")->Get<BattleManager>();
    shell.rewards =
        shell.canvas->Add<Node>("BattleRewardsManager")->AddBehaviour<BattleRewardsManager>();
    shell.rewards->playBackgroundMusic = [engine] {
        MusicManager::Ensure(*engine).PlayBackgroundMusic();
    };
    return shell;
}

// The battle's inventory controller (reward and gear tiles open their details through it) and
// the won and lost panels' buttons, added once each scene has filled its won panel. Returns
// the two replay buttons.
std::array<Button*, 2> AddFinishedPanelControls(const BattleShell& shell, BattleContent& battle,
                                                Engine* engine) {
    InventoryManager::AddController(*shell.canvas, battle.game.library,
                                    InventoryManagerLocation::Battle);
    return AddPanelButtons(*shell.manager, *shell.rewards, battle, engine);
}

void BuildReplayScene(Scene& scene, BattleContent& battle) {
    Engine* engine = &scene.GetEngine();
    const BattleReplay replay = std::move(*battle.toPlay);
    battle.toPlay.reset();
    battle.recording.reset();
    auto* player = scene.Root().Add<Node>("BattleReplayPlayer")->AddBehaviour<ReplayPlayer>();
    player->Begin(replay, engine->GetServices());

    BattleSceneConfig config;
    config.autoBattle = replay.commands.empty();
    config.fullUnitsControll = !replay.enemyCommands.empty();
    // Enemies are equipped as in a battle; the dungeon is the recorded one.
    InstallDungeonHooks(config.hooks, battle.waves, battle.game.library, nullptr);
    config.hooks.chooseDungeon = [player, &battle](BattleModel&) {
        try {
            return ReplaySetup(player->Replay(), battle.game.dungeons, battle.game.library,
                               battle.waves);
        } catch (const ContentError& e) {
            GlobalData::ShowWarningPopup(e.what());
            BattleSetup heroesOnly;
            heroesOnly.heroes = player->Replay().heroes;
            return heroesOnly;
        }
    };
    config.hooks.beforeCommand = [player](BattleUnit& unit) { player->Feed().BeforeCommand(unit); };
    const BattleShell shell = BuildBattleShell(scene, battle, config);

    BattleManager* manager = shell.manager;
    manager->heroesFollowOrders = true;
    player->Feed().Attach(manager->Model());
    // A replay is watched, not commanded, and gives nothing.
    if (Node* toggle = shell.canvas->Find("autoBattleToggle"))
        toggle->SetActive(false);
    AddLeaveButton(*manager->wonPanel, *shell.rewards);
    const std::array<Button*, 2> replayButtons = AddFinishedPanelControls(shell, battle, engine);
    for (Node* panel : {manager->wonPanel, manager->deadPanel, manager->pausePanel})
        HideRestartButton(*panel);
    AddLeaveButton(*manager->pausePanel, *shell.rewards, 200, "Leave replay");
    manager->Model().hooks.battleEnded = [replayButtons](bool) {
        for (Button* button : replayButtons) {
            if (button != nullptr)
                button->interactable = true;
        }
    };
}

void BuildGameBattleScene(Scene& scene, BattleContent& battle) {
    if (battle.toPlay) {
        BuildReplayScene(scene, battle);
        return;
    }
    Engine* engine = &scene.GetEngine();
    battle.input = {};
    battle.recording.reset();
    BattleSceneConfig config;
    InstallDungeonHooks(
        config.hooks, battle.waves, battle.game.library,
        [](const std::string& why) { GlobalData::ShowWarningPopup(why); },
        [&battle](const BattleInput& input) { battle.input = input; });
    // The replay starts from the rules' source as it stands before the dungeon is drawn.
    config.hooks.chooseDungeon = [choose = config.hooks.chooseDungeon, &battle,
                                  engine](BattleModel& manager) {
        auto* seeded = dynamic_cast<SeededRandom*>(engine->GetServices().random);
        BattleReplay replay;
        if (seeded != nullptr)
            replay.seed = seeded->State();
        replay.dungeon = DungeonChoiceData::FromGlobalData();
        replay.contentVersion = engine->GetServices().version;
        BattleSetup setup = choose(manager);
        if (seeded != nullptr && !setup.waves.empty()) {
            replay.heroes = setup.heroes;
            battle.recording = std::move(replay);
        }
        return setup;
    };
    config.autoBattle = user_settings::AutoBattle(engine->GetServices().settings);
    config.hooks.updateKillQuest = [](UnitRace race) { GlobalData::UpdateKillQuest(race); };
    config.hooks.updateCastQuest = [](DamageType type) { GlobalData::UpdateCastQuest(type); };
    config.hooks.battleTutorial = [&scene](BattleUnit&) {
        ShellHooks::OfferTutorial(scene, tutorial_ids::kBattle);
    };
    const BattleShell shell = BuildBattleShell(scene, battle, config);

    Node* canvas = shell.canvas;
    BattleManager* manager = shell.manager;
    BattleRewardsManager* rewards = shell.rewards;
    rewards->random = &battle.random;
    rewards->loot = GameLoot(battle);
    rewards->craftingReagentLootDrops = battle.ReagentPool();
    canvas->AddBehaviour<PauseOnBackground>(manager);
    // The player's last choice of auto battle holds for the next battle.
    if (auto* toggle = canvas->FindAs<Toggle>("autoBattleToggle")) {
        toggle->onValueChanged = [engine, shown = std::move(toggle->onValueChanged)](bool on) {
            if (shown)
                shown(on);
            user_settings::Store(engine->GetServices().settings, user_settings::kAutoBattle,
                                 on ? 1.0f : 0.0f);
        };
    }
    rewards->heroName = [&library = battle.game.library](const HeroData& hero) {
        return hero_view::DisplayName(hero, hero_view::ActiveTemplate(library, hero).get());
    };
    BuildRewardWidgets(*manager->wonPanel, *rewards);
    const std::array<Button*, 2> replayButtons = AddFinishedPanelControls(shell, battle, engine);
    // Leaving a battle before its end forfeits it, as a loss does.
    AddLeaveButton(*manager->pausePanel, *rewards, 200, "Leave battle");
    manager->Model().hooks.battleEnded = [&battle, manager, engine, replayButtons](bool won) {
        engine->Post([&battle, manager, engine, replayButtons, won] {
            KeepReplay(battle, *manager, won, *engine, replayButtons);
        });
    };

    manager->Model().hooks.removeSomeGuildXp = [rewards, &battle](const std::vector<BattleWave>&) {
        rewards->RemoveSomeGuildXp(battle.input.dungeonStageData);
    };
    manager->Model().hooks.processRewards = [rewards, &battle] {
        rewards->ProcessRewards(battle.input.dungeon.get(), battle.input.dungeonStageData);
    };
}

}  // namespace

void RegisterGameBattleScene(Engine& engine, std::shared_ptr<GameContent> content) {
    static const Resources kNoAssets("");
    const Resources& resources =
        engine.GetServices().resources != nullptr ? *engine.GetServices().resources : kNoAssets;
    auto battle = std::make_shared<BattleContent>(*content, resources, engine);
    engine.RegisterScene(kBattleSceneName, screen_services::Wrap([content, battle](Scene& scene) {
                             BuildGameBattleScene(scene, *battle);
                         }));
}

}  // namespace gh
