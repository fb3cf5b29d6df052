/*
 * Puts a description into the popup's text widget, if one is set.
 */
#include "spells/BuffPopup.h"

#include "platform/Widgets.h"

namespace gh {

void BuffPopup::SetBuffDescription(const std::string& description) {
    if (buffDescription != nullptr)
        buffDescription->text = description;
}

}  // namespace gh
