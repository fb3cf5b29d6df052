#include "spells/SkillKinds.h"

namespace gh {
namespace {

template <class T>
struct KindEntry {
    std::string_view name;
    std::unique_ptr<T> (*make)();
};

template <class Kind, class T>
std::unique_ptr<T> Make() {
    return std::make_unique<Kind>();
}

// One row per kind; the named skills of the rules are plain records of the base kinds.
const KindEntry<ItemSkill> kItemKinds[] = {
    {"ItemSkill", &Make<ItemSkill, ItemSkill>},
};

const KindEntry<PassiveSkill> kPassiveKinds[] = {
    {"PassiveSkill", &Make<PassiveSkill, PassiveSkill>},
};

template <class T, size_t N>
std::unique_ptr<T> Find(const KindEntry<T> (&table)[N], std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name)
            return entry.make();
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ItemSkill> MakeItemSkillKind(std::string_view kindName) {
    return Find(kItemKinds, kindName);
}

std::unique_ptr<PassiveSkill> MakePassiveSkillKind(std::string_view kindName) {
    return Find(kPassiveKinds, kindName);
}

}  // namespace gh
