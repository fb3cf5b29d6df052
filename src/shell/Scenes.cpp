#include "shell/Scenes.h"

#include "platform/Engine.h"
#include "shell/HomeScene.h"
#include "shell/Placeholders.h"

namespace gh {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene("HomeScene", BuildHomeScene);
    engine.RegisterScene("HeroesScene", BuildHeroesPlaceholder);
    engine.RegisterScene("InventoryScene", BuildInventoryPlaceholder);
    engine.RegisterScene("CraftingScene", BuildCraftingPlaceholder);
    engine.RegisterScene("DungeonSelectScene", BuildDungeonSelectPlaceholder);
    engine.RegisterScene("GuildPassScene", BuildGuildPassPlaceholder);
    engine.RegisterScene("MerchantScene", BuildMerchantPlaceholder);
    engine.RegisterScene("EnchantScene", BuildEnchantPlaceholder);
    engine.RegisterScene("QuestsScene", BuildQuestsPlaceholder);
    engine.RegisterScene("NewsScene", BuildNewsPlaceholder);
    engine.RegisterScene("BattleScene", BuildBattlePlaceholder);
}

}  // namespace gh
