#pragma once

#include "content/KindRegistry.h"
#include "spells/BuffComponent.h"
#include "spells/SpellComponent.h"

namespace gh {

// The kinds a spell record may list, by the names authored in its "class" fields.
const KindRegistry<SpellComponent>& SpellComponentKinds();
const KindRegistry<BuffComponent>& BuffComponentKinds();

}  // namespace gh
