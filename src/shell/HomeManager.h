#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"

namespace gh {

class NamePopup;
class Image;
class Node;
class Slider;
class Text;

// The home screen: loads and brings up to date the saved state, shows the guild and the
// badges of what waits to be claimed or read, and leads to every screen.
class HomeManager : public Behaviour {
  public:
    Node* tutorialHighliteObject = nullptr;
    NamePopup* guildNamePopup = nullptr;
    Text* guildLevel = nullptr;
    Text* guildName = nullptr;
    Text* guildXp = nullptr;
    Slider* guildXpSlider = nullptr;
    Image* guildPassNotify = nullptr;
    Text* guildPassCount = nullptr;
    Image* questsNotify = nullptr;
    Text* questsCount = nullptr;
    Image* newsNotify = nullptr;
    Text* newsCount = nullptr;

    void Start() override;

    void GoToHeroesScene();
    void GoToInventoryScene();
    void GoToCraftingScene();
    void GoToDungeonSelectScene();
    void GoToGuildPassScene();
    void GoToMerchantScene();
    void GoToEnchantScene();
    void GoToQuestsScene();
    void GoToNewsScene();
    void ShowGuildNamePopup();
    void ShowTutorialPopup();
    void ShowGuildName();

    // (level, track) pairs the guild has reached and not claimed.
    static int32_t CountClaimableGuildPassRewards();
    // Daily and weekly quests complete and not claimed.
    static int32_t CountClaimableQuests(DateTime now);
    static int32_t CountUnreadNews();

  private:
    void Load(const char* scene);
    static void ShowBadge(Image* marker, Text* count, int32_t value);
};

}  // namespace gh
