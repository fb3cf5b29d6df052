#include "shell/GameBattle.h"

#include <optional>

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
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/ui/TutorialManager.h"
#include "shell/MusicManager.h"
#include "shell/ScreenServices.h"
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
    BattleContent(GameContent& content, const Resources& resources, Engine& engine)
        : game(content),
          resources(resources),
          random(engine),
          loot(resources),
          items(random, loot),
          waves(random, content.dungeons, items),
          skills(resources,
                 [&content](const std::string& name) { return content.library.GetSpell(name); }) {}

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
};

// Sends a battle to the pause panel when the game goes to the background, so that the player
// comes back to a stopped battle and not to one that went on without them.
class PauseOnBackground : public Behaviour {
  public:
    explicit PauseOnBackground(BattleManager* battle) : battle_(battle) {}
    void OnApplicationPause(bool paused) override {
        if (paused && !battle_->endGame && !battle_->deadPanel->ActiveSelf() &&
            !battle_->wonPanel->ActiveSelf())
            battle_->ShowPausePanel();
    }

  private:
    BattleManager* battle_;
};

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

void BuildGameBattleScene(Scene& scene, BattleContent& battle) {
    Engine* engine = &scene.GetEngine();
    battle.input = {};
    BattleSceneConfig config;
    config.skills = &battle.skills;
    InstallDungeonHooks(
        config.hooks, battle.waves, battle.game.library,
        [](const std::string& why) { GlobalData::ShowWarningPopup(why); },
        [&battle](const BattleInput& input) { battle.input = input; });
    config.hooks.playBattleMusic = [engine] { MusicManager::Ensure(*engine).PlayBattleMusic(); };
    config.autoBattle = user_settings::AutoBattle(engine->GetServices().settings);
    config.hooks.updateKillQuest = [](UnitRace race) { GlobalData::UpdateKillQuest(race); };
    config.hooks.updateCastQuest = [](DamageType type) { GlobalData::UpdateCastQuest(type); };
    config.hooks.battleTutorial = [&scene](UnitCard&) {
        ShellHooks::OfferTutorial(scene, TutorialManager::battleTutorialId);
    };
    BuildBattleScene(scene, config);

    Node* canvas = scene.Root().Find("Canvas");
    auto* manager = scene.FindObject("BattleManager")->Get<BattleManager>();
    auto* rewards = canvas->Add<Node>("BattleRewardsManager")->AddBehaviour<BattleRewardsManager>();
    rewards->random = &battle.random;
    rewards->loot = GameLoot(battle);
    rewards->craftingReagentLootDrops = battle.ReagentPool();
    rewards->playBackgroundMusic = [engine] {
        MusicManager::Ensure(*engine).PlayBackgroundMusic();
    };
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
    // Reward and gear tiles open their details through the battle's inventory controller.
    InventoryManager::AddController(*canvas, battle.game.library, InventoryManagerLocation::Battle);
    AddLeaveButton(*manager->deadPanel, *rewards);
    for (Node* finished : {manager->wonPanel, manager->deadPanel}) {
        AddReviewButtons(
            *finished, [manager] { manager->battleLogManager->DisplayBattleLogPopup(); },
            [manager] { manager->battleStatsManager->DisplayBattleStatsPopup(); });
    }
    // Leaving a battle before its end forfeits it, as a loss does.
    AddLeaveButton(*manager->pausePanel, *rewards, 200, "Leave battle");

    manager->hooks.removeSomeGuildXp = [rewards, &battle](const std::vector<BattleWave>&) {
        rewards->RemoveSomeGuildXp(battle.input.dungeonStageData);
    };
    manager->hooks.processRewards = [rewards, &battle] {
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
