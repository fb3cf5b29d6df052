/*
 * Turns the bytes of a save file into the game's records. Decode has nrbf::Read parse the bytes
 * into a Document, then a Decoder checks the root's class and walks on from it through the fields
 * it knows by name, with one Read overload for each nested record type. Open checks a record's
 * class and maps its schema fields to file members, and the field readers go through the resulting
 * View. A fault on the walk is thrown as a Failure, which Decode turns into a DecodeError, so a
 * caller gets a whole record or none.
 */
#include <tuple>
#include <unordered_map>

#include "persistence/SaveCodec.h"
#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Reader.h"

namespace gh::save {

std::string DecodeError::ToString() const {
    return "offset " + std::to_string(offset) + ": " + message;
}

namespace {

using nrbf::BinaryType;
using nrbf::Object;
using nrbf::ObjectIndex;
using nrbf::PrimitiveType;
using nrbf::Value;

// Thrown from any depth of the walk and caught in Decode, so the readers can return plain values
// instead of passing errors up.
struct Failure {
    size_t offset;
    std::string message;
};

// Every record and list element read counts; shared lists cannot multiply the work beyond it.
constexpr size_t kWorkBudget = size_t{1} << 22;

// Serves a single document: members_ is keyed by layout index and shared_ by object index, and
// these numbers mean something only within doc_. The document is held by reference and must
// outlive the decoder.
class Decoder {
  public:
    explicit Decoder(const nrbf::Document& doc) : doc_(doc) {}

    // One record as the file holds it, its members found by name.
    struct View {
        ObjectIndex index;
        const Object* object;
        const RecordSpec* spec;
        // Points into members_. The elements of an unordered_map stay in place when it grows, so a
        // View stays usable while nested records are opened and add their own layouts.
        const std::vector<int>* members;  // spec field -> file member, or -1
    };

    // The kind is tested first because the name comes from the layout of a class object. Open
    // would refuse a wrong name too; testing it here lets the message give both the found and the
    // expected name.
    View Root(std::string_view name) {
        const Object& root = doc_.Get(doc_.root);
        if (root.kind != Object::Kind::Class)
            Fail(doc_.root, "the root object is not a record");
        if (doc_.LayoutOf(root).name != name)
            Fail(doc_.root, "the root object is a " + doc_.LayoutOf(root).name +
                                ", not the expected " + std::string(name));
        return Open(Value::Ref(doc_.root), name);
    }

    // Fields are found by name, so the order of these lines is free and need not follow the file
    // or the schema.
    GlobalDataSave Global(const View& v) {
        GlobalDataSave g;
        g.nextHeroesForHireUpdate = Date(v, "nextHeroesForHireUpdate");
        g.nextMerchantUpdate = Date(v, "nextMerchantUpdate");
        g.gold = Int(v, "gold");
        g.randomDungeonLevel = Int(v, "randomDungeonLevel");
        g.infiniteDungeonLevel = Int(v, "infiniteDungeonLevel");
        g.randomDungeonDifficulty = Enum<DungeonDifficulty>(v, "randomDungeonDifficulty");
        g.displayedTutorials = Strings(v, "displayedTutorials");
        g.readNews = Strings(v, "readNews");
        g.maxHeroes = Int(v, "maxHeroes");
        g.inventoryBags = Records<InventoryBag>(v, "inventoryBags");
        g.claimedFreePassRewards = Ints(v, "claimedFreePassRewards");
        g.claimedGuildPassRewards = Ints(v, "claimedGuildPassRewards");
        g.merchantSlotsData = Records<MerchantSlotData>(v, "merchantSlotsData");
        // A null or absent member leaves questsData a null pointer, not a default record.
        g.questsData = Shared<QuestsData>(Field(v, "questsData"), "QuestsData");
        g.isBetaTester = Bool(v, "isBetaTester");
        g.guildLevel = Int(v, "guildLevel");
        g.guildName = Str(v, "guildName");
        g.guildXp = Int(v, "guildXp");
        g.guildRewardsTaken = Ints(v, "guildRewardsTaken");
        g.gameVersion = Int(v, "gameVersion");
        g.availableTeamPresets = Int(v, "availableTeamPresets");
        return g;
    }

