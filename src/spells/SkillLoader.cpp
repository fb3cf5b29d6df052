/*
 * Reads skill records into objects and keeps one shared copy of each by name. A record's "class"
 * picks the kind to create, the common fields are filled in, and passive skills then read two more
 * of their own. SkillLibrary loads a record on first request and afterwards serves it from its
 * maps, while the New methods hand out clones that a card may change freely.
 */
#include "spells/SkillLoader.h"

#include "items/ItemEnums.h"
#include "spells/SkillKinds.h"

namespace gh {
namespace {

const char* const kItemSkillFolder = "ItemSkills/";
const char* const kPassiveSkillFolder = "PassiveSkills/";

void ReadCommonFields(RecordReader& reader, const SpellLookup& spells, ItemSkill& skill) {
    skill.runeName = reader.String("runeName", "");
    skill.skillId = reader.String("skillId", "");
    skill.runeSprite = reader.String("runeSprite", "");
    skill.description = reader.String("description", "");
    skill.val1 = reader.Int("val1", 0);
    skill.val2 = reader.Int("val2", 0);
    skill.spellChance = reader.Int("spellChance", 0);
    // A skill without "spellData" is valid and keeps a null pointer, which the effect methods of
    // ItemSkill test for. Once a spell is named, it must load.
    if (reader.Has("spellData")) {
        const std::string spell = reader.String("spellData");
        try {
            skill.spellData = spells(spell);
        } catch (const ContentError& e) {
            // The spell's own error is reported again through this reader, so the message names
            // both the skill's field and the cause inside the spell.
            reader.Fail("spellData",
                        std::string("cannot load spell \"") + spell + "\": " + e.what());
        }
        // The lookup can also signal an unknown spell by returning null without throwing.
        if (!skill.spellData)
            reader.Fail("spellData", "no spell \"" + spell + "\"");
    }
    skill.isUnique = reader.Bool("isUnique", false);
    skill.quality = reader.Enum<ItemQuality>("quality", ItemQuality::Rare);
    skill.runeTarget = reader.Enum<RuneTarget>("runeTarget", RuneTarget::Any);
}

std::string KindOf(RecordReader& reader) {
    return reader.String("class");
}

}  // namespace

std::unique_ptr<ItemSkill> ReadItemSkill(RecordReader& reader, const SpellLookup& spells) {
    const std::string kind = KindOf(reader);
    auto skill = MakeItemSkillKind(kind);
    // The code below dereferences skill, so it relies on Fail not returning.
    if (!skill)
        reader.Fail("class", "unknown item skill kind \"" + kind + "\"");
    ReadCommonFields(reader, spells, *skill);
    reader.Finish();
    return skill;
}

std::unique_ptr<PassiveSkill> ReadPassiveSkill(RecordReader& reader, const SpellLookup& spells) {
    const std::string kind = KindOf(reader);
    auto skill = MakePassiveSkillKind(kind);
    if (!skill)
        reader.Fail("class", "unknown passive skill kind \"" + kind + "\"");
    ReadCommonFields(reader, spells, *skill);
    // These two fields are read before Finish, which is why ReadCommonFields leaves that call to
    // its callers.
    skill->passiveSkillName = reader.String("passiveSkillName", "");
    skill->passiveSkillSprite = reader.String("passiveSkillSprite", "");
    reader.Finish();
    return skill;
}

std::unique_ptr<ItemSkill> LoadItemSkill(const Resources& resources, const std::string& name,
                                         const SpellLookup& spells) {
    // Declared ahead of the reader so that the parsed record outlives it.
    nlohmann::json storage;
    RecordReader reader = OpenRecord(resources, kItemSkillFolder + name, storage);
    auto skill = ReadItemSkill(reader, spells);
    skill->SetRecordName(name);
    return skill;
}

std::unique_ptr<PassiveSkill> LoadPassiveSkill(const Resources& resources, const std::string& name,
                                               const SpellLookup& spells) {
    nlohmann::json storage;
    RecordReader reader = OpenRecord(resources, kPassiveSkillFolder + name, storage);
    auto skill = ReadPassiveSkill(reader, spells);
    skill->SetRecordName(name);
    return skill;
}

SkillLibrary::SkillLibrary(const Resources& resources, SpellLookup spells)
    : resources_(resources), spells_(std::move(spells)) {}

const ItemSkill& SkillLibrary::ItemSkillRecord(const std::string& name) {
    auto it = itemSkills_.find(name);
    if (it == itemSkills_.end())
        it = itemSkills_.emplace(name, LoadItemSkill(resources_, name, spells_)).first;
    // The reference is to the object the map entry owns, so later insertions do not disturb it;
    // Clear ends its life.
    return *it->second;
}

const PassiveSkill& SkillLibrary::PassiveSkillRecord(const std::string& name) {
    auto it = passiveSkills_.find(name);
    if (it == passiveSkills_.end())
        it = passiveSkills_.emplace(name, LoadPassiveSkill(resources_, name, spells_)).first;
    return *it->second;
}

std::unique_ptr<ItemSkill> SkillLibrary::NewItemSkill(const std::string& name) {
    // An absent name gives null, but a record that exists and is malformed still throws from
    // ItemSkillRecord. A name already loaded skips the resource check.
    if (!itemSkills_.count(name) && !resources_.HasJson(kItemSkillFolder + name))
        return nullptr;
    return ItemSkillRecord(name).Clone();
}

std::unique_ptr<PassiveSkill> SkillLibrary::NewPassiveSkill(const std::string& name) {
    if (!passiveSkills_.count(name) && !resources_.HasJson(kPassiveSkillFolder + name))
        return nullptr;
    // The clone keeps the record name and shares the record's spellData through the shared
    // pointer.
    return PassiveSkillRecord(name).ClonePassive();
}

// Clones already handed out survive this, since they are separate objects; references from the
// Record methods do not. The next request reads the resources again.
void SkillLibrary::Clear() {
    itemSkills_.clear();
    passiveSkills_.clear();
}

}  // namespace gh
