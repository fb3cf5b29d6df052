// The save records, named and laid out as the game writes them, and the same records that
// tests/persistence/SaveFixtures.h builds on the game's side.
using System;
using System.Collections.Generic;

public enum ItemType { Weapon = 0, Armor = 1, Accessory = 2, RaidKey = 3, CraftingReagent = 4, Bag = 5, Rune = 6, Gem = 7 }
public enum ItemQuality { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5, Unique = 6 }
public enum ItemAttribute {
    Damage = 0, Armor = 1, DamagePercentage = 2, ArmorPercentage = 3, Health = 4, HealthPercentage = 5,
    CriticalChance = 6, CriticalDamage = 7, Speed = 8, SpeedPercentage = 9, Dodge = 10, AllResistance = 11,
    ElementalResistance = 12, FireResistance = 13, ColdResistance = 14, NatureResistance = 15,
    ChaosResistance = 16, HolyResistance = 17
}
public enum WeaponType { Axe = 0, Bow = 1, Crossbow = 2, Gun = 3, Hammer = 4, Knife = 5, Mace = 6, Spear = 7, Staff = 8, Sword = 9 }
public enum GemColor { Green = 0, Blue = 1, Yellow = 2, Red = 3 }
public enum DungeonDifficulty { Easy = 0, Normal = 1, Difficult = 2, Hard = 3, Expert = 4, Master = 5 }
public enum QuestType { Kill = 0, Cast = 1, Craft = 2, EnterRaid = 3, LevelUp = 4, DailyQuests = 5, EvolveHero = 6, ClearRaid = 7, EnchantItem = 8, RerollItem = 9 }
public enum QuestRewardType { Gold = 0, Item = 1, RandomItem = 2 }
public enum UnitRace { None = 0, Elf = 1, Nord = 2, Dwarf = 3, Animal = 4, Demon = 5, Elemental = 6, Orc = 7, Undead = 8, Nightmare = 9 }
public enum DamageType { None = 0, Physical = 1, Fire = 2, Cold = 3, Nature = 4, Chaos = 5, Holy = 6 }