    // Both lists use the same map of heroes, so a hero object that the file references from each
    // of them comes back as one HeroData.
    HeroesDataSave Heroes(const View& v) {
        HeroesDataSave h;
        h.heroesData = SharedList<HeroData>(v, "heroesData");
        h.heroesDataForHire = SharedList<HeroData>(v, "heroesDataForHire");
        return h;
    }

    InventoryDataSave Inventory(const View& v) {
        InventoryDataSave i;
        i.itemsData = SharedList<ItemData>(v, "itemsData");
        return i;
    }

  private:
    [[noreturn]] void Fail(ObjectIndex at, std::string message) {
        throw Failure{doc_.OffsetOf(at), std::move(message)};
    }

    // Counts first and tests after, so 4,194,304 units pass and the next one is refused. A record
    // in a list costs two units, one in ListItems and one in its Read; a shared record met again
    // costs only the list element.
    void Spend() {
        if (++work_ > kWorkBudget)
            Fail(doc_.root, "the file holds more than any save can");
    }

    static std::string Where(const View& v, std::string_view field) {
        return std::string(v.spec->name) + "." + std::string(field);
    }

    // Which file member holds each field, checked once per layout.
    const std::vector<int>& Members(uint32_t layoutIndex, const RecordSpec& spec) {
        // The layout index is enough as a key, because ClassNamed has already matched the layout's
        // name to the name the spec was found by.
        if (auto it = members_.find(layoutIndex); it != members_.end())
            return it->second;
        const nrbf::ClassLayout& layout = doc_.layouts[layoutIndex];
        // A field the file lacks keeps -1, and Field then yields a null value. If a spec listed
        // teamId, slotId and the file held slotId, teamId, the map would be {1, 0}.
        std::vector<int> map(spec.fields.size(), -1);
        for (size_t f = 0; f < spec.fields.size(); ++f) {
            const FieldSpec& field = spec.fields[f];
            const int m = layout.Find(field.name);
            if (m < 0)
                continue;
            const nrbf::TypeSpec& t = layout.members[static_cast<size_t>(m)].type;
            bool ok = false;
            switch (field.kind) {
                // Int, Bool and Date read a stored value without another type check, so these
                // three kinds must be declared with exactly the right primitive type.
                case FieldKind::Int32:
                    ok = t.binary == BinaryType::Primitive && t.primitive == PrimitiveType::Int32;
                    break;
                case FieldKind::Bool:
                    ok = t.binary == BinaryType::Primitive && t.primitive == PrimitiveType::Boolean;
                    break;
                case FieldKind::Date:
                    ok =
                        t.binary == BinaryType::Primitive && t.primitive == PrimitiveType::DateTime;
                    break;
                case FieldKind::String:
                    // A member declared as a plain object passes here and in the cases below,
                    // since the declaration does not tell what it holds. Text, ClassNamed and
                    // ListItems check the actual value when it is read.
                    ok = t.binary == BinaryType::String || t.binary == BinaryType::Object;
                    break;
                case FieldKind::Enum:
                case FieldKind::Record:
                    ok = (t.binary == BinaryType::Class && t.className == field.type) ||
                         t.binary == BinaryType::Object;
                    break;
                case FieldKind::List:
                    ok = (t.binary == BinaryType::SystemClass &&
                          ListElement(t.className) == field.type) ||
                         t.binary == BinaryType::Object;
                    break;
            }
            if (!ok)
                throw Failure{0, std::string(spec.name) + "." + std::string(field.name) +
                                     " has the wrong type in the file"};
            map[f] = m;
        }
        // A layout is stored only after all its fields have passed, so a hit in the cache needs no
        // further checking.
        return members_.emplace(layoutIndex, std::move(map)).first->second;
    }

    // Proves that a value refers to a class object of exactly this name. Open and Enum call it
    // before they touch the object's layout or values.
    const Object& ClassNamed(const Value& v, std::string_view name, const std::string& where) {
        if (!v.IsObject())
            throw Failure{0, where + " is not a " + std::string(name)};
        const Object& o = doc_.Get(v.object);
        if (o.kind != Object::Kind::Class || doc_.LayoutOf(o).name != name)
            Fail(v.object, where + " is not a " + std::string(name));
        return o;
    }

