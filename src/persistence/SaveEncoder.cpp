/*
 * Turns the game's records into a Document and, through nrbf::Write, into file bytes. One Record
 * overload per type lists the values of its fields, Class pairs them with the type's layout, and
 * List, Enum and Shared add the objects a field refers to. Children are added before the object
 * that holds them, so the root comes last and Run takes its index from the final call. The layout
 * and shared-object maps last for one document, and the decoder must be able to read back whatever
 * is written here.
 */
#include <tuple>
#include <unordered_map>

#include "persistence/SaveCodec.h"
#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Writer.h"

namespace gh::save {

namespace {

using nrbf::ObjectIndex;
using nrbf::Value;

class Encoder {
  public:
    // Leaves the encoder used up: the document is moved out while layouts_ and shared_ still hold
    // indices into it. Each document needs an Encoder of its own.
    template <class Root>
    nrbf::Document Run(const Root& root) {
        doc_.root = Record(root).object;
        return std::move(doc_);
    }

  private:
    // Adds a layout at its first use and hands out the same index afterwards. A name for which the
    // schema has no record is taken to be an enumeration.
    uint32_t Layout(std::string_view record) {
        if (auto it = layouts_.find(record); it != layouts_.end())
            return it->second;
        const RecordSpec* spec = FindRecord(record);
        const uint32_t index =
            spec ? doc_.AddLayout(RecordLayout(*spec)) : doc_.AddLayout(EnumLayout(record));
        // The key is a view and does not own its text, so names must outlive the encoder. The
        // callers here pass string literals.
        layouts_.emplace(record, index);
        return index;
    }

    // Values are matched to members by position, so they must stand in the order of the layout
    // built from the schema, one for each field. The decoder goes by name: two swapped fields of
    // the same type would load without an error, each with the other's value.
    Value Class(std::string_view record, std::vector<Value> values) {
        return Value::Ref(doc_.AddClass(Layout(record), std::move(values)));
    }

    // Writes the number as the single member of an object of its own, which Decoder::Enum reads
    // back as value__. The name must be the one the schema gives for the field, since the decoder
    // compares it.
    template <class E>
    Value Enum(std::string_view name, E value) {
        return Value::Ref(
            doc_.AddClass(Layout(name), {Value::Int32(static_cast<int32_t>(value))}, true));
    }

    Value Str(const std::string& s) { return doc_.String(s); }

    // The elements are converted first, so the objects they add are in the document before the
    // list that refers to them.
    template <class T, class F>
    Value List(std::string_view element, const std::vector<T>& items, F each) {
        std::vector<Value> values;
        values.reserve(items.size());
        for (const auto& item : items)
            values.push_back(each(item));
        return Value::Ref(doc_.AddList(ListOf(element), std::move(values)));
    }

    Value Strings(const std::vector<std::string>& items) {
        return List("System.String", items, [&](const std::string& s) { return Str(s); });
    }
    Value Ints(const std::vector<int32_t>& items) {
        return List("System.Int32", items, [](int32_t v) { return Value::Int32(v); });
    }

    // Objects whose identity the game relies on are written once per file.
    template <class T>
    Value Shared(const std::shared_ptr<T>& p) {
        // Null pointers in a list are written as null entries, which the decoder drops on loading,
        // so such a list comes back shorter.
        if (!p)
            return Value::Null();
        // Keyed by address, not by content: two equal items at different addresses are written as
        // two objects. The addresses hold because the record that owns the pointers stays alive
        // and unchanged during Run.
        auto& seen = std::get<std::unordered_map<const T*, ObjectIndex>>(shared_);
        if (auto it = seen.find(p.get()); it != seen.end())
            return Value::Ref(it->second);
        const Value v = Record(*p);
        seen.emplace(p.get(), v.object);
        return v;
    }

