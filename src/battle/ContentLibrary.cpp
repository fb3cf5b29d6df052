/*
 * Turns JSON records into shared spell and unit template objects. A lookup by name goes to a map
 * first; on a miss it opens the record, reads it field by field with defaults and range checks,
 * and stores the result. Reading a unit template pulls its spells through the same spell map, so
 * two units naming one spell share one object. References to passive skills and to other templates
 * are kept as names and checked for existence, not loaded. Errors go through the reader's Fail,
 * against the field that holds the bad value.
 */
#include "battle/ContentLibrary.h"

#include "content/RecordReader.h"
#include "spells/ComponentKinds.h"

namespace gh {

namespace {

// Inclusive upper bound for a spell's projectilesCount: 100 passes, 101 is refused.
constexpr int32_t kMaxProjectiles = 100;

// An absent field gives four zeros, while a present one must have exactly four entries, so an
// empty list is an error here. The size is checked before the copy because the copy writes as many
// entries as the list holds, into an array with room for four.
std::array<int32_t, 4> ReadMask(RecordReader& reader, const char* field) {
    std::array<int32_t, 4> mask{0, 0, 0, 0};
    if (!reader.Has(field))
        return mask;
    const auto values = reader.Ints(field);
    if (values.size() != 4)
        reader.Fail(field, "expected four entries");
    std::copy(values.begin(), values.end(), mask.begin());
    return mask;
}

// Growth left out of the record reads as 0. Finish stays the last call on the reader, after the
// last field has been asked for.
StatGrowth ReadGrowth(RecordReader r) {
    StatGrowth g;
    g.maxLife = r.Float("maxLife", 0.0f);
    g.damage = r.Float("damage", 0.0f);
    g.critChance = r.Float("critChance", 0.0f);
    g.critDamage = r.Float("critDamage", 0.0f);
    g.armor = r.Float("armor", 0.0f);
    g.speed = r.Float("speed", 0.0f);
    g.dodge = r.Float("dodge", 0.0f);
    g.fireRes = r.Float("fireRes", 0.0f);
    g.coldRes = r.Float("coldRes", 0.0f);
    g.natureRes = r.Float("natureRes", 0.0f);
    g.chaosRes = r.Float("chaosRes", 0.0f);
    g.holyRes = r.Float("holyRes", 0.0f);
    r.Finish();
    return g;
}

}  // namespace

SpellDataPtr ContentLibrary::GetSpell(const std::string& name) {
    if (auto it = spells_.find(name); it != spells_.end())
        return it->second;
    // Declared before the reader and handed to OpenRecord with it, so that it stays in scope until
    // ReadSpell is done.
    nlohmann::json storage;
    RecordReader reader = OpenRecord(resources_, std::string(kSpellsFolder) + "/" + name, storage);
    auto spell = ReadSpell(reader);
    // Stored after the read has succeeded: if ReadSpell throws, the map stays without the name and
    // the next call reads the record again.
    spells_[name] = spell;
    return spell;
}

// Builds a new object on each call and leaves the name map alone; sharing is GetSpell's part.
SpellDataPtr ContentLibrary::ReadSpell(RecordReader& r) {
    auto s = std::make_shared<SpellData>();
    s->spellName = r.String("spellName", "");
    s->spriteName = r.String("spriteName", "");
    s->spellAnimation = r.String("spellAnimation", "");
    s->animationType = r.Enum<AnimationType>("animationType", AnimationType::Projectile);
    s->castSound = r.String("castSound", "");
    s->collisionSound = r.String("collisionSound", "");
    // Components keep the order of the record. That order carries meaning: the target preview
    // takes the kind of a spell from the first component that decides an amount.
    for (auto& element : r.Objects("spellComponents"))
        s->spellComponents.push_back(SpellComponentKinds().Make(element));
    for (auto& element : r.Objects("buffComponents"))
        s->buffComponents.push_back(BuffComponentKinds().Make(element));
    s->unitLocation = ReadMask(r, "unitLocation");
    // Unlike unitLocation, an empty list is valid here and marks a self spell. One to three
    // entries, or five and more, fail; an absent field leaves the default of SpellData.
    if (r.Has("targetLocation")) {
        s->targetLocation = r.Ints("targetLocation");
        if (!s->targetLocation.empty() && s->targetLocation.size() != 4)
            r.Fail("targetLocation", "expected four entries, or none for a self spell");
    }
    s->spellType = r.Enum<SpellType>("spellType", SpellType::Damage);
    s->targetType = r.Enum<TargetType>("targetType", TargetType::Single);
    s->targetTeam = r.Enum<TargetTeam>("targetTeam", TargetTeam::Opposite);
    s->targetHealth = r.Enum<TargetHealth>("targetHealth", TargetHealth::Alive);
    s->damageType = r.Enum<DamageType>("damageType", DamageType::None);
    s->canDodge = r.Bool("canDodge", true);
    s->cooldown = r.Int("cooldown", 0);
    // Zero is allowed and is also the default; -1 fails.
    if (s->cooldown < 0)
        r.Fail("cooldown", "must not be negative");
    s->projectilesCount = r.Int("projectilesCount", 1);
    if (s->projectilesCount < 1 || s->projectilesCount > kMaxProjectiles)
        r.Fail("projectilesCount", "must be 1 to " + std::to_string(kMaxProjectiles));
    s->chanceToApplyBuff = r.Int("chanceToApplyBuff", 0);
    s->additionalCritRate = r.Int("additionalCritRate", 0);
    s->buffCategory = r.Enum<BuffCategory>("buffCategory", BuffCategory::None);
    s->buffType = r.Enum<BuffType>("buffType", BuffType::None);
    s->buffStatChange = r.Enum<BuffStatChange>("buffStatChange", BuffStatChange::None);
    s->buffPerformTime = r.Enum<BuffPerformTime>("buffPerformTime", BuffPerformTime::None);
    s->stackBuffDamage = r.Bool("stackBuffDamage", false);
    s->damageCalculation =
        r.Enum<DamageCalculation>("damageCalculation", DamageCalculation::FromCaster);
    s->damageSource = r.Enum<DamageSource>("damageSource", DamageSource::CasterDamage);
    s->description = r.String("description", "");
    s->buffDescription = r.String("buffDescription", "");
    s->spellDamagePercentage = r.Int("spellDamagePercentage", 100);
    s->buffDamagePercentage = r.Int("buffDamagePercentage", 100);
    s->flatDamage = r.Int("flatDamage", 0);
    s->turns = r.Int("turns", 0);
    r.Finish();
    return s;
}

// Works like GetSpell, but a miss can also read the unit's spells and fill the spell map on the
// way. The template is stored once it has been read in full.
UnitTemplatePtr ContentLibrary::GetUnitTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end())
        return it->second;
    nlohmann::json storage;
    RecordReader reader =
        OpenRecord(resources_, std::string(kUnitTemplatesFolder) + "/" + name, storage);
    auto unit = ReadUnitTemplate(reader, name);
    templates_[name] = unit;
    return unit;
}

