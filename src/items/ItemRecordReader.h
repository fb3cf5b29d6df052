#pragma once

#include <memory>
#include <string>

#include "content/RecordReader.h"
#include "items/ItemData.h"

namespace gh {

// An authored item written inline in another record (a raid enemy's equipment, a reagent),
// read strictly. `defaultType` is the kind when the record leaves "type" out.
std::shared_ptr<ItemData> ReadItemData(RecordReader& reader,
                                       ItemType defaultType = ItemType::Weapon);

// "CraftingReagents/<name>": an authored reagent or tool.
CraftingReagent ReadCraftingReagent(RecordReader& reader);
CraftingReagent LoadCraftingReagent(const Resources& resources, const std::string& name);

inline constexpr const char* kCraftingReagentsFolder = "CraftingReagents";

}  // namespace gh
