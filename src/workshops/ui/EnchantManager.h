#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "items/ItemData.h"
#include "platform/Behaviour.h"
#include "progression/TutorialIds.h"
#include "workshops/Enchanting.h"

namespace gh {

class Button;
class ContentLibrary;
class GemData;
class InventoryManager;
class ItemRerollProperty;
class Node;
class SocketData;
class Text;

enum class EnchantTab : int32_t {
    Enchant = 0,
    Reroll = 1,
    Socket = 2,
};

// The enchanting screen's controller, the scene object "EnchantManager": one workbench per tab
// (a rune onto an item, one property rerolled, gems into sockets), fed by the inventory's
// place buttons. The records on the workbench are GlobalData's hand-over fields; leaving the
// screen clears them.
class EnchantManager : public Behaviour {
  public:
    static constexpr const char* kName = "EnchantManager";
    static constexpr const char* kEnchantTutorialId = tutorial_ids::kEnchant;

    EnchantManager(ContentLibrary& library, EnchantContent content)
        : library(library), kits(std::move(content)) {}

    ContentLibrary& library;
    EnchantContent kits;  // enchantKit, rerollKit and the notes

    EnchantTab currentTab = EnchantTab::Reroll;
    std::vector<ItemAttribute> availableAttributesForItem;
    std::vector<ItemStatData> availableItemStatsForItem;
    std::vector<ItemRerollProperty*> itemProperties;
    std::vector<ItemRerollProperty*> itemRerollProperties;
    std::optional<size_t> selectedItemStatToChange;  // index into the placed item's properties
    std::optional<size_t> finalItemStatToChange;     // index into the offers
    int32_t rerollCost = 0;

    // Widgets, set by the screen's builder.
    Node* enchantFocus = nullptr;
    Node* rerollFocus = nullptr;
    Node* socketFocus = nullptr;
    Node* enchantContainer = nullptr;
    Node* rerollContainer = nullptr;
    Node* socketContainer = nullptr;
    Node* runeTab = nullptr;
    Node* itemContainer = nullptr;
    Node* runeContainer = nullptr;
    Text* itemSkillText = nullptr;  // what the placed item's skill is now, which a rune replaces
    Text* runeSkillText = nullptr;  // what the placed rune gives
    Node* rerollItemContainer = nullptr;
    Node* propertiesContainer = nullptr;
    Node* socketItemContainer = nullptr;
    Node* socketDataContainer = nullptr;
    Node* socketHint = nullptr;
    Node* popupPossibleProperties = nullptr;
    Node* possiblePropertiesContainer = nullptr;
    Node* popupSelectProperty = nullptr;
    Node* selectPropertyContainer = nullptr;
    Node* popupSelectGem = nullptr;
    Node* popupSelectGemContainer = nullptr;
    Node* noGemsText = nullptr;
    Button* rerollButton = nullptr;
    Button* rerollWithKitButton = nullptr;
    Button* enchantButton = nullptr;
    Button* enchantWithKitButton = nullptr;
    Text* rerollCostText = nullptr;
    Text* enchantCostText = nullptr;
    Node* enchantKitContainier = nullptr;
    Node* rerollKitContainier = nullptr;
    std::vector<std::pair<EnchantTab, Button*>> tabButtons;
    InventoryManager* inventoryManager = nullptr;

    // Row builders: each adds one row under the container and returns its behaviour.
    std::function<ItemRerollProperty&(Node& container, bool withInfo)> itemRerollPropertyTemplate;
    std::function<SocketData&(Node& container)> SocketDataTemplate;
    std::function<GemData&(Node& container)> gemDataTemplate;
    // A note line in the property list.
    std::function<void(Node& container, const std::string& text)> noteTemplate;

    void Start() override;
    void OnDestroy() override;

    void EnchantTabClick() { OpenTab(EnchantTab::Enchant); }
    void RerollTabClick() { OpenTab(EnchantTab::Reroll); }
    void SocketTabClick() { OpenTab(EnchantTab::Socket); }

    void PlaceItem(const std::shared_ptr<ItemData>& item);
    void PlaceRune(const std::shared_ptr<ItemData>& rune);
    void EnchantItemWithGold();
    void EnchantItemWithEnchantKit();

    // A row of the item's list (`inPopup` false) or an offer of the popup.
    void PropertyClick(size_t index, bool inPopup);
    void DisplayPossibleProperties(size_t propertyIndex);
    void DisplayPropertySelectionWithGold();
    void DisplayPropertySelectionWithKit();
    void CloseSelectProperty();
    void ClosePossibleProperties();
    void CloseSelectGemPopup();

    void DisplayGemsToSocket(size_t socketIndex);
    void SocketGem(const std::shared_ptr<ItemData>& gem, size_t socketIndex, int32_t price);
    void DestroySocket(size_t socketIndex);

    void GoToHomeScene();

    bool SelectPropertyOpen() const;

  private:
    void OpenTab(EnchantTab tab);
    void ClearTabsData();
    void RefreshKitDisplay(Node* container, const CraftingReagent& kit, float scale);
    void UpdateEnchantButtons();
    void ShowRerollButtons(bool shown);
    void DisplayPropertySelection();
    void UpdateSocketItemSockets();
    // The enchantment itself, once the target is checked and the price paid.
    void EnchantItem(const std::string& skillName);
    // The skill's description, or none when the content has no such record.
    std::optional<std::string> SkillDescription(const std::string& name);
    void ShowSkillTexts();
    // Loads the placed rune's skill and checks its target; none when it must not go on.
    std::optional<std::string> CheckedRuneSkill();
    void Warn(const std::string& text);
    static void SaveWorkbench();

    bool opened_ = false;  // whether any tab was opened yet
};

}  // namespace gh