[Serializable] public class ItemStatData {
    public ItemAttribute attribute; public int value; public int isRerolled;
    public ItemStatData() {}
    public ItemStatData(ItemAttribute a, int v) { attribute = a; value = v; }
}
[Serializable] public class ItemSocketData {
    public ItemStatData gemStatData; public GemColor gemColor;
    public ItemSocketData() {}
    public ItemSocketData(GemColor c, ItemStatData g) { gemColor = c; gemStatData = g; }
}
[Serializable] public class ItemStatCraftingData { public ItemAttribute attribute; public int min; public int max; }
[Serializable] public class ItemData {
    public string itemName = ""; public string imagePath = ""; public int quantity; public int level;
    public ItemType type; public ItemQuality quality; public int sellValue; public WeaponType weaponType;
    public List<string> itemSkills = new List<string>(); public string description = "";
    public int stackSize = 1; public int bagSize; public bool isLocked;
    public List<ItemStatData> attributes = new List<ItemStatData>();
    public List<ItemStatCraftingData> craftingAttributes = new List<ItemStatCraftingData>();
    public List<ItemSocketData> socketsData = new List<ItemSocketData>();
}
[Serializable] public class InventoryBag {
    public ItemData bagItemData; public int slotId;
    public InventoryBag() {}
    public InventoryBag(int s) { slotId = s; }
}
[Serializable] public class MerchantSlotData {
    public ItemData itemData; public int cost; public bool bought;
    public MerchantSlotData() {}
    public MerchantSlotData(ItemData i, int c, bool b) { itemData = i; cost = c; bought = b; }
}
[Serializable] public class QuestData {
    public QuestType type; public string title = ""; public string description = ""; public int amountRequired;
    public int amountDone; public bool claimed; public QuestRewardType rewardType; public ItemData itemData;
    public int goldReward; public UnitRace killQuestType; public DamageType castQuestType;
    public QuestData() {}
    public QuestData(QuestType t, string ti, string d, int a) { type = t; title = ti; description = d; amountRequired = a; }
}
[Serializable] public class QuestsData {
    public DateTime nextDailyQuestsUpdate; public DateTime nextWeeklyQuestsUpdate;
    public List<QuestData> dailyQuestsData = new List<QuestData>();
    public List<QuestData> weeklyQuestsData = new List<QuestData>();
    public bool dailyQuestsRewardClaimed; public bool weeklyQuestsRewardClaimed;
}
[Serializable] public class GlobalDataSave {
    public DateTime nextHeroesForHireUpdate; public DateTime nextMerchantUpdate; public int gold;
    public int randomDungeonLevel; public int infiniteDungeonLevel; public DungeonDifficulty randomDungeonDifficulty;
    public List<string> displayedTutorials; public List<string> readNews; public int maxHeroes;
    public List<InventoryBag> inventoryBags; public List<int> claimedFreePassRewards;
    public List<int> claimedGuildPassRewards; public List<MerchantSlotData> merchantSlotsData;
    public QuestsData questsData; public bool isBetaTester; public int guildLevel; public string guildName;
    public int guildXp; public List<int> guildRewardsTaken; public int gameVersion; public int availableTeamPresets;
}
[Serializable] public class TeamPreset {
    public int teamId = -1; public int slotId = -1;
    public TeamPreset() {}
    public TeamPreset(int t, int s) { teamId = t; slotId = s; }
}
[Serializable] public class HeroTemplateData {
    public string unitDataTemplateName = ""; public int level = 1; public int exp1; public int exp2; public bool isActive;
    public List<ItemData> items = new List<ItemData>();
}
[Serializable] public class HeroData {
    public List<HeroTemplateData> heroesTemplateData = new List<HeroTemplateData>();
    public HeroTemplateData activeTemplateData; public int cost; public int battleSlotId = -1;
    public string customName = ""; public List<TeamPreset> teamPresets = new List<TeamPreset>();
}
[Serializable] public class HeroesDataSave { public List<HeroData> heroesData; public List<HeroData> heroesDataForHire; }
[Serializable] public class InventoryDataSave { public List<ItemData> itemsData; }

public static class Fixtures {
    static DateTime Local(int y, int mo, int d, int h = 0) { return new DateTime(y, mo, d, h, 0, 0, DateTimeKind.Local); }

    public static ItemData FullItem(int n) {
        var item = new ItemData();
        item.itemName = string.Intern("Blade é " + n);
        item.imagePath = string.Intern("Items/Weapon/Sword/Rare/" + (n % 7));
        item.quantity = 3 + n;
        item.level = 9;
        item.type = ItemType.Weapon;
        item.quality = (ItemQuality)(n % 7);
        item.sellValue = 120 + n;
        item.weaponType = WeaponType.Sword;
        item.itemSkills.Add("Life Steal");
        item.itemSkills.Add("");
        item.description = "A notched blade";
        item.stackSize = 20;
        item.bagSize = 4;
        item.isLocked = n % 2 == 0;
        item.attributes.Add(new ItemStatData(ItemAttribute.Damage, 40));
        item.attributes.Add(new ItemStatData(ItemAttribute.HolyResistance, 7));
        item.attributes[1].isRerolled = 2;
        item.craftingAttributes.Add(new ItemStatCraftingData { attribute = ItemAttribute.Speed, min = 3, max = 9 });
        item.socketsData.Add(new ItemSocketData(GemColor.Red, new ItemStatData(ItemAttribute.Dodge, 5)));
        item.socketsData.Add(new ItemSocketData(GemColor.Blue, null));
        return item;
    }

