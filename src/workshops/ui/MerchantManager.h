#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Behaviour.h"
#include "platform/Random.h"
#include "workshops/Merchant.h"

namespace gh {

class Button;
class Item;
class Node;
class Resources;
class Text;

// One offer on the merchant screen.
class MerchantSlot : public Behaviour {
  public:
    MerchantSlotData* merchantSlotData = nullptr;
    Node* itemContainer = nullptr;
    Item* merchantItem = nullptr;
    Text* costText = nullptr;
    Button* buyBottn = nullptr;
    std::function<void()> bought;  // the screen refreshes its inventory

    void SetupMerchantSlot(MerchantSlotData& slot);
    void BuyItemClick();
    // Hides the buy button and greys the item once the offer is bought.
    void ShowBought();
};

// The merchant screen's controller: draws the stock, renews it at every full hour or for gold.
class MerchantManager : public Behaviour {
  public:
    static constexpr const char* kName = "MerchantManager";

    MerchantManager(const Resources& resources, std::vector<CraftingReagent> reagents);

    Node* merchantSlotsContainer = nullptr;
    Text* nextUpdateText = nullptr;
    Node* soldOutInfo = nullptr;
    // Builds one offer's widgets into the container and returns its slot.
    std::function<MerchantSlot&(Node& container)> merchantSlotTemplate;
    std::function<void()> inventoryChanged;

    void Start() override;
    void Update() override;
    void GenerateNewMerchantItemsClick();
    void DisplayMerchantItems();
    // Says so when every offer is bought.
    void ShowSoldOut();
    MerchantStock& Stock() { return stock_; }

  private:
    DateTime Now() const;
    // Draws from the game's source once the scene runs; a fixed seed where there is none.
    class Draws final : public RandomSource {
      public:
        explicit Draws(const MerchantManager& owner) : owner_(owner) {}
        int32_t Range(int32_t a, int32_t b) override { return Source().Range(a, b); }
        float RangeFloat(float a, float b) override { return Source().RangeFloat(a, b); }
        uint64_t DrawCount() const override { return fallback_.DrawCount(); }

      private:
        RandomSource& Source();
        const MerchantManager& owner_;
        SeededRandom fallback_;
    };

    Draws random_{*this};
    LootContent loot_;
    ItemsGenerator items_;
    MerchantStock stock_;
};

}  // namespace gh
