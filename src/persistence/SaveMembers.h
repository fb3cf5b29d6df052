/*
 * Describes at compile time how the save records map to C++ structs: Record<T> holds a class name
 * and a tuple of member pointers, Enum<E> a class name. KindOf and TypeName derive the stored form
 * from a member's C++ type, so the tables don't have to state it. ForEachMember visits the members
 * of one record, and ForEachType hands a whole list of types to a callable. Positions matter: a
 * member's place in its tuple is its field index in RecordSpec, and a type's place in
 * SaveRecordTypes or SaveEnumTypes is its index in Records() or Enums().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/UnitEnums.h"
#include "items/ItemEnums.h"
#include "persistence/SaveRecords.h"
#include "platform/DateTime.h"
#include "progression/GlobalData.h"
#include "spells/SpellEnums.h"

// Every save record declared once: the members in file order, each with its name and the
// field it reads and writes. The writer, the reader, the dump and the class layouts all come
// from these tables; a new field is one line here (and its default in the record).
namespace gh::save {

// The library name the files carry for the game's own records.
inline constexpr std::string_view kLibrary =
    "Grimhollow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Longest texts a save may carry, in characters; a longer one is cut when read. Names, ids
// and picture paths as in the content; descriptions a few screens long; the names a player
// types as the rules allow them.
inline constexpr size_t kNameCharacters = 200;
inline constexpr size_t kProseCharacters = 2000;
inline constexpr size_t kPlayerNameCharacters = 20;

// One table entry: the name used in the file, paired with a pointer to member. Generic code
// reaches the field as `record.*m.field` and learns its type from the same expression, so one
// entry serves both access and schema.
template <class Owner, class Field>
struct Member {
    std::string_view name;
    Field Owner::*field;
    size_t limit = kNameCharacters;  // texts: per text, also each text of a list
};
// Lets an entry such as Member{"level", &ItemData::level} take Owner and Field from the pointer
// alone, which leaves `limit` at its default of 200 characters.
template <class Owner, class Field>
Member(std::string_view, Field Owner::*) -> Member<Owner, Field>;
// The same with an explicit limit: the entry for ItemData's description passes kProseCharacters
// and so gets 2000 in place of 200.
template <class Owner, class Field>
Member(std::string_view, Field Owner::*, size_t) -> Member<Owner, Field>;

// A member of the global file, which mirrors a field of the GlobalData store.
template <class Field>
struct GlobalMember {
    std::string_view name;
    Field GlobalDataSave::*field;
    // Address of the static GlobalData field that mirrors `field`. As a plain pointer it needs no
    // object, unlike `field`, which has to be applied to a GlobalDataSave.
    Field* store;
    size_t limit = kNameCharacters;
};
// Both pointers deduce the same Field, so an entry whose save field and store field differ in type
// does not compile.
template <class Field>
GlobalMember(std::string_view, Field GlobalDataSave::*, Field*) -> GlobalMember<Field>;
template <class Field>
GlobalMember(std::string_view, Field GlobalDataSave::*, Field*, size_t) -> GlobalMember<Field>;

// Declared without a definition, so using a type that has no table below is a compile error rather
// than an empty record. That also catches a member whose type nobody described, as soon as its
// type name is asked for.
template <class T>
struct Record;
// Holds nothing but the class name used in the files; the numbers and their texts come from
// IsKnownEnum and EnumName, which MakeEnum in the schema wraps. An enumeration without a
// specialization here fails to compile when its name is needed.
template <class E>
struct Enum;

// clang-format off
template <> struct Enum<ItemType> { static constexpr std::string_view name = "ItemType"; };
template <> struct Enum<ItemQuality> { static constexpr std::string_view name = "ItemQuality"; };
template <> struct Enum<ItemAttribute> { static constexpr std::string_view name = "ItemAttribute"; };
template <> struct Enum<WeaponType> { static constexpr std::string_view name = "WeaponType"; };
template <> struct Enum<GemColor> { static constexpr std::string_view name = "GemColor"; };
template <> struct Enum<DungeonDifficulty> { static constexpr std::string_view name = "DungeonDifficulty"; };
template <> struct Enum<QuestType> { static constexpr std::string_view name = "QuestType"; };
template <> struct Enum<QuestRewardType> { static constexpr std::string_view name = "QuestRewardType"; };
template <> struct Enum<UnitRace> { static constexpr std::string_view name = "UnitRace"; };
template <> struct Enum<DamageType> { static constexpr std::string_view name = "DamageType"; };

// The order gives the field indexes: attribute is 0, value 1 and isRerolled 2. The stream reader
// finds members by name, so a file with another order still fills the same indexes, and a changed
// name makes the old member look absent.
template <> struct Record<ItemStatData> {
    static constexpr std::string_view name = "ItemStatData";
    static constexpr auto members = std::tuple{
        Member{"attribute", &ItemStatData::attribute},
        Member{"value", &ItemStatData::value},
        Member{"isRerolled", &ItemStatData::isRerolled}};
};

template <> struct Record<ItemSocketData> {
    static constexpr std::string_view name = "ItemSocketData";
    static constexpr auto members = std::tuple{
        Member{"gemStatData", &ItemSocketData::gemStatData},
        Member{"gemColor", &ItemSocketData::gemColor}};
};

template <> struct Record<ItemStatCraftingData> {
    static constexpr std::string_view name = "ItemStatCraftingData";
    static constexpr auto members = std::tuple{
        Member{"attribute", &ItemStatCraftingData::attribute},
        Member{"min", &ItemStatCraftingData::min},
        Member{"max", &ItemStatCraftingData::max}};
};

// The description is the one text here with the prose limit; entries without a third argument keep
// the default of 200, which has no effect on fields that are not texts.
template <> struct Record<ItemData> {
    static constexpr std::string_view name = "ItemData";
    static constexpr auto members = std::tuple{
        Member{"itemName", &ItemData::itemName},
        Member{"imagePath", &ItemData::imagePath},
        Member{"quantity", &ItemData::quantity},
        Member{"level", &ItemData::level},
        Member{"type", &ItemData::type},
        Member{"quality", &ItemData::quality},
        Member{"sellValue", &ItemData::sellValue},
        Member{"weaponType", &ItemData::weaponType},
        Member{"itemSkills", &ItemData::itemSkills},
        Member{"description", &ItemData::description, kProseCharacters},
        Member{"stackSize", &ItemData::stackSize},
        Member{"bagSize", &ItemData::bagSize},
        Member{"isLocked", &ItemData::isLocked},
        Member{"attributes", &ItemData::attributes},
        Member{"craftingAttributes", &ItemData::craftingAttributes},
        Member{"socketsData", &ItemData::socketsData}};
};

template <> struct Record<InventoryBag> {
    static constexpr std::string_view name = "InventoryBag";
    static constexpr auto members = std::tuple{
        Member{"bagItemData", &InventoryBag::bagItemData},
        Member{"slotId", &InventoryBag::slotId}};
};

template <> struct Record<MerchantSlotData> {
    static constexpr std::string_view name = "MerchantSlotData";
    static constexpr auto members = std::tuple{
        Member{"itemData", &MerchantSlotData::itemData},
        Member{"cost", &MerchantSlotData::cost},
        Member{"bought", &MerchantSlotData::bought}};
};

// As in ItemData, the description may run to 2000 characters while the title keeps the default
// 200.
template <> struct Record<QuestData> {
    static constexpr std::string_view name = "QuestData";
    static constexpr auto members = std::tuple{
        Member{"type", &QuestData::type},
        Member{"title", &QuestData::title},
        Member{"description", &QuestData::description, kProseCharacters},
        Member{"amountRequired", &QuestData::amountRequired},
        Member{"amountDone", &QuestData::amountDone},
        Member{"claimed", &QuestData::claimed},
        Member{"rewardType", &QuestData::rewardType},
        Member{"itemData", &QuestData::itemData},
        Member{"goldReward", &QuestData::goldReward},
        Member{"killQuestType", &QuestData::killQuestType},
        Member{"castQuestType", &QuestData::castQuestType}};
};

template <> struct Record<QuestsData> {
    static constexpr std::string_view name = "QuestsData";
    static constexpr auto members = std::tuple{
        Member{"nextDailyQuestsUpdate", &QuestsData::nextDailyQuestsUpdate},
        Member{"nextWeeklyQuestsUpdate", &QuestsData::nextWeeklyQuestsUpdate},
        Member{"dailyQuestsData", &QuestsData::dailyQuestsData},
        Member{"weeklyQuestsData", &QuestsData::weeklyQuestsData},
        Member{"dailyQuestsRewardClaimed", &QuestsData::dailyQuestsRewardClaimed},
        Member{"weeklyQuestsRewardClaimed", &QuestsData::weeklyQuestsRewardClaimed}};
};

// The name slotId also occurs in InventoryBag. Names have to be unique within one record only,
// because a lookup first settles the class and then searches that record's fields.
template <> struct Record<TeamPreset> {
    static constexpr std::string_view name = "TeamPreset";
    static constexpr auto members = std::tuple{
        Member{"teamId", &TeamPreset::teamId},
        Member{"slotId", &TeamPreset::slotId}};
};

template <> struct Record<HeroTemplateData> {
    static constexpr std::string_view name = "HeroTemplateData";
    static constexpr auto members = std::tuple{
        Member{"unitDataTemplateName", &HeroTemplateData::unitDataTemplateName},
        Member{"level", &HeroTemplateData::level},
        Member{"exp1", &HeroTemplateData::exp1},
        Member{"exp2", &HeroTemplateData::exp2},
        Member{"isActive", &HeroTemplateData::isActive},
        Member{"items", &HeroTemplateData::items}};
};

// customName takes the limit of 20 for names typed by a player, unlike unitDataTemplateName in
// HeroTemplateData, which keeps 200.
template <> struct Record<HeroData> {
    static constexpr std::string_view name = "HeroData";
    static constexpr auto members = std::tuple{
        Member{"heroesTemplateData", &HeroData::heroesTemplateData},
        Member{"activeTemplateData", &HeroData::activeTemplateData},
        Member{"cost", &HeroData::cost},
        Member{"battleSlotId", &HeroData::battleSlotId},
        Member{"customName", &HeroData::customName, kPlayerNameCharacters},
        Member{"teamPresets", &HeroData::teamPresets}};
};

// Root of the heroes file. DumpSave compares the root's class name with this same text to choose
// DecodeHeroes, so the two must stay equal.
template <> struct Record<HeroesDataSave> {
    static constexpr std::string_view name = "HeroesDataSave";
    static constexpr auto members = std::tuple{
        Member{"heroesData", &HeroesDataSave::heroesData},
        Member{"heroesDataForHire", &HeroesDataSave::heroesDataForHire}};
};

// Root of the inventory file. DumpSave has no comparison for this name, since its last branch
// hands whatever is neither of the other two roots to DecodeInventory.
template <> struct Record<InventoryDataSave> {
    static constexpr std::string_view name = "InventoryDataSave";
    static constexpr auto members = std::tuple{
        Member{"itemsData", &InventoryDataSave::itemsData}};
};

template <> struct Record<GlobalDataSave> {
    using G = GlobalDataSave;
    // DumpSave compares the root's class name with this same text to choose DecodeGlobal, so a
    // change here needs one there.
    static constexpr std::string_view name = "GlobalDataSave";
    // The 21 entries match the members of GlobalDataSave one for one. They are GlobalMember rather
    // than Member, but share `name`, `field` and `limit` with it, so code that uses just those,
    // such as Spec in the schema, handles both.
    static constexpr auto members = std::tuple{
        GlobalMember{"nextHeroesForHireUpdate", &G::nextHeroesForHireUpdate, &GlobalData::nextHeroesForHireUpdate},
        GlobalMember{"nextMerchantUpdate", &G::nextMerchantUpdate, &GlobalData::nextMerchantUpdate},
        GlobalMember{"gold", &G::gold, &GlobalData::gold},
        GlobalMember{"randomDungeonLevel", &G::randomDungeonLevel, &GlobalData::randomDungeonLevel},
        GlobalMember{"infiniteDungeonLevel", &G::infiniteDungeonLevel, &GlobalData::infiniteDungeonLevel},
        GlobalMember{"randomDungeonDifficulty", &G::randomDungeonDifficulty, &GlobalData::randomDungeonDifficulty},
        GlobalMember{"displayedTutorials", &G::displayedTutorials, &GlobalData::displayedTutorials},
        GlobalMember{"readNews", &G::readNews, &GlobalData::readNews},
        GlobalMember{"maxHeroes", &G::maxHeroes, &GlobalData::maxHeroes},
        GlobalMember{"inventoryBags", &G::inventoryBags, &GlobalData::inventoryBags},
        GlobalMember{"claimedFreePassRewards", &G::claimedFreePassRewards, &GlobalData::claimedFreePassRewards},
        GlobalMember{"claimedGuildPassRewards", &G::claimedGuildPassRewards, &GlobalData::claimedGuildPassRewards},
        GlobalMember{"merchantSlotsData", &G::merchantSlotsData, &GlobalData::merchantSlotsData},
        GlobalMember{"questsData", &G::questsData, &GlobalData::questsData},
        GlobalMember{"isBetaTester", &G::isBetaTester, &GlobalData::isBetaTester},
        GlobalMember{"guildLevel", &G::guildLevel, &GlobalData::guildLevel},
        GlobalMember{"guildName", &G::guildName, &GlobalData::guildName, kPlayerNameCharacters},
        GlobalMember{"guildXp", &G::guildXp, &GlobalData::guildXp},
        GlobalMember{"guildRewardsTaken", &G::guildRewardsTaken, &GlobalData::guildRewardsTaken},
        GlobalMember{"gameVersion", &G::gameVersion, &GlobalData::gameVersion},
        GlobalMember{"availableTeamPresets", &G::availableTeamPresets, &GlobalData::availableTeamPresets}};
};
// clang-format on

// Every record and enumeration a save file may hold.
using SaveRecordTypes =
    std::tuple<GlobalDataSave, HeroesDataSave, InventoryDataSave, ItemData, ItemStatData,
               ItemSocketData, ItemStatCraftingData, InventoryBag, MerchantSlotData, QuestsData,
               QuestData, HeroData, HeroTemplateData, TeamPreset>;
using SaveEnumTypes =
    std::tuple<ItemType, ItemQuality, ItemAttribute, WeaponType, GemColor, DungeonDifficulty,
               QuestType, QuestRewardType, UnitRace, DamageType>;

// f(std::type_identity<T>{}...) over the types of a tuple, without making any of them.
template <class Tuple, class F>
constexpr decltype(auto) ForEachType(F&& f) {
    // The index sequence 0 to N-1 is expanded inside a lambda that is called on the spot.
    // decltype(auto) passes on what f returns, such as the vector the schema builds.
    return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
        // f is called once with one tag per type, not once per type, so it can expand the tags
        // into a single initializer list that keeps the tuple's order. The tags are empty, so no
        // record is constructed.
        return f(std::type_identity<std::tuple_element_t<I, Tuple>>{}...);
    }
    (std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

// How a field is stored, from its C++ type.
enum class FieldKind : uint8_t { Int32, Bool, String, Date, Enum, Record, List };

// False for everything but std::vector, and without an Element, so Element may be named only after
// `value` has been tested.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
// `void` stands for "not a pointer-like type" and is what Target tests for; the two
// specializations below give the type held by a shared_ptr or an optional.
template <class T>
struct Pointee {
    using Type = void;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using Type = T;
};
template <class T>
struct Pointee<std::optional<T>> {
    using Type = T;
};

// The tests run from specific to general, and Record is what remains: a plain struct, a shared_ptr
// or an optional. A questsData of type shared_ptr<QuestsData> is therefore a Record, and a
// vector<int32_t> is a List. An unsupported type, such as a 64-bit integer, also lands there, but
// has no Record<T> and fails to compile once its name is needed.
template <class F>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<F, int32_t>)
        return FieldKind::Int32;
    else if constexpr (std::is_same_v<F, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<F, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<F, DateTime>)
        return FieldKind::Date;
    else if constexpr (std::is_enum_v<F>)
        return FieldKind::Enum;
    else if constexpr (IsVector<F>::value)
        return FieldKind::List;
    else
        return FieldKind::Record;
}

// The record a shared or optional field points at, or the field's own type.
template <class F>
using Target =
    std::conditional_t<std::is_void_v<typename Pointee<F>::Type>, F, typename Pointee<F>::Type>;

// The type name the files use for a field's type, or a list's element: the record or
// enumeration, or the platform's string and integer.
template <class F>
constexpr std::string_view TypeName() {
    using T = Target<F>;
    // Strings and integers are tested first because they have no Enum or Record specialization to
    // ask. Since T has been through Target, shared_ptr<QuestsData> and QuestsData both give
    // "QuestsData".
    if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "System.Int32";
    else if constexpr (std::is_enum_v<T>)
        return Enum<T>::name;
    else
        return Record<T>::name;
}

// For a list this is the name of what it holds, not of the list: vector<InventoryBag> gives
// "InventoryBag" and vector<std::string> gives "System.String". A field that is no list gives its
// own type's name.
template <class F>
constexpr std::string_view ElementName() {
    if constexpr (IsVector<F>::value)
        return TypeName<typename IsVector<F>::Element>();
    else
        return TypeName<F>();
}

// Calls f(member) for every member of T, in file order.
template <class T, class F>
constexpr void ForEachMember(F&& f) {
    // The fold over the comma operator runs left to right, which is what guarantees file order.
    // Each entry may have a different type, so f must be generic.
    std::apply([&](const auto&... m) { (f(m), ...); }, Record<T>::members);
}

template <class T>
constexpr size_t MemberCount() {
    // Taken from the tuple's type without touching a value, so it can serve as a constant: 3 for
    // ItemStatData, 16 for ItemData.
    return std::tuple_size_v<std::remove_cvref_t<decltype(Record<T>::members)>>;
}

}  // namespace gh::save
