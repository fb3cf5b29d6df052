/*
 * Maps an item's quality to its colour, tile background and letter mark through three independent
 * switches. Each has a fallback after the switch, so a value outside the enum still gives a usable
 * result.
 */
#include "items/ui/ItemLook.h"

namespace gh {

Color ItemQualityColor(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Common:
            return Color::Hex("#9d9d9d");
        case ItemQuality::Uncommon:
            return Color::Hex("#4fbf4f");
        case ItemQuality::Rare:
            return Color::Hex("#3d8fe0");
        case ItemQuality::Epic:
            return Color::Hex("#a64de6");
        case ItemQuality::Legendary:
            return Color::Hex("#f28c1c");
        case ItemQuality::Mythic:
            return Color::Hex("#e63946");
        case ItemQuality::Unique:
            return Color::Hex("#e6c84d");
    }
    // Reached only by a value that is no named quality; it gets the same grey as Common.
    return Color::Hex("#9d9d9d");
}

Color ItemBackgroundColor(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Common:
            return Color::Rgb(40, 36, 29);
        case ItemQuality::Uncommon:
            return Color::Rgb(20, 46, 34);
        case ItemQuality::Rare:
            return Color::Rgb(2, 19, 52);
        case ItemQuality::Epic:
            return Color::Rgb(33, 13, 52);
        case ItemQuality::Legendary:
            return Color::Rgb(45, 30, 18);
        case ItemQuality::Mythic:
            return Color::Rgb(39, 10, 8);
        case ItemQuality::Unique:
            // Unique has no background of its own and leaves the switch to share Common's.
            break;
    }
    return Color::Rgb(40, 36, 29);
}

std::string ItemQualityMark(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Common:
            return "C";
        case ItemQuality::Uncommon:
            return "U";
        case ItemQuality::Rare:
            return "R";
        case ItemQuality::Epic:
            return "E";
        case ItemQuality::Legendary:
            return "L";
        case ItemQuality::Mythic:
            return "M";
        case ItemQuality::Unique:
            // The star takes several bytes in UTF-8, one reason the mark is a string and not a
            // char.
            return "\u2605";
    }
    // An unknown quality is marked openly here, while the two colour functions pass it off as
    // Common.
    return "?";
}

}  // namespace gh
