#pragma once

#include <string>

#include "items/ItemEnums.h"
#include "platform/Geometry.h"

namespace gh {

// The colours and marks that tell an item's quality: frame colour, tile background and a
// mark of its own that reads without colour.
Color ItemQualityColor(ItemQuality quality);
Color ItemBackgroundColor(ItemQuality quality);
std::string ItemQualityMark(ItemQuality quality);

}  // namespace gh
