/*
 * Runs the content checks over the asset root and returns their findings as one report. Run first
 * reads the records folder by folder; the loads here hand LoadRecords one function that notes a
 * record's facts, pictures and references, and one that puts it through the game's own loader. The
 * facts gather in maps keyed by record name. Only when the reading is done do the checks look
 * across them, because a record may name another that is read later. The picture and sound checks
 * come last and can be turned off.
 */
#include "checks/ContentCheck.h"

#include "checks/ContentChecker.h"
#include "items/ItemData.h"
#include "items/ItemRecordReader.h"
#include "spells/SkillLoader.h"

namespace gh {

ContentReport CheckContent(const Resources& resources, const ContentCheckOptions& options) {
    contentcheck::Checker checker(resources);
    return checker.Run(options);
}

namespace contentcheck {

namespace {

// Every folder that holds records; a record anywhere else is a mistake (a typo in a folder).
const char* const kRecordFolders[] = {
    "Spells",        "UnitDataTemplates", "PassiveSkills",    "ItemSkills",
    "ClassTrees",    "CraftingReagents",  "Crafting Recipes", "Dungeons/Random",
    "Dungeons/Raid", "UniqueItems",       "GuildPass",        "News",
    "Managers",
};

// Collects the "class" of each element in an array field, in order and with repeats. A missing
// field, a field that is no array and an element without a text "class" are skipped here without a
// problem.
std::vector<std::string> JsonKinds(const nlohmann::json& record, const char* field) {
    std::vector<std::string> kinds;
    auto it = record.find(field);
    if (it == record.end() || !it->is_array())
        return kinds;
    for (const auto& element : *it) {
        if (element.is_object() && element.contains("class") && element["class"].is_string())
            kinds.push_back(element["class"].get<std::string>());
    }
    return kinds;
}

}  // namespace

Checker::Checker(const Resources& resources) : CheckerBase(resources), library_(resources) {}

void Checker::LoadSpells() {
    LoadRecords(
        ContentLibrary::kSpellsFolder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            // A field the record leaves out keeps its default from SpellFacts, so a spell without
            // "targetType" counts as "Single" in the coverage check.
            SpellFacts f;
            f.spellType = Text(j, "spellType", f.spellType);
            f.targetType = Text(j, "targetType", f.targetType);
            f.targetTeam = Text(j, "targetTeam", f.targetTeam);
            f.targetHealth = Text(j, "targetHealth", f.targetHealth);
            f.damageType = Text(j, "damageType", f.damageType);
            f.animationType = Text(j, "animationType", f.animationType);
            f.buffCategory = Text(j, "buffCategory", f.buffCategory);
            f.components = JsonKinds(j, "spellComponents");
            f.buffs = JsonKinds(j, "buffComponents");
            // Stored under the record's name before the checks below, so a spell with problems can
            // still be found by the skills that cast it.
            spells_[name] = f;
            Picture(file, "spriteName", Text(j, "spriteName"));
            if (Text(j, "spriteName").empty())
                Problem(file, "spriteName", "a spell needs a picture");
            Picture(file, "spellAnimation", Text(j, "spellAnimation"));
            if (Text(j, "description").empty())
                Problem(file, "description", "a spell needs a description");
            if (!f.buffs.empty() && Text(j, "buffDescription").empty())
                Problem(file, "buffDescription", "a spell with buffs needs a buff description");
            Sound(file, "castSound", Text(j, "castSound"));
            Sound(file, "collisionSound", Text(j, "collisionSound"));
        },
        [&](const std::string& name) { library_.GetSpell(name); });
}

void Checker::LoadUnitTemplates() {
    LoadRecords(
        ContentLibrary::kUnitTemplatesFolder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            UnitFacts f;
            f.unitRace = Text(j, "unitRace", f.unitRace);
            f.unitClass = Text(j, "unitClass", f.unitClass);
            f.classTree = Text(j, "classTree");
            f.evolutionItem = Text(j, "evolutionItem");
            f.evolutionItemAmount = Number(j, "evolutionItemAmount");
            f.spells = Texts(j, "spells");
            f.passiveSkills = Texts(j, "passiveSkills");
            f.requirements = Texts(j, "requirements");
            f.isDoubleSize = Flag(j, "isDoubleSize");
            const std::string sprite = Text(j, "spriteName");
            const std::string thumbnail = Text(j, "thumbnailSpriteName");
            Picture(file, "spriteName", sprite);
            Picture(file, "thumbnailSpriteName", thumbnail);
            if (sprite.empty() || thumbnail.empty())
                Problem(file, "spriteName", "a unit needs a battle picture and a portrait");
            // Refer notes the name with the file and field that hold it; ResolveReferences looks
            // it up once the folders are read, so the order of loading does not matter.
            for (const auto& n : f.spells)
                Refer(file, "spells", ContentLibrary::kSpellsFolder, n);
            for (const auto& n : f.passiveSkills)
                Refer(file, "passiveSkills", ContentLibrary::kPassiveSkillsFolder, n);
            for (const auto& n : f.requirements)
                Refer(file, "requirements", ContentLibrary::kUnitTemplatesFolder, n);
            // No class tree is no mistake: CheckEnemies counts such templates as enemies, and
            // CheckClassTrees passes over them.
            if (!f.classTree.empty())
                Refer(file, "classTree", "ClassTrees", f.classTree);
            if (!f.evolutionItem.empty())
                Refer(file, "evolutionItem", "CraftingReagents", f.evolutionItem);
            templates_[name] = f;
        },
        [&](const std::string& name) { library_.GetUnitTemplate(name); });
}

