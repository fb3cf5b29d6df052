/*
 * Lays out the merchant screen on one canvas: header, countdown, renew button, a grid of offers
 * and the inventory to its right. The widgets are created here and handed to MerchantManager
 * through its public pointers and callbacks, and the manager fills them when it runs. The slot
 * template ties each offer back to the manager, so a purchase refreshes the sold-out notice and
 * the inventory.
 */
#include "workshops/ui/MerchantScene.h"

#include <cstdio>

#include "content/RecordReader.h"
#include "dungeons/GameContent.h"
#include "items/ui/InventoryManager.h"
#include "platform/Scene.h"
#include "progression/GlobalSettings.h"
#include "progression/WarningHost.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"
#include "workshops/ui/MerchantManager.h"
#include "workshops/ui/WorkshopViews.h"

namespace gh {

namespace {

constexpr float kTop = 152;
constexpr float kSlotW = 292, kSlotH = 376;
// Four cards and the three gaps between them: 4 * 292 = 1168 plus the gaps. The inventory starts
// one more gap to the right.
constexpr float kOffersW = 4 * kSlotW + 3 * ui::kGap;
constexpr float kInventoryX = ui::kMargin + kOffersW + ui::kGap;

std::vector<CraftingReagent> MerchantReagents(GameContent& content) {
    try {
        return LoadMerchantCraftingReagents(content.library.GetResources());
    } catch (const ContentError& e) {
        // Equipment offers still work without the reagent list.
        std::fprintf(stderr, "grimhollow: the merchant offers no reagents: %s\n", e.what());
        return {};
    }
}

// Builds an empty card; SetupMerchantSlot puts in the item, name and price afterwards. The names
// "itemName" and "soldText" have to stay as they are, because MerchantSlot finds those two nodes
// by name.
MerchantSlot& BuildSlot(Node& container, MerchantManager& manager) {
    Image& card = ui::AddPanel(container, "MerchantSlot");
    card.SetSize({kSlotW, kSlotH});
    card.outline = ui::kBorder;
    card.outlineWidth = 2;
    auto* slot = card.AddBehaviour<MerchantSlot>();
    auto* holder = card.Add<Node>("itemContainer");
    holder->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    holder->SetPosition({0, 16});
    holder->SetSize({128, 128});
    slot->itemContainer = holder;
    Text& name = ui::AddText(card, "itemName", "", ui::kSmall, TextAlign::Center);
    name.SetFrame(16, 150, kSlotW - 32, 56);
    name.wrap = true;
    Image& gold = ui::AddIcon(card, "goldIcon", "UI/gold");
    gold.SetFrame(kSlotW / 2 - 80, 212, 40, 40);
    Text& cost = ui::AddText(card, "costText", "", ui::kBody);
    cost.SetFrame(kSlotW / 2 - 32, 212, 140, 40);
    cost.color = ui::kAccent;
    slot->costText = &cost;
    Button& buy = ui::AddTextButton(card, "buyBottn", "Buy", true);
    buy.SetFrame(24, kSlotH - 16 - ui::kButtonHeight, kSlotW - 48, ui::kButtonHeight);
    // The button sits on the same card as the slot it points to.
    buy.AddListener([slot] { slot->BuyItemClick(); });
    slot->buyBottn = &buy;
    Text& sold = ui::AddText(card, "soldText", "Sold", ui::kBody, TextAlign::Center);
    // Takes exactly the buy button's frame and starts hidden; ShowBought swaps the two.
    sold.SetFrame(24, kSlotH - 16 - ui::kButtonHeight, kSlotW - 48, ui::kButtonHeight);
    sold.color = ui::kSecondary;
    sold.SetActive(false);
    // Updates only what a purchase can change. DisplayMerchantItems would clear the container, and
    // with it the card whose click is still being handled.
    slot->bought = [&manager] {
        manager.ShowSoldOut();
        if (manager.inventoryChanged)
            manager.inventoryChanged();
    };
    return *slot;
}

}  // namespace

void BuildMerchantScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader::Build(canvas, "Merchant");

    auto* controller = canvas.Add<Node>(MerchantManager::kName);
    controller->SetSize({0, 0});
    auto* manager = controller->AddBehaviour<MerchantManager>(content.library.GetResources(),
                                                              MerchantReagents(content));

    Text& next = ui::AddText(canvas, "nextUpdateText", "", ui::kBody);
    next.SetFrame(ui::kMargin, kTop, 560, ui::kButtonHeight);
    next.color = ui::kSecondary;
    manager->nextUpdateText = &next;
    // The price is written into the label once, when the scene is built.
    Button& renew = ui::AddTextButton(
        canvas, "GenerateNewMerchantItemsClick",
        "New offers for " + std::to_string(GlobalSettings::merchantItemsUpdatePrice));
    renew.SetFrame(ui::kMargin + kOffersW - 480, kTop, 480, ui::kButtonHeight);
    renew.AddListener([manager] { manager->GenerateNewMerchantItemsClick(); });

    // Four columns in a frame two cards high give room for eight offers.
    auto* offers = canvas.Add<LayoutGroup>("merchantSlotsContainer", LayoutKind::Grid);
    offers->SetFrame(ui::kMargin, kTop + ui::kButtonHeight + ui::kGap, kOffersW,
                     2 * kSlotH + ui::kGap);
    offers->cellSize = {kSlotW, kSlotH};
    offers->columns = 4;
    manager->merchantSlotsContainer = offers;
    // In the strip under the offers; the renew button above is the way on.
    constexpr float kOffersBottom = kTop + ui::kButtonHeight + 2 * ui::kGap + 2 * kSlotH;
    Text& soldOut = ui::AddText(canvas, "soldOutInfo",
                                "All sold. New offers come with the next update.", ui::kSmall);
    // Fills the strip down to the bottom of the 1080 high canvas with 4 to spare at either end: it
    // starts at kOffersBottom + 4 and ends at 1076.
    soldOut.SetFrame(ui::kMargin, kOffersBottom + 4, kOffersW, 1080 - kOffersBottom - 8);
    soldOut.color = ui::kSecondary;
    soldOut.SetActive(false);
    manager->soldOutInfo = &soldOut;
    // The template needs the manager for its callbacks, so it is set once the manager exists;
    // DisplayMerchantItems calls it for each offer with an item.
    manager->merchantSlotTemplate = [manager](Node& container) -> MerchantSlot& {
        MerchantSlot& slot = BuildSlot(container, *manager);
        return slot;
    };

    // The width is what remains between kInventoryX and the right margin of a 1920 wide canvas,
    // and the height ends one margin above the bottom.
    InventoryManager& inventory = BuildWorkshopInventory(
        canvas, {kInventoryX, kTop, 1920 - ui::kMargin - kInventoryX, 1080 - kTop - ui::kMargin},
        content.library, InventoryManagerLocation::Merchant);
    // Set last because it needs the finished inventory. The manager tests the callback before
    // calling it, so it may be empty until then.
    manager->inventoryChanged = [&inventory] { inventory.FilterInventory(); };
}

}  // namespace gh
