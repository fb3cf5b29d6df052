#pragma once

#include "content/ContentReport.h"

namespace gh {

class Resources;

// Loads every authored record under the asset root strictly, resolves every reference between
// records and to pictures and sounds, and checks what the game needs of its content as a whole
// (one of each rune quality, five random dungeons, class trees that hold their requirements,
// every spell, buff and skill kind in use, and so on).
ContentReport CheckContent(const Resources& resources, const ContentCheckOptions& options = {});

}  // namespace gh