    // The text in where names the field that led here and falls back to the record's own name, as
    // for the root. The name must be a record of the schema, since the result of FindRecord is
    // used directly.
    View Open(const Value& v, std::string_view name, const std::string& where = {}) {
        const Object& o = ClassNamed(v, name, where.empty() ? std::string(name) : where);
        const RecordSpec* spec = FindRecord(name);
        try {
            return {v.object, &o, spec, &Members(o.layout, *spec)};
        } catch (Failure& f) {
            // Members sees a layout but not the object being opened, so it throws with offset 0;
            // the object's own offset is put in before the failure travels on.
            f.offset = doc_.OffsetOf(v.object);
            throw;
        }
    }

    // The member's value; a null value when the file does not hold the member.
    const Value& Field(const View& v, std::string_view field) {
        // Static, so that the reference returned for an absent member stays valid after the call.
        static const Value kMissing;
        // The field must be one the spec lists, because the index from Find is used as it is.
        const int f = v.spec->Find(field);
        const int m = (*v.members)[static_cast<size_t>(f)];
        return m < 0 ? kMissing : v.object->values[static_cast<size_t>(m)];
    }

    // An absent member and a stored 0 look the same to the caller. Bool and Date work alike,
    // giving false and tick 0 of unspecified kind.
    int32_t Int(const View& v, std::string_view field) {
        const Value& x = Field(v, field);
        return x.IsNull() ? 0 : x.AsInt32();
    }
    bool Bool(const View& v, std::string_view field) {
        const Value& x = Field(v, field);
        return !x.IsNull() && x.AsBool();
    }
    DateTime Date(const View& v, std::string_view field) {
        const Value& x = Field(v, field);
        if (x.IsNull())
            return {0, DateTimeKind::Unspecified};
        // A copy, so the kind can be corrected below while the document keeps what the file said.
        // The ticks are not changed: a value with kind 3 comes back as Local with the same ticks.
        DateTime d = x.AsDate();
        if (d.ticks > DateTime::kMaxTicks)
            Fail(v.index, Where(v, field) + " is a date out of range");
        // The platform marks local times that fall into a repeated hour with both kind bits.
        if (static_cast<int>(d.kind) == 3)
            d.kind = DateTimeKind::Local;
        return d;
    }
    // The holder is the object to blame in an error, since x itself may not refer to an object and
    // would then have no offset.
    std::string Text(const Value& x, ObjectIndex holder, const std::string& where) {
        if (x.IsNull())
            return {};
        if (!x.IsObject() || doc_.Get(x.object).kind != Object::Kind::String)
            Fail(holder, where + " is not a string");
        return doc_.Get(x.object).text;
    }
    std::string Str(const View& v, std::string_view field) {
        return Text(Field(v, field), v.index, Where(v, field));
    }

    // An enumeration value is stored as a class object whose Int32 member value__ holds the
    // number. The type name and the set of known numbers come from the schema, not from E, so E
    // must be the enumeration the schema names for this field; a mismatch would still compile.
    template <class E>
    E Enum(const View& v, std::string_view field) {
        const Value& x = Field(v, field);
        // An absent value becomes 0 without being put to the list of known values.
        if (x.IsNull())
            return static_cast<E>(0);
        const std::string where = Where(v, field);
        const std::string_view type = v.spec->fields[static_cast<size_t>(v.spec->Find(field))].type;
        const Object& o = ClassNamed(x, type, where);
        const nrbf::ClassLayout& layout = doc_.LayoutOf(o);
        const int m = layout.Find("value__");
        // Members checks the declared members of records, not those of enumeration objects, so the
        // type of value__ has to be tested on the value itself.
        if (m < 0 || !o.values[static_cast<size_t>(m)].Is(PrimitiveType::Int32))
            Fail(x.object, where + " holds no enumeration value");
        const int32_t value = o.values[static_cast<size_t>(m)].AsInt32();
        if (!FindEnum(type)->known(value))
            Fail(x.object,
                 where + ": " + std::to_string(value) + " is not a known " + std::string(type));
        return static_cast<E>(value);
    }