void Checker::LoadSkills() {
    // Both skill loaders get their spells through the checker's own library.
    const SpellLookup spells = [this](const std::string& name) { return library_.GetSpell(name); };
    // Item skills and passive skills share these fields. "class" has no default: a skill without
    // one has an empty kind, which CheckSkillSpells reports.
    auto facts = [](const nlohmann::json& j) {
        SkillFacts f;
        f.kind = Text(j, "class");
        f.skillId = Text(j, "skillId");
        f.quality = Text(j, "quality", f.quality);
        f.isUnique = Flag(j, "isUnique");
        f.spellData = Text(j, "spellData");
        f.val1 = Number(j, "val1");
        return f;
    };
    LoadRecords(
        "ItemSkills",
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            itemSkills_[name] = facts(j);
            Picture(file, "runeSprite", Text(j, "runeSprite"));
            if (Text(j, "runeSprite").empty())
                Problem(file, "runeSprite", "the rune of a skill needs a picture");
            if (Text(j, "runeName").empty())
                Problem(file, "runeName", "the rune of a skill needs a name");
        },
        [&](const std::string& name) { LoadItemSkill(resources_, name, spells); });
    LoadRecords(
        ContentLibrary::kPassiveSkillsFolder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            passiveSkills_[name] = facts(j);
            Picture(file, "passiveSkillSprite", Text(j, "passiveSkillSprite"));
            // The picture is asked for only when the record names no spell.
            if (!j.contains("spellData") && Text(j, "passiveSkillSprite").empty())
                Problem(file, "passiveSkillSprite", "a skill without a spell needs a picture");
            if (Text(j, "passiveSkillName").empty())
                Problem(file, "passiveSkillName", "a passive skill needs a name to show");
        },
        [&](const std::string& name) { LoadPassiveSkill(resources_, name, spells); });
}

// The reader comes by value, so this call owns it. Finish must stay after ReadItemData, when the
// item's fields have been read.
void Checker::ReadItem(RecordReader r, ItemType defaultType) {
    ReadItemData(r, defaultType);
    r.Finish();
}

// `at` is put in front of each field name, so that a problem points at the right item in a record
// that holds several. What is not an object has no facts and is left alone.
void Checker::ItemFacts(const std::string& file, const std::string& at, const nlohmann::json& j) {
    if (!j.is_object())
        return;
    const std::string image = Text(j, "imagePath");
    Picture(file, at + "imagePath", image);
    if (image.empty())
        Problem(file, at + "imagePath", "an item needs a picture");
    for (const auto& skill : Texts(j, "itemSkills"))
        Refer(file, at + "itemSkills", "ItemSkills", skill);
    if (Text(j, "type") == "Bag" && Number(j, "bagSize") < 1)
        Problem(file, at + "bagSize", "a bag must add at least one slot");
}

ContentReport Checker::Run(const ContentCheckOptions& options) {
    options_ = options;
    const std::set<std::string> known(std::begin(kRecordFolders), std::end(kRecordFolders));
    for (const auto& path : resources_.List("", ".json", true)) {
        // The last slash splits off the folder, so "Dungeons/Raid/x" belongs to "Dungeons/Raid".
        // "Spels/x" and "Spells/old/x" are both reported, and so is a record directly in the root,
        // whose folder is empty.
        const auto slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
        if (!known.count(folder))
            Problem(path, "", "a record outside the record folders");
    }
    // The reading fills the maps and the list of references; every check from ResolveReferences on
    // relies on them. Moved ahead of a load, a check would report records as missing that are
    // merely unread.
    LoadSpells();
    LoadUnitTemplates();
    LoadSkills();
    ReadReagents();
    ReadRecipes();
    ReadDungeons("Dungeons/Random", false);
    ReadDungeons("Dungeons/Raid", true);
    ReadClassTrees();
    ReadUniqueItems();
    ReadGuildPass();
    ReadNews();
    ReadManagers();

    ResolveReferences();
    CheckClassTrees();
    CheckEnemies();
    CheckSpellCoverage();
    CheckSkillCoverage();
    CheckDungeons();
    // CheckPictures also looks for unused pictures, so it needs the uses noted during all the
    // loads above.
    if (options_.media) {
        CheckPictures();
        CheckNamedSounds();
    }
    // Hands the collected problems over, so it has to stay the last step.
    return TakeReport();
}

}  // namespace contentcheck
}  // namespace gh
