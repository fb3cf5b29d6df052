#include "shell/Scenes.h"

#include <memory>

#include "dungeons/ui/DungeonSelectScene.h"
#include "heroes/ui/HeroesScene.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "shell/GameBattle.h"
#include "shell/GameContent.h"
#include "shell/HomeScene.h"
#include "shell/Placeholders.h"

namespace gh {

void RegisterGameScenes(Engine& engine) {
    static const Resources kNoAssets("");
    const Resources* resources = engine.GetServices().resources;
    auto content = std::make_shared<GameContent>(resources ? *resources : kNoAssets);
    auto with = [content](void (*build)(Scene&, GameContent&)) {
        return [content, build](Scene& scene) { build(scene, *content); };
    };
    engine.RegisterScene("HomeScene", BuildHomeScene);
    engine.RegisterScene("HeroesScene", with(BuildHeroesScene));
    engine.RegisterScene("InventoryScene", BuildInventoryPlaceholder);
    engine.RegisterScene("CraftingScene", BuildCraftingPlaceholder);
    engine.RegisterScene("DungeonSelectScene", with(BuildDungeonSelectScene));
    engine.RegisterScene("GuildPassScene", BuildGuildPassPlaceholder);
    engine.RegisterScene("MerchantScene", BuildMerchantPlaceholder);
    engine.RegisterScene("EnchantScene", BuildEnchantPlaceholder);
    engine.RegisterScene("QuestsScene", BuildQuestsPlaceholder);
    engine.RegisterScene("NewsScene", BuildNewsPlaceholder);
    RegisterGameBattleScene(engine, content);
}

}  // namespace gh