    // The elements of a list member, up to its count; none when the member is missing.
    std::vector<Value> ListItems(const View& v, std::string_view field) {
        // A list is a class object with an _items array and a _size count, and the array may be
        // longer than the count. With _size 3 and an array of four, the first three slots are read
        // and the fourth is ignored; _size 5 with the same array is refused.
        const Value& x = Field(v, field);
        if (x.IsNull())
            return {};
        const std::string where = Where(v, field);
        const std::string_view element =
            v.spec->fields[static_cast<size_t>(v.spec->Find(field))].type;
        if (!x.IsObject())
            Fail(v.index, where + " is not a list");
        const Object& list = doc_.Get(x.object);
        if (list.kind != Object::Kind::Class || ListElement(doc_.LayoutOf(list).name) != element)
            Fail(x.object, where + " is not a list of " + std::string(element));
        const nrbf::ClassLayout& layout = doc_.LayoutOf(list);
        const int itemsAt = layout.Find("_items");
        const int sizeAt = layout.Find("_size");
        if (itemsAt < 0 || sizeAt < 0 ||
            !list.values[static_cast<size_t>(sizeAt)].Is(PrimitiveType::Int32))
            Fail(x.object, where + " is a list without its items or count");
        const Value& itemsValue = list.values[static_cast<size_t>(itemsAt)];
        const int32_t size = list.values[static_cast<size_t>(sizeAt)].AsInt32();
        // A list without an array counts as empty, whatever its _size says, as the count is
        // compared only with an array that exists.
        if (itemsValue.IsNull())
            return {};
        if (!itemsValue.IsObject() || doc_.Get(itemsValue.object).kind != Object::Kind::Array)
            Fail(x.object, where + " has no array of items");
        const Object& items = doc_.Get(itemsValue.object);
        // From here on the count lies between 0 and the array's length, so neither the reserve nor
        // the loop below can go beyond what the document already holds.
        if (size < 0 || static_cast<size_t>(size) > items.values.size())
            Fail(x.object, where + " counts " + std::to_string(size) + " items in an array of " +
                               std::to_string(items.values.size()));
        const bool ints = element == "System.Int32";
        // The test works both ways: an Int32 list needs an Int32 array, and any other list must
        // not have one. Ints relies on it to read elements unchecked, while strings and records
        // are checked one by one by Text and ClassNamed.
        if (ints != (items.element.binary == BinaryType::Primitive &&
                     items.element.primitive == PrimitiveType::Int32))
            Fail(itemsValue.object, where + " holds items of the wrong type");
        std::vector<Value> out;
        out.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            // Spent before the null test, so empty slots use up the budget too.
            Spend();
            const Value& item = items.values[static_cast<size_t>(i)];
            // Dropping a slot moves the later ones down: {a, null, b} comes out as {a, b}, so
            // positions in the result are not positions in the file.
            if (!item.IsNull())
                out.push_back(item);
        }
        return out;
    }

    std::vector<std::string> Strings(const View& v, std::string_view field) {
        std::vector<std::string> out;
        for (const Value& x : ListItems(v, field))
            out.push_back(Text(x, v.index, Where(v, field)));
        return out;
    }
    std::vector<int32_t> Ints(const View& v, std::string_view field) {
        std::vector<int32_t> out;
        for (const Value& x : ListItems(v, field))
            out.push_back(x.AsInt32());
        return out;
    }

    // Builds a separate value per entry, so an object listed twice gives two independent copies;
    // SharedList is for types whose identity matters. T selects the Read overload and must agree
    // with the element type that the schema gives to Open.
    template <class T>
    std::vector<T> Records(const View& v, std::string_view field) {
        const std::string_view element =
            v.spec->fields[static_cast<size_t>(v.spec->Find(field))].type;
        std::vector<T> out;
        for (const Value& x : ListItems(v, field)) {
            T record;
            Read(Open(x, element, Where(v, field)), record);
            out.push_back(std::move(record));
        }
        return out;
    }

    // The result holds no null pointers, because ListItems has already dropped the empty entries.
    template <class T>
    std::vector<std::shared_ptr<T>> SharedList(const View& v, std::string_view field) {
        const std::string_view element =
            v.spec->fields[static_cast<size_t>(v.spec->Find(field))].type;
        std::vector<std::shared_ptr<T>> out;
        for (const Value& x : ListItems(v, field))
            out.push_back(Shared<T>(x, element, Where(v, field)));
        return out;
    }

