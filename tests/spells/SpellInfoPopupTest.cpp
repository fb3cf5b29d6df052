/*
 * Checks the texts shown for spells, passive skills and buffs, from filling placeholders to
 * opening and closing the popups. Text tests call the description code or fill a popup directly
 * and compare strings; input tests press and release widgets and move the engine's clock between.
 * The fixture sets the unit's damage to 40, and the expected damage numbers follow from that.
 */
#include <gtest/gtest.h>

#include "battle/UnitBattleInfo.h"
#include "platform/Widgets.h"
#include "spells/BuffPopup.h"
#include "spells/PassiveSkill.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellComponent.h"
#include "spells/SpellInfoPopup.h"
#include "spells/SpellSound.h"
#include "spells/SpellTestSupport.h"
#include "support/BuffIcons.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::BuffSpell;
using test::SpellRig;

// popup is looked up in the engine that rig builds, so rig has to be declared first.
struct Descriptions : ::testing::Test {
    SpellRig rig;
    BattleUnit& unit = rig.Hero(0);
    SpellInfoPopup& popup = *rig.engine->FindObject("spellInfoPopup")->Get<SpellInfoPopup>();

    void SetUp() override { rig.Data(unit).damage = 40; }

    // Builds a spell whose placeholders depend on which lists are filled: a spell component opens
    // %sdmg%, a buff component opens %bdmg%. The plain base kinds are enough, since only their
    // presence counts here.
    static std::shared_ptr<SpellData> Described(std::string description, bool hits, bool buffs) {
        auto s = std::make_shared<SpellData>();
        s->spellName = "Ember";
        s->description = std::move(description);
        if (hits)
            s->spellComponents.push_back(std::make_shared<SpellComponent>());
        if (buffs)
            s->buffComponents.push_back(std::make_shared<BuffComponent>());
        return s;
    }
};

TEST_F(Descriptions, PlaceholdersFilledForTheUnit) {
    struct Case {
        const char* text;
        bool hits, buffs;
        int32_t spellPct, buffPct, flat, turns, chance;
        const char* out;
    };
    // Damage is a percentage of 40: 150 gives 60 and a buff's 50 gives 20. A placeholder without
    // its component, or an unknown one, stays in the text as written. In %fdmg%% the last sign is
    // plain text, so the 7 is followed by a percent sign.
    for (const Case c : {
             Case{"%sdmg% then %sdmg%", true, false, 150, 100, 0, 0, 0, "60 then 60"},
             {"%sdmg% and %bdmg%", false, true, 100, 50, 0, 0, 0, "%sdmg% and 20"},
             {"%sdmg% and %bdmg%", true, false, 100, 50, 0, 0, 0, "40 and %bdmg%"},
             {"%sdmg% %bdmg%", true, true, 125, 25, 0, 0, 0, "50 10"},  // 50 and 10 exactly
             {"heals %fdmg%% for %turns% turns, %bc%%", false, true, 100, 100, 7, 3, 30,
              "heals 7% for 3 turns, 30%"},
             {"no numbers", true, true, 100, 100, 0, 0, 0, "no numbers"},
             {"%unknown% stays", true, false, 100, 100, 0, 0, 0, "%unknown% stays"},
         }) {
        auto s = Described(c.text, c.hits, c.buffs);
        s->spellDamagePercentage = c.spellPct;
        s->buffDamagePercentage = c.buffPct;
        s->flatDamage = c.flat;
        s->turns = c.turns;
        s->chanceToApplyBuff = c.chance;
        EXPECT_EQ(SpellInfoPopup::GetSpellDataDescription(s->description, *s, 0, &unit), c.out)
            << c.text;
    }
}

TEST_F(Descriptions, OwnBonusBuffsRaiseTheNumberAndLongerBuffsShowTheExtraTurn) {
    auto fire = Described("%sdmg% fire", true, false);
    fire->damageType = DamageType::Fire;
    // The buff's 50 percent on top of 40 fire damage gives 60.
    rig.Apply(unit, unit, BuffSpell("Kindle", BuffCategory::IncreaseFireDamage, 2, 50));
    EXPECT_EQ(SpellInfoPopup::GetSpellDataDescription(fire->description, *fire, 0, &unit),
              "60 fire");

    unit.items.push_back(test::ItemWithSkills({"IncreaseBuffDuration"}));
    auto lasting = Described("%turns%", false, true);
    // 3 turns show as 4, while 1 and 0 get no extra turn, so the bonus can't be added blindly.
    for (auto [turns, shown] : {std::pair{1, "1"}, {3, "4"}, {0, "0"}}) {
        lasting->turns = turns;
        EXPECT_EQ(SpellInfoPopup::GetSpellDataDescription("%turns%", *lasting, 0, &unit), shown);
    }
}

