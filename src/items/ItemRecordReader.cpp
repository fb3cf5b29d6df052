/*
 * Turns authored records into items and reagents, filling in defaults for fields that may be left
 * out. ReadItemData finishes the nested objects it opens but leaves the outer reader to its
 * caller, which lets ReadCraftingReagent and LoadCraftingReagent each finish the reader they
 * opened.
 */
#include "items/ItemRecordReader.h"

namespace gh {

std::shared_ptr<ItemData> ReadItemData(RecordReader& r, ItemType defaultType) {
    auto item = std::make_shared<ItemData>();
    item->itemName = r.String("itemName", "");
    item->imagePath = r.String("imagePath", "");
    // Defaults to one unit, whereas a freshly made ItemData starts at 0.
    item->quantity = r.Int("quantity", 1);
    item->level = r.Int("level", 0);
    item->type = r.Enum<ItemType>("type", defaultType);
    item->quality = r.Enum<ItemQuality>("quality", ItemQuality::Common);
    item->sellValue = r.Int("sellValue", 0);
    item->weaponType = r.Enum<WeaponType>("weaponType", WeaponType::Axe);
    item->itemSkills = r.Strings("itemSkills");
    item->description = r.String("description", "");
    item->stackSize = r.Int("stackSize", 1);
    item->bagSize = r.Int("bagSize", 0);
    item->isLocked = r.Bool("isLocked", false);
    // Slot counting divides by the stack size, so anything below 1 is reported here.
    if (item->stackSize < 1)
        r.Fail("stackSize", "must be at least 1");
    if (item->quantity < 1)
        r.Fail("quantity", "must be at least 1");
    for (auto& a : r.Objects("attributes")) {
        // Attribute and value have no default here, while the reroll count may be left out.
        ItemStatData stat(a.Enum<ItemAttribute>("attribute"), a.Int("value"));
        stat.isRerolled = a.Int("isRerolled", 0);
        a.Finish();
        item->attributes.push_back(stat);
    }
    for (auto& c : r.Objects("craftingAttributes")) {
        ItemStatCraftingData range;
        range.attribute = c.Enum<ItemAttribute>("attribute");
        range.min = c.Int("min", 0);
        range.max = c.Int("max", 0);
        // Equal bounds pass, including 0 and 0, which ask for the generator's own range.
        if (range.max < range.min)
            c.Fail("max", "below min");
        c.Finish();
        item->craftingAttributes.push_back(range);
    }
    for (auto& s : r.Objects("socketsData")) {
        // The socket starts empty and gets a bonus only if the record has one.
        ItemSocketData socket(s.Enum<GemColor>("gemColor"), std::nullopt);
        if (s.Has("gemStatData")) {
            auto g = s.Object("gemStatData");
            socket.gemStatData = ItemStatData(g.Enum<ItemAttribute>("attribute"), g.Int("value"));
            g.Finish();
        }
        s.Finish();
        item->socketsData.push_back(socket);
    }
    return item;
}

CraftingReagent ReadCraftingReagent(RecordReader& r) {
    CraftingReagent reagent;
    auto item = r.Object("itemData");
    // An item inside a reagent record is a CraftingReagent unless it states another type.
    reagent.itemData = ReadItemData(item, ItemType::CraftingReagent);
    item.Finish();
    reagent.reagentType = r.Enum<CraftingReagentType>("reagentType", CraftingReagentType::None);
    return reagent;
}

CraftingReagent LoadCraftingReagent(const Resources& resources, const std::string& name) {
    // Declared before the reader and handed to OpenRecord, so it stays alive until the reader is
    // finished.
    nlohmann::json storage;
    RecordReader r =
        OpenRecord(resources, std::string(kCraftingReagentsFolder) + "/" + name, storage);
    CraftingReagent reagent = ReadCraftingReagent(r);
    r.Finish();
    return reagent;
}

}  // namespace gh
