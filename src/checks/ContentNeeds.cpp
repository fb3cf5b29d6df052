// What the game needs of its content as a whole, beyond each record reading cleanly.

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "battle/UnitEnums.h"
#include "checks/ContentChecker.h"
#include "checks/ScreenPictures.h"
#include "items/ItemEnums.h"
#include "spells/SkillNames.h"
#include "spells/SpellEnums.h"

namespace gh::contentcheck {

namespace {

// The kinds of the game's rules, by the names content writes in "class".
const char* const kSpellComponentKinds[] = {
    "DamageSpell",      "DamageAndHealSpell", "SplashDamageSpell", "HealSpell",
    "ResurectSpell",    "DispellSpell",       "DispellAllSpell",   "MoveBackSpell",
    "MoveForwardSpell", "MoveBackSelf",       "MoveForwardSelf"};
// Matched against the "class" of the elements in a spell's "buffComponents". A kind listed here
// needs at least one spell that uses it.
const char* const kBuffKinds[] = {
    "BarrierBuff", "ChillBuff",      "DotBuff",   "FearBuff",
    "FreezeBuff",  "GeneralBuff",    "RegenBuff", "ReplaceChillWithFreeze",
    "RootBuff",    "StatChangeBuff", "StunBuff"};
// Used in both directions: CheckSkillCoverage wants an item skill of each kind, and
// CheckSkillSpells reports a kind that is not listed. A new kind therefore needs an entry here and
// a record that uses it. The spelling has to match the content letter by letter, odd ones such as
// "ElementelDamage" included.
const char* const kItemSkillKinds[] = {"AllDamage",
                                       "PhysicalDamage",
                                       "FireDamage",
                                       "ColdDamage",
                                       "NatureDamage",
                                       "ChaosDamage",
                                       "HolyDamage",
                                       "ElementelDamage",
                                       "FearedStunedMoreDmg",
                                       "IncreasedDamageToBosses",
                                       "AddSpeedToDamage",
                                       "MoreDamageOnFullHealthTarget",
                                       "AllDamageReceived",
                                       "RaducedDamageFromBosses",
                                       "LimitReceivedDamage",
                                       "LimitReceivedDamageUntilFirstTurn",
                                       "DoMoreHealing",
                                       "GetMoreHealing",
                                       "Renewal",
                                       "ResurectOnDeath",
                                       "FirstTimeResurect",
                                       "StartBattleBarrier",
                                       "StartTurnAttack",
                                       "StartTurnRandomHeal"};
// Works for passive skills as the list above does for item skills: each kind must occur, and no
// other is accepted apart from the plain "PassiveSkill".
const char* const kPassiveKinds[] = {"AttackRootedOnDamage",
                                     "CastSpellOnFriendlyWhenGotCrit",
                                     "CounterAttack",
                                     "CounterattackOnDodge",
                                     "DamageOnMove",
                                     "DebuffOnDamage",
                                     "ImmuneToDebuffs",
                                     "MoreDamageForNoDebuffs",
                                     "ReducedDamageInFirstPos",
                                     "StartBattleBuffOnAllies",
                                     "StartTurnBuffOnRandomFriendly",
                                     "StartTurnCastSpellOnRandomEnemy",
                                     "StartTurnDebuffOnRandomEnemy",
                                     "StartTurnDispellDebuff",
                                     "StartWaveBuffOnSelf",
                                     "StartWaveDebuffAllEnemies"};

// What a skill does with its spell: run its first component at once, apply its first buff, or
// cast it whole. A skill of these kinds (or names) without such a spell does nothing.
enum class SpellUse { Component, Buff, Cast };
// Keyed by kind or by record name; CheckSkillSpells tries the kind first. A skill found under
// neither is not asked for a spell.
const std::map<std::string, SpellUse> kSkillSpellUse = {
    {"StartBattleBarrier", SpellUse::Buff},
    {"StartTurnAttack", SpellUse::Cast},
    {"StartTurnRandomHeal", SpellUse::Component},
    {skill::kShieldOnHealSpell, SpellUse::Buff},
    {"AttackRootedOnDamage", SpellUse::Component},
    {"CastSpellOnFriendlyWhenGotCrit", SpellUse::Component},
    {"CounterAttack", SpellUse::Component},
    {"CounterattackOnDodge", SpellUse::Component},
    {"DamageOnMove", SpellUse::Component},
    {"DebuffOnDamage", SpellUse::Buff},
    {"StartBattleBuffOnAllies", SpellUse::Buff},
    {"StartTurnBuffOnRandomFriendly", SpellUse::Cast},
    {"StartTurnCastSpellOnRandomEnemy", SpellUse::Cast},
    {"StartTurnDebuffOnRandomEnemy", SpellUse::Cast},
    {"StartTurnDispellDebuff", SpellUse::Cast},
    {"StartWaveBuffOnSelf", SpellUse::Buff},
    {"StartWaveDebuffAllEnemies", SpellUse::Buff},
};
// Kinds (and names) whose whole effect is val1: a skill with val1 0 does nothing.
const std::set<std::string> kNeedsValue = {"AllDamage",
                                           "PhysicalDamage",
                                           "FireDamage",
                                           "ColdDamage",
                                           "NatureDamage",
                                           "ChaosDamage",
                                           "HolyDamage",
                                           "ElementelDamage",
                                           "FearedStunedMoreDmg",
                                           "IncreasedDamageToBosses",
                                           "AllDamageReceived",
                                           "RaducedDamageFromBosses",
                                           "LimitReceivedDamage",
                                           "DoMoreHealing",
                                           "GetMoreHealing",
                                           "Renewal",
                                           "ResurectOnDeath",
                                           "FirstTimeResurect",
                                           skill::kLifeLeach,
                                           "MoreDamageForNoDebuffs",
                                           "ReducedDamageInFirstPos",
                                           skill::kIncreasedCritChanceOnChilled,
                                           skill::kIncreasedCritOnRooted};

// Each of these needs at least one template that belongs to a class tree.
const UnitRace kHeroRaces[] = {UnitRace::Elf, UnitRace::Nord, UnitRace::Dwarf};
// Each of these needs three templates without a class tree.
const UnitRace kEnemyRaces[] = {UnitRace::Animal, UnitRace::Demon,  UnitRace::Elemental,
                                UnitRace::Orc,    UnitRace::Undead, UnitRace::Nightmare};
// Each must be the quality of at least one item skill, unique or not.
const ItemQuality kRuneQualities[] = {ItemQuality::Rare, ItemQuality::Epic, ItemQuality::Legendary,
                                      ItemQuality::Mythic};

// Pictures the generators draw from by folder: any picture there is used.
const char* const kGeneratorFolders[] = {"Items/Weapon/", "Items/Armor/", "Items/Accessory/",
                                         "Items/Gems/", "Items/Key/"};

// Reports each name in the enum's table that is not in `used`. `skip` names one value that may
// stay unused, such as "None" for the damage type. The problem is filed under the folder, since no
// single record is at fault.
template <class E>
void CoverEnum(Checker& checker, const std::set<std::string>& used, const char* what,
               const char* skip = "") {
    for (const auto& entry : EnumTable<E>::entries) {
        const std::string name(entry.name);
        if (used.count(name) || name == skip)
            continue;
        checker.Problem(
            "Spells", "",
            std::string("no spell uses the ") + what + " \"" + std::string(entry.name) + "\"");
    }
}

// rfind with position 0 can match only at the start, so this tests the prefix without searching
// the rest of the path.
bool StartsWithAny(const std::string& path, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes) {
        if (path.rfind(p, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

// Looks up every reference noted while the records were read, so it must run after the last of
// them. A missing record is reported at the file and field that name it.
void Checker::ResolveReferences() {
    for (const auto& ref : references_) {
        // "CraftingReagents/Tool" marks a reference that must be a reagent of the type "Tool"; the
        // record itself lies in "CraftingReagents". A reagent of another type is reported as no
        // tool, and one with neither a noted type nor a file as missing.
        if (ref.folder == "CraftingReagents/Tool") {
            auto it = reagentTypes_.find(ref.name);
            if (it == reagentTypes_.end() && !resources_.HasJson("CraftingReagents/" + ref.name))
                Problem(ref.file, ref.field, "no record \"CraftingReagents/" + ref.name + "\"");
            else if (it != reagentTypes_.end() && it->second != "Tool")
                Problem(ref.file, ref.field, "\"" + ref.name + "\" is not a tool");
            // Without this the mark would be looked up below as if it were a folder.
            continue;
        }
        if (!resources_.HasJson(ref.folder + "/" + ref.name))
            Problem(ref.file, ref.field, "no record \"" + ref.folder + "/" + ref.name + "\"");
    }
}

// Goes over the hero classes first, then over the trees, and last over the races and classes that
// must be covered. The link between a class and its tree is tested from both ends: the tree must
// list the class, and the class must name the tree.
void Checker::CheckClassTrees() {
    std::map<std::string, int> tier;  // 0 first tier; -1 while being worked out
    // The tier is the longest chain of requirements below a class. With no requirements A is 0, B
    // that requires A is 1, and C that requires both is max(0 + 1, 1 + 1) = 2. Results are kept in
    // `tier`, so each class is worked out once and a cycle is not reported again on the next call.
    // It is a std::function because it calls itself.
    std::function<int(const std::string&)> tierOf = [&](const std::string& name) -> int {
        auto known = tier.find(name);
        if (known != tier.end())
            return known->second < 0 ? 0 : known->second;
        auto it = templates_.find(name);
        // An unknown name counts as first tier, so the tiers above it can still be worked out.
        if (it == templates_.end())
            return 0;
        // The mark must be set before the requirements are followed, or a cycle would recurse
        // without end. If A and B require each other, A is marked, B finds the mark and is
        // reported, B gets 0 and A gets 1.
        tier[name] = -1;
        int t = 0;
        for (const auto& req : it->second.requirements) {
            // count comes first because tier[req] alone would insert an unseen name with 0 and
            // make it look worked out.
            if (tier.count(req) && tier[req] < 0) {
                Problem("UnitDataTemplates/" + name, "requirements", "requirements form a cycle");
                continue;
            }
            t = std::max(t, tierOf(req) + 1);
        }
        tier[name] = t;
        return t;
    };

    std::set<std::string> classes;
    std::set<std::string> races;
    for (const auto& [name, unit] : templates_) {
        // Templates without a tree are enemies, which CheckEnemies looks at. The races and classes
        // gathered below are therefore those of heroes only.
        if (unit.classTree.empty())
            continue;
        const std::string file = "UnitDataTemplates/" + name;
        classes.insert(unit.unitClass);
        races.insert(unit.unitRace);
        const int t = tierOf(name);
        if (unit.spells.size() < 3 || unit.spells.size() > 5)
            Problem(file, "spells", "a hero class has three to five spells");
        if (unit.passiveSkills.size() != 1)
            Problem(file, "passiveSkills", "a hero class has exactly one passive skill");
        if (unit.evolutionItem.empty())
            Problem(file, "evolutionItem", "a hero class needs an evolution item");
        // A first-tier class has nothing to evolve from, so its amount may be 0.
        if (t > 0 && unit.evolutionItemAmount < 1)
            Problem(file, "evolutionItemAmount", "evolving must cost at least one item");
        auto tree = classTrees_.find(unit.classTree);
        // The tree's name was noted as a reference when the template was loaded, so its absence is
        // left to ResolveReferences.
        if (tree == classTrees_.end())
            continue;
        const auto& units = tree->second;
        auto inTree = [&](const std::string& n) {
            return std::find(units.begin(), units.end(), n) != units.end();
        };
        if (!inTree(name))
            Problem(file, "classTree", "the tree \"" + unit.classTree + "\" does not list it");
        for (const auto& req : unit.requirements) {
            if (!inTree(req))
                Problem(file, "requirements",
                        "\"" + req + "\" is not in the class tree \"" + unit.classTree + "\"");
        }
    }
    for (const auto& [treeName, units] : classTrees_) {
        const std::string file = "ClassTrees/" + treeName;
        int perTier[3] = {0, 0, 0};
        for (const auto& n : units) {
            // A listed name without a loaded template has no tier and does not count towards the
            // numbers below.
            auto it = templates_.find(n);
            if (it == templates_.end())
                continue;
            if (it->second.classTree != treeName)
                Problem(file, "units", "\"" + n + "\" names another class tree");
            // Tiers from the third up share the last slot, which also keeps the index inside the
            // array: tier 4 is counted as 2.
            ++perTier[std::min(tierOf(n), 2)];
        }
        // Six classes split two, three and one are the smallest tree that passes.
        if (perTier[0] < 2 || perTier[1] < 3 || perTier[2] < 1)
            Problem(file, "units",
                    "a tree needs two or more first-tier, three or more second-tier and one or "
                    "more third-tier classes");
    }
    for (UnitRace race : kHeroRaces) {
        if (!races.count(EnumName(race)))
            Problem("ClassTrees", "", "no class tree for the race \"" + EnumName(race) + "\"");
    }
    // None is a value of the enum but no class a hero could have.
    for (const auto& entry : EnumTable<UnitClass>::entries) {
        if (entry.value != UnitClass::None && !classes.count(std::string(entry.name)))
            Problem("UnitDataTemplates", "",
                    "no hero class is a \"" + std::string(entry.name) + "\"");
    }
}

// An enemy is a template without a class tree. Double-size ones are counted over all races
// together, while the minimum of three applies to each race by itself.
void Checker::CheckEnemies() {
    std::map<std::string, int> perRace;
    int doubles = 0;
    for (const auto& [name, unit] : templates_) {
        if (!unit.classTree.empty())
            continue;
        ++perRace[unit.unitRace];
        doubles += unit.isDoubleSize ? 1 : 0;
    }
    for (UnitRace race : kEnemyRaces) {
        // The lookup inserts 0 for a race no template has, so a race missing altogether is
        // reported like one with too few.
        if (perRace[EnumName(race)] < 3)
            Problem("UnitDataTemplates", "",
                    "the race \"" + EnumName(race) + "\" needs three or more enemy templates");
    }
    if (doubles < 3)
        Problem("UnitDataTemplates", "", "three or more double-size enemies are needed");
    // A set, so a boss that stands in several raids counts once. Only authored raid waves are
    // searched, and an empty entry does not count even when marked as a boss.
    std::set<std::string> bosses;
    for (const auto& raid : raids_) {
        for (const auto& wave : raid.waves) {
            for (const auto& e : wave) {
                if (e.isBoss && !e.unitTemplate.empty())
                    bosses.insert(e.unitTemplate);
            }
        }
    }
    if (bosses.size() < 5)
        Problem("Dungeons/Raid", "", "five or more boss templates are needed in raid waves");
}

// Gathers the values the spells use under one key for each field, then compares them with the full
// lists. The facts carry defaults, so a value a spell leaves unwritten counts as used.
void Checker::CheckSpellCoverage() {
    std::map<std::string, std::set<std::string>> used;
    for (const auto& [name, f] : spells_) {
        used["SpellType"].insert(f.spellType);
        used["TargetType"].insert(f.targetType);
        used["TargetTeam"].insert(f.targetTeam);
        used["TargetHealth"].insert(f.targetHealth);
        used["DamageType"].insert(f.damageType);
        used["AnimationType"].insert(f.animationType);
        used["BuffCategory"].insert(f.buffCategory);
        used["component"].insert(f.components.begin(), f.components.end());
        used["buff"].insert(f.buffs.begin(), f.buffs.end());
    }
    // The key must be written exactly as in the loop above: a misspelt one would give an empty
    // set, and the values of the whole enum would be reported.
    CoverEnum<SpellType>(*this, used["SpellType"], "SpellType");
    CoverEnum<TargetType>(*this, used["TargetType"], "TargetType");
    CoverEnum<TargetTeam>(*this, used["TargetTeam"], "TargetTeam");
    CoverEnum<TargetHealth>(*this, used["TargetHealth"], "TargetHealth");
    // "None" may stay unused here and for the buff category; the other enums must be covered in
    // full.
    CoverEnum<DamageType>(*this, used["DamageType"], "DamageType", "None");
    CoverEnum<AnimationType>(*this, used["AnimationType"], "AnimationType");
    CoverEnum<BuffCategory>(*this, used["BuffCategory"], "BuffCategory", "None");
    for (const char* kind : kSpellComponentKinds) {
        if (!used["component"].count(kind))
            Problem("Spells", "", std::string("no spell uses the component \"") + kind + "\"");
    }
    for (const char* kind : kBuffKinds) {
        if (!used["buff"].count(kind))
            Problem("Spells", "", std::string("no spell uses the buff \"") + kind + "\"");
    }
}

// Checks that the kinds, names and ids the rules rely on occur in the content, then looks at each
// skill by itself, and last at what random equipment and runes draw on.
void Checker::CheckSkillCoverage() {
    auto kindsOf = [](const std::map<std::string, SkillFacts>& skills) {
        std::set<std::string> kinds;
        for (const auto& [name, f] : skills)
            kinds.insert(f.kind);
        return kinds;
    };
    const auto itemKinds = kindsOf(itemSkills_);
    for (const char* kind : kItemSkillKinds) {
        if (!itemKinds.count(kind))
            Problem("ItemSkills", "", std::string("no item skill of the kind \"") + kind + "\"");
    }
    // These are asked for by record name, whatever kind they have, so the file is looked up and
    // not the facts.
    for (const char* named : skill::kNamedItemSkills) {
        if (!resources_.HasJson(std::string("ItemSkills/") + named))
            Problem(std::string("ItemSkills/") + named, "", "missing: the rules test this name");
    }
    const auto passiveKinds = kindsOf(passiveSkills_);
    for (const char* kind : kPassiveKinds) {
        if (!passiveKinds.count(kind))
            Problem("PassiveSkills", "",
                    std::string("no passive skill of the kind \"") + kind + "\"");
    }
    // An id is a field of the record, not its name, so the passive skills are searched until one
    // carries it.
    for (const char* id : skill::kNamedPassiveIds) {
        bool found = false;
        for (const auto& [name, skill] : passiveSkills_)
            found = found || skill.skillId == id;
        if (!found)
            Problem("PassiveSkills", "", std::string("no passive skill has the id \"") + id + "\"");
    }
    if (!resources_.HasJson(std::string("PassiveSkills/") + skill::kMagicBarrier))
        Problem(std::string("PassiveSkills/") + skill::kMagicBarrier, "",
                "missing: the rules test this name");

    CheckSkillSpells("ItemSkills", itemSkills_);
    CheckSkillSpells("PassiveSkills", passiveSkills_);

    // One item skill that is not unique is enough. The qualities are gathered from unique skills
    // too.
    bool nonUnique = false;
    std::set<std::string> qualities;
    for (const auto& [name, skill] : itemSkills_) {
        nonUnique = nonUnique || !skill.isUnique;
        qualities.insert(skill.quality);
    }
    if (!nonUnique)
        Problem("ItemSkills", "", "random equipment needs an item skill that is not unique");
    for (ItemQuality q : kRuneQualities) {
        if (!qualities.count(EnumName(q)))
            Problem("ItemSkills", "",
                    "runes need an item skill of the quality \"" + EnumName(q) + "\"");
    }
}

// Tests each skill for a known kind, for a value where its effect is that value, and for a spell
// with the part it uses. `folder` selects the list of kinds and also begins the file name in the
// problems. It reads spells_, so the spells must be loaded.
void Checker::CheckSkillSpells(const std::string& folder,
                               const std::map<std::string, SkillFacts>& skills) {
    const bool item = folder == "ItemSkills";
    std::set<std::string> kinds;
    if (item)
        kinds.insert(std::begin(kItemSkillKinds), std::end(kItemSkillKinds));
    else
        kinds.insert(std::begin(kPassiveKinds), std::end(kPassiveKinds));
    // The plain record: a skill that works by its name or id alone.
    kinds.insert(item ? "ItemSkill" : "PassiveSkill");
    for (const auto& [name, f] : skills) {
        const std::string file = folder + "/" + name;
        // Caught here by name, so that a misspelt kind reads differently from one the game
        // has not registered yet.
        if (!kinds.count(f.kind))
            Problem(file, "class",
                    "\"" + f.kind + "\" is not " + (item ? "an item" : "a passive") +
                        " skill kind of the game");
        // A skill id stands in for the kind in this test, and the record's name is tried as well.
        // A "Renewal" skill without an id and with val1 0 is reported.
        const std::string what = f.skillId.empty() ? f.kind : f.skillId;
        if ((kNeedsValue.count(what) || kNeedsValue.count(name)) && f.val1 == 0)
            Problem(file, "val1", "this skill does nothing without a value");
        // The kind decides first; the name is tried only when the kind has no entry, which serves
        // skills of the plain kind that work by name.
        auto use = kSkillSpellUse.find(f.kind);
        if (use == kSkillSpellUse.end())
            use = kSkillSpellUse.find(name);
        if (use == kSkillSpellUse.end())
            continue;
        auto spell = spells_.find(f.spellData);
        // Only an empty name is reported here. A named spell without facts is passed over, as
        // there are no components or buffs to look into.
        if (f.spellData.empty() || spell == spells_.end()) {
            if (f.spellData.empty())
                Problem(file, "spellData", "this skill needs a spell");
            continue;
        }
        // The first component or buff is what the skill takes, so one is enough. SpellUse::Cast
        // needs no test of its parts, since the spell is cast whole.
        if (use->second == SpellUse::Component && spell->second.components.empty())
            Problem(file, "spellData", "the skill runs its spell's first component: it has none");
        if (use->second == SpellUse::Buff && spell->second.buffs.empty())
            Problem(file, "spellData", "the skill applies its spell's first buff: it has none");
    }
}

// Random dungeons hold a list of candidates for each of four places, raids hold authored waves of
// up to four entries. Both are tested for double-size enemies, which cannot stand in the fourth
// place.
void Checker::CheckDungeons() {
    // A name without a template, and so an empty entry too, counts as not double-size.
    auto isDouble = [&](const std::string& name) {
        auto it = templates_.find(name);
        return it != templates_.end() && it->second.isDoubleSize;
    };
    // `index` is the place the candidates compete for, shared by the whole list. Index 3 is the
    // back, so each double-size candidate there gets its own problem.
    auto checkEntries = [&](const std::string& file, const std::string& field,
                            const std::vector<StageEntry>& entries, size_t index) {
        for (const auto& e : entries) {
            if (index >= 3 && isDouble(e.unitTemplate))
                Problem(file, field,
                        "\"" + e.unitTemplate + "\" is double-size and cannot stand at the back");
        }
    };
    if (randomDungeons_.size() < 5)
        Problem("Dungeons/Random", "", "five or more random dungeons are needed");
    for (const auto& d : randomDungeons_) {
        if (d.candidates.size() < 4)
            Problem(d.file, "randomDungeonUnits", "candidates for each of the four entries");
        // With fewer than four lists, the ones that exist are still checked; lists past the fourth
        // are not looked at.
        for (size_t i = 0; i < d.candidates.size() && i < 4; ++i) {
            const std::string field = "randomDungeonUnits[" + std::to_string(i) + "]";
            if (d.candidates[i].empty())
                Problem(d.file, field, "no candidate for this entry");
            checkEntries(d.file, field, d.candidates[i], i);
        }
    }
    for (const auto& raid : raids_) {
        if (raid.waves.empty())
            Problem(raid.file, "dungeonStageData", "a raid needs at least one wave");
        for (size_t w = 0; w < raid.waves.size(); ++w) {
            const auto& wave = raid.waves[w];
            const std::string field = "dungeonStageData[" + std::to_string(w) + "]";
            if (wave.size() > 4)
                Problem(raid.file, field, "a wave holds at most four entries");
            // Entries past the fourth are covered by the problem above and are not looked at one
            // by one.
            for (size_t i = 0; i < wave.size() && i < 4; ++i) {
                if (!isDouble(wave[i].unitTemplate))
                    continue;
                // A double-size enemy also takes the place behind it. With one at 0, a wolf at 1
                // is reported, while an empty entry at 1 and the wolf at 2 pass. At index 3 there
                // is no place behind, so that case is tested first.
                if (i >= 3)
                    Problem(raid.file, field, "a double-size enemy cannot stand at the back");
                else if (i + 1 < wave.size() && !wave[i + 1].unitTemplate.empty())
                    Problem(raid.file, field,
                            "the entry behind a double-size enemy is never placed");
            }
        }
        // back() needs a wave to exist, hence the test for an empty raid. A last wave without
        // entries has no boss either and is reported.
        if (raid.isBossLevel && !raid.waves.empty()) {
            const auto& last = raid.waves.back();
            if (std::none_of(last.begin(), last.end(),
                             [](const StageEntry& e) { return e.isBoss; }))
                Problem(raid.file, "isBossLevel", "the last wave of a boss level needs a boss");
        }
    }
}

// Works in both directions: first that the pictures records, generators and screens need are
// there, then that each picture present is used by one of them.
void Checker::CheckPictures() {
    CheckNamedPictures();
    auto needFolder = [&](const std::string& folder) {
        if (resources_.List(folder, ".png").empty())
            Problem(folder, "", "the item generator needs at least one picture here");
    };
    // Each weapon type needs a picture folder for each quality but Unique, so a new type or
    // quality asks for new folders.
    for (const auto& w : EnumTable<WeaponType>::entries) {
        for (const auto& q : EnumTable<ItemQuality>::entries) {
            if (q.value != ItemQuality::Unique)
                needFolder("Items/Weapon/" + std::string(w.name) + "/" + std::string(q.name));
        }
    }
    needFolder("Items/Armor");
    needFolder("Items/Accessory/Ring");
    needFolder("Items/Accessory/Necklace");
    for (const auto& c : EnumTable<GemColor>::entries) {
        // A gem's picture is its colour's name followed by a number from 1 to 5, in one folder for
        // all colours.
        for (int q = 1; q <= 5; ++q) {
            const std::string gem = "Items/Gems/" + std::string(c.name) + std::to_string(q);
            if (!resources_.Resolve(gem, ".png"))
                Problem(gem, "", "missing gem picture");
        }
    }
    if (!resources_.Resolve("Items/Key/raid-key", ".png"))
        Problem("Items/Key/raid-key", "", "missing raid key picture");
    const auto screens = ScreenPictures();
    // The set drops repeats, so a missing picture that several screens show is reported once. It
    // also serves the lookup of unused pictures below.
    const std::set<std::string> screenPictures(screens.begin(), screens.end());
    for (const auto& path : screenPictures) {
        if (!resources_.Resolve(path, ".png"))
            Problem(path, "", "missing picture: a screen shows it");
    }

    // pictureUses_ holds what the records named while they were read; checked before that, their
    // pictures would look unused.
    for (const auto& path : resources_.List("", ".png", true)) {
        if (pictureUses_.count(path) || screenPictures.count(path))
            continue;
        // A picture under a generator folder counts as used without a record naming it. The
        // folders end in a slash, so a neighbour whose name merely begins the same way is not
        // covered.
        bool owned = false;
        for (const char* p : kGeneratorFolders)
            owned = owned || StartsWithAny(path, {p});
        if (!owned)
            Problem(path + ".png", "", "no record or screen names this picture");
    }
}

}  // namespace gh::contentcheck
