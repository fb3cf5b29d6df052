/*
 * Describes the save format as data: one table of records with their fields and one of
 * enumerations, from which the layouts, name lookups and class filter below are derived.
 * RecordLayout walks a record's fields in order and turns each kind into a wire type, using ListOf
 * for lists. The tables refer to each other by name alone, so the spelling of a type string is
 * what links a field to its record or enumeration. Both tables are built on first use and not
 * changed afterwards, so pointers into them stay valid while the program runs.
 */
#include "persistence/SaveSchema.h"

#include "battle/UnitEnums.h"
#include "content/EnumNames.h"
#include "items/ItemEnums.h"
#include "progression/DungeonKinds.h"
#include "progression/QuestsData.h"
#include "spells/SpellEnums.h"

namespace gh::save {

namespace {

using K = FieldKind;

// These two names mark list elements that are not game records. ListOf and IsKnownClass compare
// against them, and they must match the element names that ListType::Strings and ListType::Int32s
// put into a list's class name.
constexpr std::string_view kString = "System.String";
constexpr std::string_view kInt32 = "System.Int32";

// The lambdas capture nothing, so they convert to the plain function pointers EnumSpec holds. Each
// enumeration gets its own pair, which lets callers test and print a raw int32 without knowing the
// C++ type.
template <class E>
EnumSpec MakeEnum(std::string_view name) {
    return {name, [](int32_t v) { return IsKnownEnum(static_cast<E>(v)); },
            [](int32_t v) { return EnumName(static_cast<E>(v)); }};
}

// A name here must equal the type string of the K::Enum fields that use it, since FindEnum matches
// on the text.
const std::vector<EnumSpec>& Enums() {
    static const std::vector<EnumSpec> enums = {
        MakeEnum<ItemType>("ItemType"),           MakeEnum<ItemQuality>("ItemQuality"),
        MakeEnum<ItemAttribute>("ItemAttribute"), MakeEnum<WeaponType>("WeaponType"),
        MakeEnum<GemColor>("GemColor"),           MakeEnum<DungeonDifficulty>("DungeonDifficulty"),
        MakeEnum<QuestType>("QuestType"),         MakeEnum<QuestRewardType>("QuestRewardType"),
        MakeEnum<UnitRace>("UnitRace"),           MakeEnum<DamageType>("DamageType"),
    };
    return enums;
}

}  // namespace

// Field order matters: RecordLayout copies it into the member order of the layout. The third
// column is empty for kinds that need no class name. For records and lists it leads to another
// entry, as when questsData names QuestsData, whose dailyQuestsData is a list of QuestData, whose
// itemData is an ItemData. A new nested record therefore needs its own entry, or FindRecord and
// IsKnownClass will not know it.
const std::vector<RecordSpec>& Records() {
    static const std::vector<RecordSpec> records = {
        {"GlobalDataSave",
         {{"nextHeroesForHireUpdate", K::Date, {}},
          {"nextMerchantUpdate", K::Date, {}},
          {"gold", K::Int32, {}},
          {"randomDungeonLevel", K::Int32, {}},
          {"infiniteDungeonLevel", K::Int32, {}},
          {"randomDungeonDifficulty", K::Enum, "DungeonDifficulty"},
          {"displayedTutorials", K::List, kString},
          {"readNews", K::List, kString},
          {"maxHeroes", K::Int32, {}},
          {"inventoryBags", K::List, "InventoryBag"},
          {"claimedFreePassRewards", K::List, kInt32},
          {"claimedGuildPassRewards", K::List, kInt32},
          {"merchantSlotsData", K::List, "MerchantSlotData"},
          {"questsData", K::Record, "QuestsData"},
          {"isBetaTester", K::Bool, {}},
          {"guildLevel", K::Int32, {}},
          {"guildName", K::String, {}},
          {"guildXp", K::Int32, {}},
          {"guildRewardsTaken", K::List, kInt32},
          {"gameVersion", K::Int32, {}},
          {"availableTeamPresets", K::Int32, {}}}},
        {"HeroesDataSave",
         {{"heroesData", K::List, "HeroData"}, {"heroesDataForHire", K::List, "HeroData"}}},
        {"InventoryDataSave", {{"itemsData", K::List, "ItemData"}}},
        {"ItemData",
         {{"itemName", K::String, {}},
          {"imagePath", K::String, {}},
          {"quantity", K::Int32, {}},
          {"level", K::Int32, {}},
          {"type", K::Enum, "ItemType"},
          {"quality", K::Enum, "ItemQuality"},
          {"sellValue", K::Int32, {}},
          {"weaponType", K::Enum, "WeaponType"},
          {"itemSkills", K::List, kString},
          {"description", K::String, {}},
          {"stackSize", K::Int32, {}},
          {"bagSize", K::Int32, {}},
          {"isLocked", K::Bool, {}},
          {"attributes", K::List, "ItemStatData"},
          {"craftingAttributes", K::List, "ItemStatCraftingData"},
          {"socketsData", K::List, "ItemSocketData"}}},
        {"ItemStatData",
         {{"attribute", K::Enum, "ItemAttribute"},
          {"value", K::Int32, {}},
          {"isRerolled", K::Int32, {}}}},
        {"ItemSocketData",
         {{"gemStatData", K::Record, "ItemStatData"}, {"gemColor", K::Enum, "GemColor"}}},
        {"ItemStatCraftingData",
         {{"attribute", K::Enum, "ItemAttribute"}, {"min", K::Int32, {}}, {"max", K::Int32, {}}}},
        {"InventoryBag", {{"bagItemData", K::Record, "ItemData"}, {"slotId", K::Int32, {}}}},
        {"MerchantSlotData",
         {{"itemData", K::Record, "ItemData"}, {"cost", K::Int32, {}}, {"bought", K::Bool, {}}}},
        {"QuestsData",
         {{"nextDailyQuestsUpdate", K::Date, {}},
          {"nextWeeklyQuestsUpdate", K::Date, {}},
          {"dailyQuestsData", K::List, "QuestData"},
          {"weeklyQuestsData", K::List, "QuestData"},
          {"dailyQuestsRewardClaimed", K::Bool, {}},
          {"weeklyQuestsRewardClaimed", K::Bool, {}}}},
        {"QuestData",
         {{"type", K::Enum, "QuestType"},
          {"title", K::String, {}},
          {"description", K::String, {}},
          {"amountRequired", K::Int32, {}},
          {"amountDone", K::Int32, {}},
          {"claimed", K::Bool, {}},
          {"rewardType", K::Enum, "QuestRewardType"},
          {"itemData", K::Record, "ItemData"},
          {"goldReward", K::Int32, {}},
          {"killQuestType", K::Enum, "UnitRace"},
          {"castQuestType", K::Enum, "DamageType"}}},
        {"HeroData",
         {{"heroesTemplateData", K::List, "HeroTemplateData"},
          {"activeTemplateData", K::Record, "HeroTemplateData"},
          {"cost", K::Int32, {}},
          {"battleSlotId", K::Int32, {}},
          {"customName", K::String, {}},
          {"teamPresets", K::List, "TeamPreset"}}},
        {"HeroTemplateData",
         {{"unitDataTemplateName", K::String, {}},
          {"level", K::Int32, {}},
          {"exp1", K::Int32, {}},
          {"exp2", K::Int32, {}},
          {"isActive", K::Bool, {}},
          {"items", K::List, "ItemData"}}},
        {"TeamPreset", {{"teamId", K::Int32, {}}, {"slotId", K::Int32, {}}}},
    };
    return records;
}

// The match is exact and case-sensitive. RecordLayout adds one member per field in the same order,
// so the index also fits the members of the layout made from this record.
int RecordSpec::Find(std::string_view field) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == field)
            return static_cast<int>(i);
    }
    return -1;
}

