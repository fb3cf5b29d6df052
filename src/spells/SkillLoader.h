#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/RecordReader.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"

namespace gh {

// Resolves a spell named by a record ("Fireball" is "Spells/Fireball"); throws ContentError
// when it cannot.
using SpellLookup = std::function<std::shared_ptr<const SpellData>(const std::string& name)>;

// One skill object, strictly: "class" names the kind, then the record's fields.
std::unique_ptr<ItemSkill> ReadItemSkill(RecordReader& reader, const SpellLookup& spells);
std::unique_ptr<PassiveSkill> ReadPassiveSkill(RecordReader& reader, const SpellLookup& spells);

// "ItemSkills/<name>" and "PassiveSkills/<name>"; the record name is set to name.
std::unique_ptr<ItemSkill> LoadItemSkill(const Resources& resources, const std::string& name,
                                         const SpellLookup& spells);
std::unique_ptr<PassiveSkill> LoadPassiveSkill(const Resources& resources, const std::string& name,
                                               const SpellLookup& spells);

// The authored skill records, each read once and shared; cards get their own copies.
class SkillLibrary {
  public:
    SkillLibrary(const Resources& resources, SpellLookup spells);

    // The authored record; throws ContentError when it is missing or broken.
    const ItemSkill& ItemSkillRecord(const std::string& name);
    const PassiveSkill& PassiveSkillRecord(const std::string& name);

    // A card's own copy. A name without a record (an item from an older save, say) gives
    // nothing; a broken record still throws.
    std::unique_ptr<ItemSkill> NewItemSkill(const std::string& name);
    std::unique_ptr<PassiveSkill> NewPassiveSkill(const std::string& name);

    void Clear();

  private:
    const Resources& resources_;
    SpellLookup spells_;
    std::map<std::string, std::unique_ptr<const ItemSkill>, std::less<>> itemSkills_;
    std::map<std::string, std::unique_ptr<const PassiveSkill>, std::less<>> passiveSkills_;
};

}  // namespace gh
