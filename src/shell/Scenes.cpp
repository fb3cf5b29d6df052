/*
 * Registers the builder of every screen under the name that LoadScene uses, and sets up the hooks
 * and services they share. One GameContent is made here and shared by the screens that need it and
 * by the battle. The builders run later, when a scene is loaded.
 */
#include "shell/Scenes.h"

#include <memory>

#include "dungeons/GameContent.h"
#include "dungeons/ui/DungeonSelectScene.h"
#include "heroes/ui/HeroesScene.h"
#include "items/ui/InventoryScene.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "progression/ui/GuildPassManager.h"
#include "progression/ui/QuestManager.h"
#include "progression/ui/TutorialManager.h"
#include "shell/GameBattle.h"
#include "shell/HomeScene.h"
#include "shell/NewsManager.h"
#include "shell/ScreenServices.h"
#include "ui/TopRightBar.h"
#include "workshops/ui/CraftingScene.h"
#include "workshops/ui/EnchantScene.h"
#include "workshops/ui/MerchantScene.h"

namespace gh {

void RegisterGameScenes(Engine& engine) {
    // Reads the gold at each call, so the bar can follow changes to it.
    TopRightBar::goldSource = [] { return std::int64_t{GlobalData::gold}; };
    static const Resources kNoAssets("");
    const Resources* resources = engine.GetServices().resources;
    auto content = std::make_shared<GameContent>(resources ? *resources : kNoAssets);
    // Adapts a builder that also needs the content. The lambdas hold the shared pointer by value,
    // which keeps the content alive as long as a registered builder exists.
    auto with = [content](void (*build)(Scene&, GameContent&)) {
        return screen_services::Wrap([content, build](Scene& scene) { build(scene, *content); });
    };
    TutorialManager::InstallHooks();
    screen_services::Install(engine);
    engine.RegisterScene("HomeScene", screen_services::Wrap(BuildHomeScene));
    engine.RegisterScene("HeroesScene", with(BuildHeroesScene));
    engine.RegisterScene("InventoryScene", with(BuildInventoryScene));
    engine.RegisterScene("CraftingScene", with(BuildCraftingScene));
    engine.RegisterScene("DungeonSelectScene", with(BuildDungeonSelectScene));
    engine.RegisterScene("GuildPassScene", with(BuildGuildPassScene));
    engine.RegisterScene("MerchantScene", with(BuildMerchantScene));
    engine.RegisterScene("EnchantScene", with(BuildEnchantScene));
    engine.RegisterScene("QuestsScene", with(BuildQuestsScene));
    engine.RegisterScene("NewsScene", screen_services::Wrap(BuildNewsScene));
    RegisterGameBattleScene(engine, content);
}

}  // namespace gh