const RecordSpec* FindRecord(std::string_view name) {
    for (const auto& r : Records()) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

const EnumSpec* FindEnum(std::string_view name) {
    for (const auto& e : Enums()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// Any name other than the two system types is taken as a class of the game's own library, without
// a check that Records holds it.
nrbf::ListType ListOf(std::string_view element) {
    if (element == kString)
        return nrbf::ListType::Strings();
    if (element == kInt32)
        return nrbf::ListType::Int32s();
    return nrbf::ListType::Classes(std::string(element), std::string(kLibrary));
}

// The specs hold string views while the layout owns its strings, hence the copies of each name.
nrbf::ClassLayout RecordLayout(const RecordSpec& spec) {
    using nrbf::PrimitiveType;
    using nrbf::TypeSpec;
    nrbf::ClassLayout layout{std::string(spec.name), std::string(kLibrary), {}};
    for (const auto& f : spec.fields) {
        TypeSpec t;
        switch (f.kind) {
            case K::Int32:
                t = TypeSpec::Primitive(PrimitiveType::Int32);
                break;
            case K::Bool:
                t = TypeSpec::Primitive(PrimitiveType::Boolean);
                break;
            case K::String:
                t = TypeSpec::String();
                break;
            case K::Date:
                t = TypeSpec::Primitive(PrimitiveType::DateTime);
                break;
            // An enumeration is not written as a bare integer: the member has a class type, like a
            // record, and the number sits inside the object that EnumLayout describes.
            case K::Enum:
            case K::Record:
                t = TypeSpec::Class(std::string(f.type), std::string(kLibrary));
                break;
            // The member is typed as the list itself, not as its element, so the element type from
            // ListOf is wrapped by ListSpec.
            case K::List:
                t = ListOf(f.type).ListSpec();
                break;
        }
        layout.members.push_back({std::string(f.name), std::move(t)});
    }
    return layout;
}

// The platform serializes an enumeration as an object with a single field named value__, so that
// exact name is part of the format.
nrbf::ClassLayout EnumLayout(std::string_view name) {
    return {std::string(name),
            std::string(kLibrary),
            {{"value__", nrbf::TypeSpec::Primitive(nrbf::PrimitiveType::Int32)}}};
}

std::string_view ListElement(std::string_view className) {
    constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
    // The length test comes before the suffix is read and also keeps the subtraction for the inner
    // part from going below zero. A name with nothing between the brackets yields an empty
    // element, the same answer as a name that is no list.
    if (className.substr(0, prefix.size()) != prefix || className.size() < prefix.size() + 2 ||
        className.substr(className.size() - 2) != "]]")
        return {};
    const std::string_view inner =
        className.substr(prefix.size(), className.size() - prefix.size() - 2);
    // Without a comma, find gives npos and substr then keeps the whole inner part.
    return inner.substr(0, inner.find(','));
}

// A list class carries no library of its own, as AddList writes it, so an empty library selects
// the list test. A name that is not a list gives an empty element, which matches no record and is
// refused. Lists of enumerations are refused too, because only records are looked up there.
bool IsKnownClass(std::string_view className, std::string_view library) {
    if (library.empty()) {
        const std::string_view element = ListElement(className);
        return element == kString || element == kInt32 || FindRecord(element) != nullptr;
    }
    return FindRecord(className) != nullptr || FindEnum(className) != nullptr;
}

}  // namespace gh::save