    // Records whose identity the game relies on come back as one object per file object.
    template <class T>
    std::shared_ptr<T> Shared(const Value& x, std::string_view name,
                              const std::string& where = {}) {
        // A null reference stays null, and the caller decides whether that will do: a bag keeps
        // it, a hero refuses it for its active class.
        if (x.IsNull())
            return nullptr;
        // The map is picked by T at compile time, so a type without its own map in shared_ cannot
        // be used here.
        auto& seen = std::get<std::unordered_map<ObjectIndex, std::shared_ptr<T>>>(shared_);
        if (x.IsObject()) {
            if (auto it = seen.find(x.object); it != seen.end())
                return it->second;
        }
        const View view = Open(x, name, where);
        auto record = std::make_shared<T>();
        Read(view, *record);
        // Entered only after Read has finished. This is enough because the record types form no
        // cycle: a hero holds class records, these hold items, and an item holds no shared record.
        // A type that could reach itself would have to be entered before its Read.
        seen.emplace(x.object, record);
        return record;
    }

    void Read(const View& v, ItemStatData& s) {
        Spend();
        s.attribute = Enum<ItemAttribute>(v, "attribute");
        s.value = Int(v, "value");
        // A number, not a flag: the file stores this member as Int32, and Bool would not match the
        // declared type.
        s.isRerolled = Int(v, "isRerolled");
    }
    void Read(const View& v, ItemStatCraftingData& s) {
        Spend();
        s.attribute = Enum<ItemAttribute>(v, "attribute");
        s.min = Int(v, "min");
        s.max = Int(v, "max");
    }
    void Read(const View& v, ItemSocketData& s) {
        Spend();
        // The gem is held by value, so a socket without one is an empty optional. Its colour is
        // read either way.
        const Value& gem = Field(v, "gemStatData");
        s.gemStatData.reset();
        if (!gem.IsNull()) {
            ItemStatData stat;
            Read(Open(gem, "ItemStatData", Where(v, "gemStatData")), stat);
            s.gemStatData = stat;
        }
        s.gemColor = Enum<GemColor>(v, "gemColor");
    }
    void Read(const View& v, ItemData& d) {
        Spend();
        d.itemName = Str(v, "itemName");
        d.imagePath = Str(v, "imagePath");
        d.quantity = Int(v, "quantity");
        d.level = Int(v, "level");
        d.type = Enum<ItemType>(v, "type");
        d.quality = Enum<ItemQuality>(v, "quality");
        d.sellValue = Int(v, "sellValue");
        d.weaponType = Enum<WeaponType>(v, "weaponType");
        d.itemSkills = Strings(v, "itemSkills");
        d.description = Str(v, "description");
        d.stackSize = Int(v, "stackSize");
        d.bagSize = Int(v, "bagSize");
        d.isLocked = Bool(v, "isLocked");
        d.attributes = Records<ItemStatData>(v, "attributes");
        d.craftingAttributes = Records<ItemStatCraftingData>(v, "craftingAttributes");
        d.socketsData = Records<ItemSocketData>(v, "socketsData");
    }
    void Read(const View& v, InventoryBag& b) {
        Spend();
        // Goes through Shared so that an item also referenced elsewhere in the same file stays one
        // object. A bag without an item keeps a null pointer.
        b.bagItemData =
            Shared<ItemData>(Field(v, "bagItemData"), "ItemData", Where(v, "bagItemData"));
        b.slotId = Int(v, "slotId");
    }
    void Read(const View& v, MerchantSlotData& m) {
        Spend();
        m.itemData = Shared<ItemData>(Field(v, "itemData"), "ItemData", Where(v, "itemData"));
        m.cost = Int(v, "cost");
        m.bought = Bool(v, "bought");
    }
    void Read(const View& v, QuestData& q) {
        Spend();
        q.type = Enum<QuestType>(v, "type");
        q.title = Str(v, "title");
        q.description = Str(v, "description");
        q.amountRequired = Int(v, "amountRequired");
        q.amountDone = Int(v, "amountDone");
        q.claimed = Bool(v, "claimed");
        q.rewardType = Enum<QuestRewardType>(v, "rewardType");
        q.itemData = Shared<ItemData>(Field(v, "itemData"), "ItemData", Where(v, "itemData"));
        q.goldReward = Int(v, "goldReward");
        // The names speak of quest types, but the values are a UnitRace and a DamageType; these
        // must match the types the schema gives for the two fields.
        q.killQuestType = Enum<UnitRace>(v, "killQuestType");
        q.castQuestType = Enum<DamageType>(v, "castQuestType");
    }
    void Read(const View& v, QuestsData& q) {
        Spend();
        q.nextDailyQuestsUpdate = Date(v, "nextDailyQuestsUpdate");
        q.nextWeeklyQuestsUpdate = Date(v, "nextWeeklyQuestsUpdate");
        q.dailyQuestsData = Records<QuestData>(v, "dailyQuestsData");
        q.weeklyQuestsData = Records<QuestData>(v, "weeklyQuestsData");
        q.dailyQuestsRewardClaimed = Bool(v, "dailyQuestsRewardClaimed");
        q.weeklyQuestsRewardClaimed = Bool(v, "weeklyQuestsRewardClaimed");
    }
    void Read(const View& v, TeamPreset& t) {
        Spend();
        t.teamId = Int(v, "teamId");
        t.slotId = Int(v, "slotId");
    }
    void Read(const View& v, HeroTemplateData& t) {
        Spend();
        t.unitDataTemplateName = Str(v, "unitDataTemplateName");
        t.level = Int(v, "level");
        t.exp1 = Int(v, "exp1");
        t.exp2 = Int(v, "exp2");
        t.isActive = Bool(v, "isActive");
        // Class records that reference the same item object get the same pointer, even when they
        // belong to different heroes.
        t.items = SharedList<ItemData>(v, "items");
    }
    void Read(const View& v, HeroData& h) {
        Spend();
        // Fills the map of class records, so activeTemplateData below normally finds its object
        // there and becomes the same pointer as the list's entry. An active class that the list
        // does not hold is decoded on its own.
        h.heroesTemplateData = SharedList<HeroTemplateData>(v, "heroesTemplateData");
        h.activeTemplateData = Shared<HeroTemplateData>(
            Field(v, "activeTemplateData"), "HeroTemplateData", Where(v, "activeTemplateData"));
        // Everything that shows or fights with a hero goes through its active class.
        if (!h.activeTemplateData)
            Fail(v.index, "HeroData.activeTemplateData is missing");
        h.cost = Int(v, "cost");
        h.battleSlotId = Int(v, "battleSlotId");
        h.customName = Str(v, "customName");
        h.teamPresets = Records<TeamPreset>(v, "teamPresets");
    }

