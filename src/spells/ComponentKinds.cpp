/*
 * Builds the two registries that map authored names to component kinds. Each is filled on the
 * first call and then shared for the rest of the program, so the returned references stay valid
 * and no static initialization order matters.
 */
#include "spells/ComponentKinds.h"

#include "spells/BuffKinds.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {

namespace {

KindRegistry<SpellComponent> BuildSpellComponentKinds() {
    KindRegistry<SpellComponent> kinds;
    RegisterSpellComponentKinds(kinds);
    return kinds;
}

KindRegistry<BuffComponent> BuildBuffComponentKinds() {
    KindRegistry<BuffComponent> kinds;
    RegisterBuffKinds(kinds);
    return kinds;
}

}  // namespace

const KindRegistry<SpellComponent>& SpellComponentKinds() {
    static const KindRegistry<SpellComponent> kinds = BuildSpellComponentKinds();
    return kinds;
}

const KindRegistry<BuffComponent>& BuffComponentKinds() {
    static const KindRegistry<BuffComponent> kinds = BuildBuffComponentKinds();
    return kinds;
}

}  // namespace gh