    Value Record(const ItemStatData& s) {
        return Class("ItemStatData", {Enum("ItemAttribute", s.attribute), Value::Int32(s.value),
                                      Value::Int32(s.isRerolled)});
    }
    Value Record(const ItemStatCraftingData& s) {
        return Class("ItemStatCraftingData", {Enum("ItemAttribute", s.attribute),
                                              Value::Int32(s.min), Value::Int32(s.max)});
    }
    Value Record(const ItemSocketData& s) {
        // An empty socket still needs a null in this place; without it the colour would move into
        // the gem's position.
        return Class("ItemSocketData", {s.gemStatData ? Record(*s.gemStatData) : Value::Null(),
                                        Enum("GemColor", s.gemColor)});
    }
    Value Record(const ItemData& d) {
        // A generic lambda, so one definition serves all three lists below and the element type
        // picks the Record overload.
        auto self = [this](const auto& x) { return Record(x); };
        return Class(
            "ItemData",
            {Str(d.itemName), Str(d.imagePath), Value::Int32(d.quantity), Value::Int32(d.level),
             Enum("ItemType", d.type), Enum("ItemQuality", d.quality), Value::Int32(d.sellValue),
             Enum("WeaponType", d.weaponType), Strings(d.itemSkills), Str(d.description),
             Value::Int32(d.stackSize), Value::Int32(d.bagSize), Value::Bool(d.isLocked),
             List("ItemStatData", d.attributes, self),
             List("ItemStatCraftingData", d.craftingAttributes, self),
             List("ItemSocketData", d.socketsData, self)});
    }
    Value Items(const std::vector<ItemPtr>& items) {
        return List("ItemData", items, [this](const ItemPtr& p) { return Shared(p); });
    }
    Value Record(const InventoryBag& b) {
        return Class("InventoryBag", {Shared(b.bagItemData), Value::Int32(b.slotId)});
    }
    Value Record(const MerchantSlotData& m) {
        return Class("MerchantSlotData",
                     {Shared(m.itemData), Value::Int32(m.cost), Value::Bool(m.bought)});
    }
    Value Record(const QuestData& q) {
        return Class(
            "QuestData",
            {Enum("QuestType", q.type), Str(q.title), Str(q.description),
             Value::Int32(q.amountRequired), Value::Int32(q.amountDone), Value::Bool(q.claimed),
             Enum("QuestRewardType", q.rewardType), Shared(q.itemData), Value::Int32(q.goldReward),
             Enum("UnitRace", q.killQuestType), Enum("DamageType", q.castQuestType)});
    }
    Value Record(const QuestsData& q) {
        auto self = [this](const auto& x) { return Record(x); };
        return Class(
            "QuestsData",
            {Value::Date(q.nextDailyQuestsUpdate), Value::Date(q.nextWeeklyQuestsUpdate),
             List("QuestData", q.dailyQuestsData, self),
             List("QuestData", q.weeklyQuestsData, self), Value::Bool(q.dailyQuestsRewardClaimed),
             Value::Bool(q.weeklyQuestsRewardClaimed)});
    }
    Value Record(const TeamPreset& t) {
        return Class("TeamPreset", {Value::Int32(t.teamId), Value::Int32(t.slotId)});
    }
    Value Record(const HeroTemplateData& t) {
        return Class("HeroTemplateData",
                     {Str(t.unitDataTemplateName), Value::Int32(t.level), Value::Int32(t.exp1),
                      Value::Int32(t.exp2), Value::Bool(t.isActive), Items(t.items)});
    }
    // A braced list is evaluated from left to right, so the class records are written with the
    // list and Shared then finds the active one among them. The active class must be set: null
    // would be written as null, and the decoder refuses a hero without it.
    Value Record(const HeroData& h) {
        return Class("HeroData", {List("HeroTemplateData", h.heroesTemplateData,
                                       [this](const HeroTemplatePtr& p) { return Shared(p); }),
                                  Shared(h.activeTemplateData), Value::Int32(h.cost),
                                  Value::Int32(h.battleSlotId), Str(h.customName),
                                  List("TeamPreset", h.teamPresets,
                                       [this](const TeamPreset& t) { return Record(t); })});
    }
    Value Heroes(const std::vector<HeroPtr>& heroes) {
        return List("HeroData", heroes, [this](const HeroPtr& p) { return Shared(p); });
    }
    // Each entry is a Value, so the compiler cannot notice a swapped or misplaced one. A new field
    // has to take the same place here as in the schema, and Decoder::Global has to read it as
    // well.
    Value Record(const GlobalDataSave& g) {
        auto self = [this](const auto& x) { return Record(x); };
        return Class("GlobalDataSave", {Value::Date(g.nextHeroesForHireUpdate),
                                        Value::Date(g.nextMerchantUpdate),
                                        Value::Int32(g.gold),
                                        Value::Int32(g.randomDungeonLevel),
                                        Value::Int32(g.infiniteDungeonLevel),
                                        Enum("DungeonDifficulty", g.randomDungeonDifficulty),
                                        Strings(g.displayedTutorials),
                                        Strings(g.readNews),
                                        Value::Int32(g.maxHeroes),
                                        List("InventoryBag", g.inventoryBags, self),
                                        Ints(g.claimedFreePassRewards),
                                        Ints(g.claimedGuildPassRewards),
                                        List("MerchantSlotData", g.merchantSlotsData, self),
                                        Shared(g.questsData),
                                        Value::Bool(g.isBetaTester),
                                        Value::Int32(g.guildLevel),
                                        Str(g.guildName),
                                        Value::Int32(g.guildXp),
                                        Ints(g.guildRewardsTaken),
                                        Value::Int32(g.gameVersion),
                                        Value::Int32(g.availableTeamPresets)});
    }
    // Both lists share one map, so a hero that stands in both is written once and referenced
    // twice.
    Value Record(const HeroesDataSave& h) {
        return Class("HeroesDataSave", {Heroes(h.heroesData), Heroes(h.heroesDataForHire)});
    }
    Value Record(const InventoryDataSave& i) {
        return Class("InventoryDataSave", {Items(i.itemsData)});
    }

    nrbf::Document doc_;
    std::unordered_map<std::string_view, uint32_t> layouts_;
    // One map for each type that Shared is called with, from the object in memory to its index in
    // the document.
    std::tuple<std::unordered_map<const ItemData*, ObjectIndex>,
               std::unordered_map<const HeroTemplateData*, ObjectIndex>,
               std::unordered_map<const HeroData*, ObjectIndex>,
               std::unordered_map<const QuestsData*, ObjectIndex>>
        shared_;
};

}  // namespace

// A new Encoder per document confines sharing to one file: an item reached from both a heroes
// record and an inventory record is written into each file and comes back as two objects.
nrbf::Document GlobalDocument(const GlobalDataSave& record) {
    return Encoder().Run(record);
}
nrbf::Document HeroesDocument(const HeroesDataSave& record) {
    return Encoder().Run(record);
}
nrbf::Document InventoryDocument(const InventoryDataSave& record) {
    return Encoder().Run(record);
}
Bytes EncodeGlobal(const GlobalDataSave& record) {
    return nrbf::Write(GlobalDocument(record));
}
Bytes EncodeHeroes(const HeroesDataSave& record) {
    return nrbf::Write(HeroesDocument(record));
}
Bytes EncodeInventory(const InventoryDataSave& record) {
    return nrbf::Write(InventoryDocument(record));
}

}  // namespace gh::save
