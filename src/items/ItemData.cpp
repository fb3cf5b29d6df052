/*
 * Implements cloning through ItemData's implicit copy constructor, which duplicates every list.
 */
#include "items/ItemData.h"

namespace gh {

std::shared_ptr<ItemData> ItemData::GetClone() const {
    return std::make_shared<ItemData>(*this);
}

}  // namespace gh