std::vector<UnitTemplatePtr> ContentLibrary::GetAllUnitTemplates() {
    std::vector<UnitTemplatePtr> out;
    const std::string prefix = std::string(kUnitTemplatesFolder) + "/";
    // The listed paths begin with the folder, and GetUnitTemplate adds it again, so the prefix is
    // cut off first: "UnitDataTemplates/Axe" becomes "Axe". An error in one template ends the
    // whole call, though templates read before it stay in the map.
    for (const auto& path : resources_.List(kUnitTemplatesFolder, ".json"))
        out.push_back(GetUnitTemplate(path.substr(prefix.size())));
    return out;
}

// Looks for the record without opening it. The failure is raised on the referring record's reader
// and field, so the message points at the place where the name was written.
void ContentLibrary::RequireRecord(RecordReader& reader, const char* field,
                                   const std::string& folder, const std::string& name) const {
    if (!resources_.HasJson(folder + "/" + name))
        reader.Fail(field, "no record \"" + folder + "/" + name + "\"");
}

UnitTemplatePtr ContentLibrary::ReadUnitTemplate(RecordReader& r, const std::string& assetName) {
    auto t = std::make_shared<UnitDataTemplate>();
    t->assetName = assetName;
    t->unitRace = r.Enum<UnitRace>("unitRace", UnitRace::None);
    t->unitClass = r.Enum<UnitClass>("unitClass", UnitClass::None);
    t->unitName = r.String("unitName", "");
    t->spriteName = r.String("spriteName", "");
    t->thumbnailSpriteName = r.String("thumbnailSpriteName", "");
    t->maxLife = r.Int("maxLife", 25);
    t->damage = r.Int("damage", 7);
    t->critChance = r.Int("critChance", 5);
    t->armor = r.Int("armor", 10);
    t->speed = r.Int("speed", 5);
    t->critDamage = r.Int("critDamage", 50);
    t->dodge = r.Int("dodge", 0);
    t->fireRes = r.Int("fireRes", 0);
    t->coldRes = r.Int("coldRes", 0);
    t->natureRes = r.Int("natureRes", 0);
    t->chaosRes = r.Int("chaosRes", 0);
    t->holyRes = r.Int("holyRes", 0);
    t->weaponType = r.Enum<WeaponType>("weaponType", WeaponType::Axe);
    t->isDoubleSize = r.Bool("isDoubleSize", false);
    for (const auto& name : r.Strings("spells")) {
        // Existence is checked outside the try block, so a missing spell is reported as missing
        // and not as broken.
        if (!resources_.HasJson(std::string(kSpellsFolder) + "/" + name))
            RequireRecord(r, "spells", kSpellsFolder, name);
        // An error inside the spell's own record is raised again on this unit's "spells" field,
        // with the first message kept inside it. The text then tells both which unit refers to the
        // spell and what is wrong in it.
        try {
            t->spells.push_back(GetSpell(name));
        } catch (const ContentError& e) {
            r.Fail("spells", std::string("spell \"") + name + "\" is broken: " + e.what());
        }
    }
    t->passiveSkills = r.Strings("passiveSkills");
    for (const auto& name : t->passiveSkills)
        RequireRecord(r, "passiveSkills", kPassiveSkillsFolder, name);
    t->classTree = r.String("classTree", "");
    // Required units are not loaded here. Loading them would recurse without end for two templates
    // that require each other, since a template enters the map only after its read is complete.
    t->requirements = r.Strings("requirements");
    for (const auto& name : t->requirements)
        RequireRecord(r, "requirements", kUnitTemplatesFolder, name);
    t->evolutionItem = r.String("evolutionItem", "");
    t->evolutionItemAmount = r.Int("evolutionItemAmount", 0);
    if (r.Has("statGrowth"))
        t->statGrowth = ReadGrowth(r.Object("statGrowth"));
    r.Finish();
    return t;
}

}  // namespace gh
