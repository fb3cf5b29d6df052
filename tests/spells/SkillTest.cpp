/*
 * Checks how skills get from a record to a card and from there into a battle. The first half loads
 * records from fixture folders: a record is read once and shared, and cards receive copies of it.
 * The second half builds battles with SpellRig and hangs recording skills, spell components and
 * buff components on them, then fires battle moments, landings or casts and compares what was
 * written down, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "spells/SkillLoader.h"
#include "spells/SpellComponent.h"
#include "spells/SpellTestSupport.h"

namespace gh {
namespace {

// Notes each spell name the library asks for. The members rely on their order of declaration:
// content reads through resources, and library is built from resources and spells.
struct SkillFixture : ::testing::Test {
    Resources resources{std::string(GRIMHOLLOW_FIXTURES) + "/skills"};
    std::vector<std::string> spellsAsked;
    ContentLibrary content{resources};
    SpellLookup spells = [this](const std::string& name) -> std::shared_ptr<const SpellData> {
        spellsAsked.push_back(name);
        return content.GetSpell(name);
    };
    SkillLibrary library{resources, spells};

    // Returns the error text, or an empty string if the record loads. A folder name other than
    // ItemSkills goes to the passive records, and an exception that is not a ContentError passes
    // through and fails the test.
    std::string LoadError(const std::string& folder, const std::string& name) {
        try {
            if (folder == "ItemSkills")
                library.ItemSkillRecord(name);
            else
                library.PassiveSkillRecord(name);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SkillFixture, ItemSkillRecordsReadTheirFieldsAndDefaults) {
    const ItemSkill& leech = library.ItemSkillRecord("LifeLeach");
    EXPECT_EQ(leech.RecordName(), "LifeLeach");
    EXPECT_EQ(leech.runeName, "Rune of Leeching");
    EXPECT_EQ(leech.runeSprite, "Runes/Leech");
    EXPECT_EQ(leech.val1, 30);
    EXPECT_EQ(leech.quality, ItemQuality::Epic);
    EXPECT_EQ(leech.runeTarget, RuneTarget::Weapon);
    EXPECT_EQ(&leech, &library.ItemSkillRecord("LifeLeach"));  // read once

    const ItemSkill& plain = library.ItemSkillRecord("ImmuneToStun");
    EXPECT_EQ(plain.val1, 0);
    EXPECT_EQ(plain.spellChance, 0);
    EXPECT_EQ(plain.quality, ItemQuality::Rare);
    EXPECT_EQ(plain.runeTarget, RuneTarget::Any);
    EXPECT_FALSE(plain.isUnique);
    EXPECT_EQ(plain.spellData, nullptr);

    const ItemSkill& shield = library.ItemSkillRecord("ShieldOnHealSpell");
    ASSERT_NE(shield.spellData, nullptr);
    EXPECT_EQ(shield.spellData->spellName, "Holy Shield");
    EXPECT_EQ(shield.spellChance, 50);
    EXPECT_TRUE(shield.isUnique);

    const PassiveSkill& barrier = library.PassiveSkillRecord("Magic Barrier");
    EXPECT_EQ(barrier.RecordName(), "Magic Barrier");
    EXPECT_EQ(barrier.passiveSkillName, "Magic Barrier");
    EXPECT_EQ(barrier.passiveSkillSprite, "Skills/Barrier");
}

TEST_F(SkillFixture, BrokenRecordsNameFileAndField) {
    struct Case {
        const char *folder, *name, *expected;
    };
    // Each expected text is a part of the message. The record named with ../ does exist in
    // PassiveSkills, yet it cannot be reached through the ItemSkills folder.
    for (const Case c : {Case{"ItemSkills", "Misspelt", "ItemSkills/Misspelt: field \"vall\""},
                         {"ItemSkills", "UnknownKind", "\"class\": unknown item skill kind"},
                         {"ItemSkills", "MissingSpell", "\"spellData\": cannot load spell"},
                         {"ItemSkills", "Absent", "ItemSkills/Absent"},
                         {"ItemSkills", "../PassiveSkills/Rooted", "ItemSkills/../"},
                         {"PassiveSkills", "ItemKind", "unknown passive skill kind"}}) {
        EXPECT_NE(LoadError(c.folder, c.name).find(c.expected), std::string::npos)
            << c.name << ": " << LoadError(c.folder, c.name);
    }
    EXPECT_EQ(spellsAsked.front(), "Nowhere");
}

TEST_F(SkillFixture, EveryCardGetsItsOwnCopy) {
    auto a = library.NewPassiveSkill("Rooted");
    auto b = library.NewPassiveSkill("Rooted");
    ASSERT_TRUE(a && b);
    // Copies differ from each other and from the shared record, so setting an owner on one leaves
    // the others alone.
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a.get(), &library.PassiveSkillRecord("Rooted"));
    EXPECT_EQ(a->val2, 40);
    EXPECT_EQ(a->skillId, "IncreasedCritOnRooted");
    // An item from an older save may name a skill that no longer exists: it is skipped.
    EXPECT_EQ(library.NewItemSkill("Forgotten"), nullptr);
    // A name that is a path gives null like an unknown one, while ItemSkillRecord throws for both.
    // A record that exists but is broken still throws, so faulty content is not mistaken for an
    // old save.
    EXPECT_EQ(library.NewItemSkill("../../etc/passwd"), nullptr);
    EXPECT_THROW(library.NewItemSkill("Misspelt"), ContentError);
}

TEST(SkillChance, DrawsUpToTheChanceActAndOutOfRangeChancesAlwaysAct) {
    struct Case {
        int32_t chance, draw;
        bool acts;
    };
    // From 1 to 99 the skill acts when the draw is no higher than the chance. Chance 1 therefore
    // acts on 0 and on 1, and chance 50 acts on 50 but not on 51.
    for (const Case c : {Case{1, 0, true},
                         {1, 1, true},
                         {1, 2, false},
                         {50, 50, true},
                         {50, 51, false},
                         {99, 99, true},
                         {99, 0, true}}) {
        ItemSkill skill;
        skill.spellChance = c.chance;
        ScriptedRandom random{c.draw};
        EXPECT_EQ(skill.IsTriggered(random), c.acts) << c.chance << " draw " << c.draw;
    }
    // Chances outside 1 to 99 act without a roll. As spellChance defaults to 0, a record that
    // gives no chance makes a skill that acts each time.
    for (const int32_t chance : {0, 100, -5, 250}) {
        ItemSkill skill;
        skill.spellChance = chance;
        ScriptedRandom none;  // any draw would throw
        EXPECT_TRUE(skill.IsTriggered(none)) << chance;
    }
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

using test::At;
using test::ItemWithSkills;
using test::SpellRig;

// A's two items list four names: a repeated one, a known one and one with no record. B shares
// LifeLeach with A so that copies can be compared between cards, and the enemies have no skills.
BattleSetup Equipped() {
    auto a = test::Unit("A", 9);
    a->passiveSkills = {"Magic Barrier", "Rooted"};
    BattleSetup s;
    s.heroes[0] = At(a, {ItemWithSkills({"LifeLeach", "LifeLeach"}),
                         ItemWithSkills({"ImmuneToStun", "Forgotten"})});
    s.heroes[1] = At(test::Unit("B", 8), {ItemWithSkills({"LifeLeach"})});
    s.waves.push_back({{At(test::Unit("X", 7)), At(test::Unit("Y", 6))}});
    return s;
}

TEST(SkillCards, EachCardOwnsItsOwnSkillObjects) {
    SpellRig rig(Equipped());
    BattleUnit& a = rig.Hero(0);
    BattleUnit& b = rig.Hero(1);
    ASSERT_EQ(a.GetItemSkills().size(), 3u);  // a name listed twice gives two; unknown none
    EXPECT_EQ(a.GetItemSkills()[0]->RecordName(), "LifeLeach");
    EXPECT_EQ(a.GetItemSkills()[1]->RecordName(), "LifeLeach");
    EXPECT_EQ(a.GetItemSkills()[2]->RecordName(), "ImmuneToStun");
    EXPECT_NE(a.GetItemSkills()[0].get(), a.GetItemSkills()[1].get());
    ASSERT_EQ(b.GetItemSkills().size(), 1u);
    EXPECT_NE(b.GetItemSkills()[0].get(), a.GetItemSkills()[0].get());
    for (ItemSkill* skill : a.SkillsInOrder())
        EXPECT_EQ(skill->GetOwnerCard(), &a) << skill->RecordName();
    EXPECT_EQ(b.GetItemSkills()[0]->GetOwnerCard(), &b);
    ASSERT_EQ(a.GetPassiveSkills().size(), 2u);
    EXPECT_EQ(a.GetPassiveSkills()[0]->RecordName(), "Magic Barrier");
    EXPECT_NE(a.GetPassiveSkills()[0], &rig.Skills().PassiveSkillRecord("Magic Barrier"));
    EXPECT_TRUE(rig.Enemy(0).GetItemSkills().empty());
}

TEST(SkillCards, Lookups) {
    SpellRig rig(Equipped());
    BattleUnit& a = rig.Hero(0);
    EXPECT_TRUE(a.IsItemSkillEquiped("ImmuneToStun"));
    EXPECT_TRUE(a.IsItemSkillEquiped("Forgotten"));  // the name on the item is what counts
    EXPECT_FALSE(a.IsItemSkillEquiped("ImmuneToRoot"));
    // IsPassiveSkillEquiped and the two value getters take the skillId, HasPassiveSkill takes the
    // record name. IncreasedCritOnRooted is the skillId of the record Rooted, so the two calls
    // answer differently for it.
    EXPECT_TRUE(a.IsPassiveSkillEquiped("IncreasedCritOnRooted"));
    EXPECT_EQ(a.GetPassiveSkillValue("IncreasedCritOnRooted"), 15);
    EXPECT_EQ(a.GetPassiveSkillSecondValue("IncreasedCritOnRooted"), 40);
    // A skill the card lacks gives 0, so the value alone cannot tell a missing skill from one
    // whose value is 0.
    EXPECT_EQ(a.GetPassiveSkillValue("PoisonDotCanCrit"), 0);
    EXPECT_EQ(a.GetPassiveSkillSecondValue("PoisonDotCanCrit"), 0);
    EXPECT_TRUE(a.HasPassiveSkill("Magic Barrier"));
    EXPECT_TRUE(a.HasPassiveSkill("Rooted"));
    EXPECT_FALSE(a.HasPassiveSkill("IncreasedCritOnRooted"));
    EXPECT_FALSE(rig.Hero(1).IsPassiveSkillEquiped("IncreasedCritOnRooted"));
}

// Writes down every moment it is told of.
class Recorder : public SkillKind<Recorder, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "Recorder";
    Recorder(std::vector<std::string>* out, std::string name) : out_(out), name_(std::move(name)) {}
    void StartTurnAction(BattleUnit* u, SpellManager*) override { Note("start turn", u); }
    void EndTurnAction(BattleUnit* u, SpellManager*) override { Note("end turn", u); }
    void OnDeathAction(BattleUnit* u, SpellManager*) override { Note("death", u); }
    void StartBattleAction(BattleUnit* u, SpellManager*) override { Note("battle", u); }
    void StartWaveAction(BattleUnit* u, SpellManager*) override { Note("wave", u); }
    void OnThisHeroTakeDamage(Projectile&) override { out_->push_back(name_ + " this hit"); }
    void OnHeroTakeDamage(Projectile&) override { out_->push_back(name_ + " any hit"); }

  private:
    void Note(const char* what, BattleUnit* unit) {
        // Adds a mark when the unit handed over is not the owner. The expected lists hold no such
        // mark, so they also prove that each moment passes the owner.
        out_->push_back(name_ + " " + what + (unit == GetOwnerCard() ? "" : " (not mine)"));
    }
    // Not owned: the vector has to be alive whenever a hook can still fire.
    std::vector<std::string>* out_;
    std::string name_;
};

// Puts one recorder in each list under its own name. The same class fits both, since a
// PassiveSkill is an ItemSkill too; owners are set by hand because nothing else does it here.
void AddRecorders(BattleUnit& card, std::vector<std::string>* out) {
    const std::string name = card.DisplayName();
    auto item = std::make_unique<Recorder>(out, name + " item");
    auto passive = std::make_unique<Recorder>(out, name + " passive");
    item->SetOwnerCard(&card);
    passive->SetOwnerCard(&card);
    card.itemSkills.push_back(std::move(item));
    card.passiveSkills.push_back(std::move(passive));
}

TEST(SkillHooks, MomentsOfTheBattleReachTheOwnSkillsItemsFirst) {
    SpellRig rig;
    std::vector<std::string> calls;
    AddRecorders(rig.Hero(0), &calls);
    AddRecorders(rig.Enemy(0), &calls);
    rig.Hero(0).TriggerStartBattleActions();
    // Passes the wave title, after which A's turn starts; the wave hooks follow the start of that
    // turn, for both sides.
    rig.engine->Advance(BattleManager::kStageTitleSeconds + 0.05);  // A acts first
    BattleManager& battle = rig.Battle();
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(&rig.Hero(0))));
    // Kills X outright. A's recorders note nothing, as a death is told to the skills of the dead
    // unit alone.
    rig.Enemy(0).UpdateHealth(&rig.Hero(1), -1000, DamageType::None);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "A item battle", "A passive battle",             //
                         "A item start turn", "A passive start turn",     // its turn first
                         "A item wave", "A passive wave", "X item wave",  //
                         "X passive wave", "A item end turn", "A passive end turn",  //
                         "X item death", "X passive death"}));
}

TEST(SkillHooks, DamageHooksRunOnTheHitUnitThenOnEveryCard) {
    SpellRig rig;
    std::vector<std::string> calls;
    // Put on in the order B, A, X, while the notes come as A, B, X. X is heard twice, first as the
    // unit hit and then among all cards, which makes two plus six notes.
    for (BattleUnit* card : {&rig.Hero(1), &rig.Hero(0), &rig.Enemy(0)})
        AddRecorders(*card, &calls);
    ProjectilePtr p = rig.Shot(rig.Hero(0), rig.Enemy(0), test::HitSpell(DamageType::Fire));
    p->isMiss = true;  // dodged hits too
    rig.Enemy(0).OnDamageSpellCollisionEndActions(*p);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"X item this hit", "X passive this hit", "A item any hit",
                                        "A passive any hit", "B item any hit", "B passive any hit",
                                        "X item any hit", "X passive any hit"}));
}

TEST(SkillHooks, TheEndOfADamageLandingRunsTheHooks) {
    SpellRig rig;
    std::vector<std::string> calls;
    AddRecorders(rig.Enemy(0), &calls);
    // One plain base component serves all four landings, so it is the spell's type that decides
    // whether the damage hooks run. Heal and Buff add nothing.
    SpellComponent end;
    for (const SpellType type : {SpellType::Heal, SpellType::Buff, SpellType::DamageAndMoveBack,
                                 SpellType::DoubleDamageOnFrozen}) {
        ProjectilePtr p = rig.Shot(rig.Hero(0), rig.Enemy(0), test::HitSpell({}, type));
        end.OnSpellCollisionEnd(*p);
    }
    EXPECT_EQ(calls.size(), 8u);  // the two damage types, four hooks each
}

// A spell component that notes the projectiles it gets.
class Spy : public SpellComponent {
  public:
    explicit Spy(std::vector<const Projectile*>* seen) : seen_(seen) {}
    void OnSpellCollision(Projectile& p) override { seen_->push_back(&p); }

  private:
    std::vector<const Projectile*>* seen_;
};

// A buff component that notes what it was given instead of applying anything.
class BuffSpy : public BuffKind<BuffSpy> {
  public:
    // Copies the projectile, since the skill makes its own for the buff and a test reads the
    // fields after the call has returned.
    explicit BuffSpy(std::vector<Projectile>* seen) : seen_(seen) {}
    void OnSpellCollision(Projectile& p) override { seen_->push_back(p); }

  private:
    std::vector<Projectile>* seen_;
};

// Casts its spell in full at the first enemy at the start of its owner's turn.
class Caster : public SkillKind<Caster, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "Caster";
    BattleUnit* target = nullptr;
    void StartTurnAction(BattleUnit*, SpellManager* m) override { FullCast(target, m); }
};

struct SkillEffects : ::testing::Test {
    SpellRig rig;
    BattleUnit& a = rig.Hero(0);
    BattleUnit& x = rig.Enemy(0);
    std::vector<const Projectile*> components;
    std::vector<Projectile> buffs;
    ItemSkill skill;

    void SetUp() override {
        auto spell = test::HitSpell(DamageType::None);
        // Two components of each sort, so that one note means the first ran alone and two mean
        // that both did.
        spell->spellComponents = {std::make_shared<Spy>(&components),
                                  std::make_shared<Spy>(&components)};
        spell->buffComponents = {std::make_shared<BuffSpy>(&buffs),
                                 std::make_shared<BuffSpy>(&buffs)};
        skill.spellData = spell;
        skill.SetOwnerCard(&a);
    }
};

TEST_F(SkillEffects, CastProjectileRunsTheFirstComponentAtOnce) {
    ProjectilePtr p = rig.Shot(a, x, skill.spellData);
    // Runs the component directly on the given projectile: nothing flies, no buff is applied and
    // the battle's count of collisions stays as it was.
    skill.CastProjectile(*p);
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0], p.get());
    EXPECT_TRUE(buffs.empty());
    EXPECT_EQ(rig.Battle().Model().collidedProjectiles, 0);
    EXPECT_EQ(rig.Spells().EffectsInFlight(), 0u);
}

TEST_F(SkillEffects, BuffEffectsUseAFreshProjectileThatNeverMisses) {
    // Differs from the skill in spell and damage, so the checks show what is carried over: caster
    // and target are, while the spell is replaced by the skill's own.
    ProjectilePtr p = rig.Shot(a, x, test::HitSpell(DamageType::Fire), 40);
    p->isMiss = true;
    p->optionalId = "StartWaveAction";
    skill.ApplyBuffOnTarget(*p, 15);
    skill.ApplyBuffOnTarget(*p, -1);
    skill.ApplyBuffOnCaster(*p);
    ASSERT_EQ(buffs.size(), 3u);  // the first buff component only, each time
    for (const Projectile& own : buffs) {
        EXPECT_EQ(own.casterCard, &a);
        EXPECT_EQ(own.targetCard, &x);
        EXPECT_EQ(own.spellData, skill.spellData);
        EXPECT_FALSE(own.isMiss);
    }
    // Damage is the number passed in, not the 40 of the hit; ApplyBuffOnCaster takes no number and
    // uses -1. It also keeps the optionalId, which ApplyBuffOnTarget leaves empty.
    EXPECT_EQ(buffs[0].damage, 15);
    EXPECT_EQ(buffs[1].damage, -1);
    EXPECT_EQ(buffs[0].optionalId, "");
    EXPECT_EQ(buffs[2].damage, -1);
    EXPECT_EQ(buffs[2].optionalId, "StartWaveAction");
    EXPECT_TRUE(components.empty());
}

TEST_F(SkillEffects, AFullCastFliesAndLandsAsAHitOfNoCast) {
    auto caster = std::make_unique<Caster>();
    caster->spellData = skill.spellData;
    caster->target = &x;
    caster->SetOwnerCard(&a);
    // Spell, target and owner are set before this, because the move leaves caster empty.
    a.passiveSkills.push_back(std::move(caster));
    a.TriggerStartTurnActions(&rig.Spells());
    EXPECT_EQ(rig.Spells().LastFlightTarget(), &x);
    EXPECT_EQ(rig.Spells().EffectsInFlight(), 1u);
    rig.engine->Advance(1.5);  // still within the wave title: nobody's turn has started
    EXPECT_EQ(rig.Spells().EffectsInFlight(), 0u);
    EXPECT_EQ(components.size(), 2u);  // a real landing runs every component
    EXPECT_EQ(buffs.size(), 2u);
    // Both counters stay at 0: a spell cast by a skill is not booked as a cast of the battle,
    // although it lands like one.
    EXPECT_EQ(rig.Battle().Model().castedProjectiles, 0);
    EXPECT_EQ(rig.Battle().Model().collidedProjectiles, 0);
}

}  // namespace
}  // namespace gh