// One popup is filled several times, so a call has to overwrite the lines left by the one before.
TEST_F(Descriptions, PopupLinesForSpellsAndPassiveSkills) {
    auto plain = Described("Hits %sdmg%.", true, false);
    popup.SetPopupData(*plain, 0, &unit);
    EXPECT_EQ(popup.spellName->text, "Ember");
    EXPECT_EQ(popup.spellDamageType->text, "");
    EXPECT_EQ(popup.spellCooldown->text, "No cooldown");
    EXPECT_EQ(popup.spellDescription->text, "Hits 40.");

    plain->damageType = DamageType::Fire;
    plain->cooldown = 3;
    popup.SetPopupData(*plain, 0, &unit);
    EXPECT_EQ(popup.spellDamageType->text, "Fire damage");
    EXPECT_EQ(popup.spellCooldown->text, "Cooldown: 3");

    PassiveSkill skill;
    skill.passiveSkillName = "Ancestral Spirits";
    skill.description = "Shields for %bdmg%.";
    popup.SetPopupData(skill, 0, &unit);
    EXPECT_EQ(popup.spellName->text, "Ancestral Spirits");
    EXPECT_EQ(popup.spellDamageType->text, "Passive Skill");
    EXPECT_EQ(popup.spellCooldown->text, "");
    EXPECT_EQ(popup.spellDescription->text, "Shields for %bdmg%.");
    // The text still comes from the skill; its spell data supplies the number, so %bdmg% is filled
    // from here on.
    skill.spellData = Described("", false, true);
    popup.SetPopupData(skill, 0, &unit);
    EXPECT_EQ(popup.spellDescription->text, "Shields for 40.");
}

TEST_F(Descriptions, PopupLinesKeepTheirMarginsAtAnyWidth) {
    for (const float width : {SpellInfoPopup::kWidth, 1000.0f}) {
        Node parent("parent");
        const SpellInfoPopup& built = *SpellInfoPopup::Build(parent, width);
        EXPECT_EQ(built.GetNode()->Transform().size.x, width);
        // The lines leave 48 free in all, and the cooldown ends 24 before the right edge: at 1000
        // that is a width of 952 and an end at 976.
        for (const Text* line : {built.spellName, built.spellDescription})
            EXPECT_EQ(line->Transform().size.x, width - 48) << line->Name() << " at " << width;
        const RectTransform& cooldown = built.spellCooldown->Transform();
        EXPECT_EQ(cooldown.position.x + cooldown.size.x, width - 24) << width;
    }
}

TEST_F(Descriptions, HoldingASpellButtonShowsItsPopupUntilReleased) {
    rig.engine->Advance(0.1);
    SpellButton& spell = *test::CardOf(unit)->GetSpellButtons().at(0);
    Node& popupNode = *popup.GetNode();
    auto& input = rig.engine->Input();

    input.Press(*spell.GetNode());
    rig.engine->Advance(0.2);
    input.Release(*spell.GetNode());
    // This makes 0.3 since the press, long enough for a hold, so the release has to have cancelled
    // it.
    rig.engine->Advance(0.1);
    EXPECT_FALSE(popupNode.ActiveSelf()) << "a tap is not a hold";

    input.Press(*spell.GetNode());
    rig.engine->Advance(0.3);
    EXPECT_TRUE(popupNode.ActiveInHierarchy());
    EXPECT_EQ(popup.spellName->text, "Strike");
    EXPECT_EQ(popup.spellDamageType->text, "Physical damage");
    input.Release(*spell.GetNode());
    // The popup closes at the release itself, with no clock step between.
    EXPECT_FALSE(popupNode.ActiveSelf());
}

TEST_F(Descriptions, HeldBuffIconShowsItsFilledDescription) {
    auto poison = BuffSpell("Venom", BuffCategory::Poison, 2, 12);
    poison->buffDescription = "Takes %dmg% damage for %turns% turns.";
    Buff* buff = rig.Apply(unit, rig.Enemy(0), poison);
    ASSERT_NE(buff, nullptr);
    rig.engine->Advance(0.1);
    Node& cardPopup = *test::CardOf(rig.Enemy(0))->buffPopup;
    BuffIcon* icon = test::IconOf(rig.Enemy(0), *buff);
    ASSERT_NE(icon, nullptr);
    // Unlike a spell button, the icon opens its popup on the press, without a holding time.
    rig.engine->Input().Press(*icon->GetNode());
    EXPECT_TRUE(cardPopup.ActiveSelf());
    EXPECT_EQ(cardPopup.Get<BuffPopup>()->buffDescription->text, "Takes 12 damage for 2 turns.");
    rig.engine->Input().Release(*icon->GetNode());
    EXPECT_FALSE(cardPopup.ActiveSelf());
}

TEST_F(Descriptions, SpellSoundPlaysOnceAtTheStoredVolumeAndGoes) {
    Node& layer = *rig.engine->FindObject("SpellManager");
    // Counted before playing, so a sound node left behind would show as one too many.
    const size_t before = layer.ChildCount();
    SpellSound::Play(layer, "Sounds/Spells/Fire Hit");
    EXPECT_EQ(rig.audio.clips.back(), "Sounds/Spells/Fire Hit");
    EXPECT_FLOAT_EQ(rig.audio.lastClipVolume, 1.0f);
    rig.engine->Advance(0.1);
    EXPECT_EQ(layer.ChildCount(), before);
}

}  // namespace
}  // namespace gh