    const nrbf::Document& doc_;
    size_t work_ = 0;
    std::unordered_map<uint32_t, std::vector<int>> members_;
    std::tuple<std::unordered_map<ObjectIndex, std::shared_ptr<ItemData>>,
               std::unordered_map<ObjectIndex, std::shared_ptr<HeroTemplateData>>,
               std::unordered_map<ObjectIndex, std::shared_ptr<HeroData>>,
               std::unordered_map<ObjectIndex, std::shared_ptr<QuestsData>>>
        shared_;
};

// The frame shared by the three loaders. The read callback runs only once Root has returned an
// opened record of the expected class.
template <class T, class F>
Decoded<T> Decode(std::span<const uint8_t> bytes, std::string_view rootName, F read) {
    Decoded<T> out;
    nrbf::ReadOptions options;
    options.allowClass = IsKnownClass;
    auto stream = nrbf::Read(bytes, options);
    if (!stream) {
        out.error = {stream.error.offset, stream.error.message};
        return out;
    }
    try {
        Decoder decoder(*stream.document);
        // The record is assigned after the whole walk has returned, so a failure halfway leaves it
        // empty and the result tests false.
        out.record = read(decoder, decoder.Root(rootName));
    } catch (const Failure& f) {
        out.error = {f.offset, f.message};
    } catch (const std::bad_alloc&) {
        // Running out of memory belongs to no single place in the file, hence offset 0.
        out.error = {0, "the file needs more memory than is available"};
    }
    return out;
}

}  // namespace

// The name passed on is the root class demanded of the file, so a heroes or inventory file given
// here is refused by Root.
Decoded<GlobalDataSave> DecodeGlobal(std::span<const uint8_t> bytes) {
    return Decode<GlobalDataSave>(bytes, "GlobalDataSave",
                                  [](Decoder& d, const Decoder::View& v) { return d.Global(v); });
}

Decoded<HeroesDataSave> DecodeHeroes(std::span<const uint8_t> bytes) {
    return Decode<HeroesDataSave>(bytes, "HeroesDataSave",
                                  [](Decoder& d, const Decoder::View& v) { return d.Heroes(v); });
}

Decoded<InventoryDataSave> DecodeInventory(std::span<const uint8_t> bytes) {
    return Decode<InventoryDataSave>(
        bytes, "InventoryDataSave",
        [](Decoder& d, const Decoder::View& v) { return d.Inventory(v); });
}

}  // namespace gh::save
