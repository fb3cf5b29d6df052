#include "checks/ScreenPictures.h"

#include "content/EnumNames.h"
#include "items/ItemEnums.h"
#include "progression/QuestsData.h"

namespace gh {

namespace {

const char* const kFixed[] = {
    // top bar, popups and costs
    "UI/gold", "UI/close", "UI/home", "UI/settings",
    // battle: critical mark on combat texts, card marks, the boss end of the wave bar
    "UI/CriticalIcon", "UI/CriticalIconOutline", "UI/DeathIcon", "UI/TargetIcon", "UI/BossSkull",
    // home screen buttons and backdrop
    "UI/Home/Heroes", "UI/Home/Dungeons", "UI/Home/Inventory", "UI/Home/Crafting",
    "UI/Home/Enchanting", "UI/Home/Merchant", "UI/Home/GuildPass", "UI/Home/Quests", "UI/Home/News",
    "UI/Home/Teams", "UI/home-backdrop",
    // the interface's remaining icons: hero slots, bags, locks, move and pass, boss frame
    "UI/hero-slots", "UI/bag", "UI/random-item", "UI/lock", "UI/unlock", "UI/move", "UI/pass",
    "UI/check", "UI/self-target", "UI/rerolled", "UI/empty-unit", "UI/boss-frame",
    "UI/Frames/unique-background",
    // icons in place of characters: pause and the arrows that fold the order strip
    "UI/pause", "UI/arrow-left", "UI/arrow-right"};

template <class E>
void Each(std::vector<std::string>& out, const std::string& folder) {
    for (const auto& e : EnumTable<E>::entries)
        out.push_back(folder + std::string(e.name));
}

}  // namespace

std::vector<std::string> ScreenPictures() {
    std::vector<std::string> out(std::begin(kFixed), std::end(kFixed));
    Each<ItemQuality>(out, "UI/Frames/");  // the item tile's quality frame
    Each<QuestType>(out, "UI/Quests/");
    Each<GemColor>(out, "UI/Sockets/");
    return out;
}

}  // namespace gh
