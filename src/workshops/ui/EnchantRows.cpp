/*
 * Makes the enchanting screen's rows thin views: Setup paints the widgets and stores the manager
 * and an index, and a click hands that index back to EnchantManager, so no row changes an item
 * itself. Clicks are ignored while the manager is null, but the text and button pointers must be
 * set before Setup runs.
 */
#include "workshops/ui/EnchantRows.h"

#include "content/EnumNames.h"
#include "platform/Widgets.h"
#include "ui/Ui.h"
#include "workshops/Enchanting.h"
#include "workshops/ui/EnchantManager.h"

namespace gh {

void ItemRerollProperty::Setup(EnchantManager& manager, const std::shared_ptr<ItemData>& item,
                               const ItemStatData& stat, size_t rowIndex) {
    enchantManager = &manager;
    itemData = item;
    itemStatData = stat;
    index = rowIndex;
    propertyText->text = PropertyText(stat);
    if (isReroledImage != nullptr)
        isReroledImage->SetActive(stat.isRerolled > 0);
    // This is the row's own SetActive, which paints it as not chosen; it does not hide the row.
    SetActive(false);
}

void ItemRerollProperty::SetActive(bool on) {
    // activeSprite / inactiveSprite: the chosen row wears the gold frame.
    mainButtonImage->outline = on ? ui::kAccent : ui::kBorder;
    mainButtonImage->outlineWidth = on ? 4.0f : 2.0f;
    mainButtonImage->color = on ? ui::kRaised : ui::kPanel;
    propertyText->color = on ? ui::kText : ui::kSecondary;
}

void ItemRerollProperty::PropertyClick() {
    // Offers are built without an info button, so its absence tells the manager to read the index
    // as an offer.
    if (enchantManager != nullptr)
        enchantManager->PropertyClick(index, infoButton == nullptr);
}

void ItemRerollProperty::InfoClick() {
    if (enchantManager != nullptr)
        enchantManager->DisplayPossibleProperties(index);
}

void SocketData::Setup(EnchantManager& manager, const ItemSocketData& socket, size_t index) {
    enchantManager = &manager;
    socketIndex = index;
    socketImage->sprite = "UI/Sockets/" + EnumName(socket.gemColor);
    const bool filled = !socket.IsEmpty();
    // gemStatData is dereferenced only for a filled socket.
    statValue->text = filled ? GemBonusText(*socket.gemStatData) : EmptySocketText(socket.gemColor);
    statValue->color = filled ? ui::kText : ui::kSecondary;
    buttonAdd->SetActive(!filled);
    buttonDestroy->SetActive(filled);
}

void SocketData::AddSocket() {
    if (enchantManager != nullptr)
        enchantManager->DisplayGemsToSocket(socketIndex);
}

void SocketData::DestroySocket() {
    if (enchantManager != nullptr)
        enchantManager->DestroySocket(socketIndex);
}

void GemData::SocketGem() {
    if (enchantManager != nullptr)
        enchantManager->SocketGem(gem, socketIndex, price);
}

}  // namespace gh