    public static GlobalDataSave FullGlobal() {
        var g = new GlobalDataSave();
        g.nextHeroesForHireUpdate = Local(2025, 3, 4, 5);
        g.nextMerchantUpdate = Local(2025, 3, 4, 6);
        g.gold = 123456;
        g.randomDungeonLevel = 17;
        g.infiniteDungeonLevel = 33;
        g.randomDungeonDifficulty = DungeonDifficulty.Master;
        g.displayedTutorials = new List<string> { "Battle", "Inventory" };
        g.readNews = new List<string> { "0.4.5" };
        g.maxHeroes = 9;
        g.inventoryBags = new List<InventoryBag> { new InventoryBag(0), new InventoryBag(1) };
        g.inventoryBags[1].bagItemData = FullItem(1);
        g.claimedFreePassRewards = new List<int> { 1, 2, 3 };
        g.claimedGuildPassRewards = new List<int> { 2 };
        g.merchantSlotsData = new List<MerchantSlotData> { new MerchantSlotData(FullItem(2), 500, true), new MerchantSlotData(FullItem(3), 75, false) };
        g.questsData = new QuestsData { nextDailyQuestsUpdate = Local(2025, 3, 5), nextWeeklyQuestsUpdate = Local(2025, 3, 10) };
        var kill = new QuestData(QuestType.Kill, "Slayer", "Reward: 300 Gold", 20);
        kill.amountDone = 4;
        kill.rewardType = QuestRewardType.Gold;
        kill.goldReward = 300;
        kill.killQuestType = UnitRace.Undead;
        var cast = new QuestData(QuestType.Cast, "Pyromancer", "Reward: item", 10);
        cast.claimed = true;
        cast.rewardType = QuestRewardType.Item;
        cast.itemData = FullItem(4);
        cast.castQuestType = DamageType.Fire;
        g.questsData.dailyQuestsData.Add(kill);
        g.questsData.dailyQuestsData.Add(cast);
        var lucky = new QuestData(QuestType.RerollItem, "Lucky", "", 5);
        lucky.rewardType = QuestRewardType.RandomItem;
        g.questsData.weeklyQuestsData.Add(lucky);
        g.questsData.dailyQuestsRewardClaimed = true;
        g.questsData.weeklyQuestsRewardClaimed = true;
        g.isBetaTester = true;
        g.guildLevel = 12;
        g.guildName = "Hollow Æsir";
        g.guildXp = 4567;
        g.guildRewardsTaken = new List<int> { 5, 6 };
        g.gameVersion = 404;
        g.availableTeamPresets = 3;
        return g;
    }

    public static HeroData FullHero(int n) {
        var hero = new HeroData();
        for (int c = 0; c < 3; ++c) {
            var t = new HeroTemplateData();
            t.unitDataTemplateName = string.Intern("Class " + c);
            t.level = 2 + c;
            t.exp1 = 100 * c + n;
            t.exp2 = 500;
            t.isActive = c == 1;
            t.items.Add(FullItem(n * 10 + c));
            t.items.Add(FullItem(n * 10 + c + 5));
            hero.heroesTemplateData.Add(t);
        }
        hero.activeTemplateData = hero.heroesTemplateData[1];
        hero.cost = 250 + n;
        hero.battleSlotId = n % 4;
        hero.customName = n % 2 == 1 ? "Grim" : "";
        hero.teamPresets.Add(new TeamPreset(0, 1));
        hero.teamPresets.Add(new TeamPreset(4, 3));
        return hero;
    }

    public static HeroesDataSave FullHeroes() {
        return new HeroesDataSave {
            heroesData = new List<HeroData> { FullHero(1), FullHero(2) },
            heroesDataForHire = new List<HeroData> { FullHero(3) }
        };
    }

    public static InventoryDataSave FullInventory() {
        var inv = new InventoryDataSave { itemsData = new List<ItemData>() };
        for (int i = 0; i < 5; ++i)
            inv.itemsData.Add(FullItem(i));
        return inv;
    }
}
