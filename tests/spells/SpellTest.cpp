/*
 * Tests the position, health and cooldown rules of a spell, and the button that draws them. The
 * rule tests use spells on bare owners, the button tests hang real buttons under a loose node, and
 * the last test runs a whole battle scene to time a held press. Masks are rows of four flags, one
 * for each position from 0 to 3. Cooldown changes travel from the spell to its observer, which is
 * how a button keeps its overlay current without being asked.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/UnitBattleInfo.h"
#include "spells/SpellButton.h"
#include "support/Cards.h"

namespace gh {
namespace {

using test::Entry;
using test::MakeSpell;
using test::MakeUnit;

SpellData Masks(std::array<int32_t, 4> unitLocation, std::vector<int32_t> targetLocation,
                TargetTeam team = TargetTeam::Opposite, TargetType type = TargetType::Single) {
    SpellData s;
    s.unitLocation = unitLocation;
    s.targetLocation = std::move(targetLocation);
    s.targetTeam = team;
    s.targetType = type;
    return s;
}

// Spells on bare owners: no node, no scene.
struct SpellRules {
    // Both vectors hold pointers, so growing them moves the pointers and not the objects:
    // references returned by earlier calls stay valid while a test makes more spells.
    Spell& Make(SpellData data, std::vector<int32_t> ownerPositions) {
        auto& owner = owners.emplace_back(std::make_unique<BattleUnit>());
        owner->SetPositions(std::move(ownerPositions));
        return *spells.emplace_back(
            std::make_unique<Spell>(std::make_shared<SpellData>(std::move(data)), owner.get()));
    }

    // Declared before the spells and so destroyed after them, because each spell is given a raw
    // pointer to its owner.
    std::vector<std::unique_ptr<BattleUnit>> owners;
    std::vector<std::unique_ptr<Spell>> spells;
};

TEST(Spell, CasterAndTargetPositions) {
    SpellRules rules;
    // May be cast from positions 2 and 3 only; the second mask has entries 0 and 1 set.
    Spell& front = rules.Make(Masks({0, 0, 1, 1}, {1, 1, 0, 0}), {3});
    struct CasterCase {
        std::vector<int32_t> positions;
        bool can;
    };
    // A unit on two positions needs just one that fits: {2, 1} passes through 2, while {1, 0} has
    // none. Positions 4 and -1 lie outside the mask and count as refused.
    const CasterCase casters[] = {{{0}, false},    {{1}, false},   {{2}, true},  {{3}, true},
                                  {{1, 0}, false}, {{2, 1}, true}, {{4}, false}, {{-1}, false}};
    for (const auto& c : casters)
        EXPECT_EQ(front.OwnerCanCastSpell(c.positions), c.can) << c.positions.front();

    Spell& own = rules.Make(Masks({1, 1, 1, 1}, {1, 1, 0, 0}, TargetTeam::Own), {0});
    for (int32_t p = 0; p < 4; ++p) {
        // Enemies are matched against the mask from its far end, allies in its own order. The same
        // {1, 1, 0, 0} therefore reaches enemies at 2 and 3 but allies at 0 and 1.
        EXPECT_EQ(front.TargetAvailableForPosition({p}), p >= 2) << "enemy at " << p;
        EXPECT_EQ(own.TargetAvailableForPosition({p}), p <= 1) << "ally at " << p;
    }
    // One reachable position is enough here too: 1 is out of reach, 2 is not.
    EXPECT_TRUE(front.TargetAvailableForPosition({1, 2}));
    EXPECT_FALSE(front.TargetAvailableForPosition({4}));

    // An empty target mask on the own team means the caster itself, so only the owner's position 2
    // is accepted.
    Spell& self = rules.Make(Masks({1, 1, 1, 1}, {}, TargetTeam::Own), {2});
    EXPECT_TRUE(self.TargetAvailableForPosition({2}));
    EXPECT_FALSE(self.TargetAvailableForPosition({1}));
    // Without an owner there is no position to compare with, and the answer must be false rather
    // than a read through the null pointer.
    const Spell ownerless(self.GetSpellData(), nullptr);
    EXPECT_FALSE(ownerless.TargetAvailableForPosition({2}));

    SpellData dead = Masks({1, 1, 1, 1}, {1, 1, 1, 1});
    dead.targetHealth = TargetHealth::Dead;
    Spell& raise = rules.Make(dead, {0});
    // A spell for dead targets turns the life test round: 0 is accepted and 1 refused, the reverse
    // of a spell that leaves targetHealth at its default.
    EXPECT_TRUE(raise.TargetAvailableByHealth(0));
    EXPECT_FALSE(raise.TargetAvailableByHealth(1));
    EXPECT_FALSE(front.TargetAvailableByHealth(0));
    EXPECT_TRUE(front.TargetAvailableByHealth(1));
}

TEST(Spell, CooldownCountsDownAndTellsItsObserver) {
    SpellRules rules;
    SpellData data = Masks({1, 1, 1, 1}, {1, 1, 1, 1});
    data.cooldown = 2;
    Spell& spell = rules.Make(data, {0});
    std::vector<int32_t> told;
    // Reads the value back from the spell, so the new cooldown must be stored before the observer
    // is called.
    spell.onCooldownChanged = [&] { told.push_back(spell.GetCooldown()); };
    EXPECT_FALSE(spell.IsOnCooldown());
    spell.AddCooldown();
    EXPECT_TRUE(spell.IsOnCooldown());
    spell.LowerCooldown();
    spell.LowerCooldown();
    EXPECT_FALSE(spell.IsOnCooldown());
    // Lowering at zero stays at 0 yet still tells the observer, and -3 is raised to 0. The calls
    // thus report 2, 1, 0, then 0 and 0, and last 5, which may exceed the spell's own 2.
    spell.LowerCooldown();
    spell.SetCooldown(-3);
    spell.SetCooldown(5);
    EXPECT_EQ(told, (std::vector<int32_t>{2, 1, 0, 0, 0, 5}));

    Spell& free = rules.Make(Masks({1, 1, 1, 1}, {1, 1, 1, 1}), {0});
    // The data leaves cooldown at its default, so adding it starts no wait.
    free.AddCooldown();
    EXPECT_FALSE(free.IsOnCooldown());
}

// A button for a spell on a card outside any scene.
struct ButtonBench {
    ButtonBench() : buttonTemplate(SpellButton::BuildTemplate()) {}

    // Positions and side go on the card before SetupSpell, since the tests read dimming and square
    // colours straight afterwards with no refresh between.
    SpellButton* Make(SpellData data, std::vector<int32_t> casterPositions,
                      UnitSide side = UnitSide::Left) {
        BattleUnit* card = units.emplace_back(std::make_unique<BattleUnit>()).get();
        card->SetPositions(std::move(casterPositions));
        card->unitSide = side;
        auto& spell = spells.emplace_back(
            std::make_unique<Spell>(std::make_shared<SpellData>(std::move(data)), card));
        SpellButton* button = SpellButton::Create(root, *buttonTemplate);
        button->SetupSpell(*spell, false);
        return button;
    }

    // Declared before the cards: the buttons let go of their spells when they go.
    std::vector<std::unique_ptr<Spell>> spells;
    std::vector<std::unique_ptr<BattleUnit>> units;
    Node root{"root"};
    std::unique_ptr<Node> buttonTemplate;
};

TEST(SpellButton, SquaresLinksDimmingAndSelection) {
    ButtonBench bench;
    const SpellData multi =
        Masks({0, 0, 1, 1}, {1, 1, 0, 1}, TargetTeam::Opposite, TargetType::Multiple);
    SpellButton* left = bench.Make(multi, {0});
    // The caster stands at 0, which {0, 0, 1, 1} does not allow, so the button is dimmed.
    EXPECT_TRUE(left->IsDimmed());
    EXPECT_EQ(left->spellImage->color.a, 0.2f);
    EXPECT_EQ(left->unitLocations[2]->color, left->greenColor);
    EXPECT_EQ(left->unitLocations[0]->color, left->greyColor);
    EXPECT_EQ(left->targetLocations[0]->color, left->redColor);
    EXPECT_EQ(left->targetLocations[2]->color, left->greyColor);
    std::vector<bool> shown;
    // A link joins two neighbouring target squares and shows when both are set. In {1, 1, 0, 1}
    // that holds for the first pair alone.
    for (auto* link : left->connections)
        shown.push_back(link->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));

    SpellButton* right = bench.Make(multi, {3}, UnitSide::Right);
    EXPECT_FALSE(right->IsDimmed());
    shown.clear();
    // On the right side the row runs from the far end, as {1, 0, 1, 1}, so now the last pair is
    // the linked one.
    for (auto* link : {right->connections[0], right->connections[1], right->connections[2]})
        shown.push_back(link->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    // Mirrored: the first square drawn is the last one of the node row.
    EXPECT_EQ(right->unitLocations[0]->SiblingIndex(), 0);
    EXPECT_EQ(right->unitLocations[0]->color, right->greyColor);

    right->Select();
    EXPECT_TRUE(right->IsSelected());
    right->Unselect();
    EXPECT_FALSE(right->IsSelected());

    SpellButton* self = bench.Make(Masks({1, 1, 1, 1}, {}, TargetTeam::Own), {2});
    EXPECT_TRUE(self->selfTargetContainer->ActiveSelf());
    EXPECT_FALSE(self->targetPossitionsContainer->ActiveSelf());
}

TEST(SpellButton, CooldownOverlayFollowsTheSpell) {
    ButtonBench bench;
    SpellData data = Masks({1, 1, 1, 1}, {1, 1, 1, 1});
    data.cooldown = 2;
    SpellButton* button = bench.Make(data, {0});
    Spell& spell = *button->GetSpell();
    EXPECT_FALSE(button->cooldownImage->ActiveSelf());
    spell.AddCooldown();
    EXPECT_EQ(button->cooldownText->text, "2");
    EXPECT_EQ(button->cooldownImage->fillAmount, 1.0f);
    // The fill is the turns left over the spell's cooldown: 2 of 2 gave 1.0, and 1 of 2 gives 0.5.
    spell.LowerCooldown();
    EXPECT_EQ(button->cooldownText->text, "1");
    EXPECT_EQ(button->cooldownImage->fillAmount, 0.5f);
    spell.LowerCooldown();
    EXPECT_FALSE(button->cooldownImage->ActiveSelf());
    spell.SetCooldown(4);  // a sandbox start may run longer than the spell's own
    EXPECT_EQ(button->cooldownText->text, "4");
    EXPECT_EQ(button->cooldownImage->fillAmount, 1.0f);

    // A picture of spell data alone lets go of the spell it showed.
    button->SetupSpellForUnitInfo(spell.GetSpellData());
    EXPECT_EQ(button->GetSpell(), nullptr);
    // The spell is still alive and its cooldown changes, but the text must stay at 4, which shows
    // that the button no longer observes it.
    spell.LowerCooldown();
    EXPECT_EQ(button->cooldownText->text, "4");
}

TEST(SpellButton, HoldingTheButtonShowsTheDescription) {
    BattleSetup setup;
    setup.heroes[0] = Entry(MakeUnit("A", 9));
    setup.waves.push_back({{Entry(MakeUnit("C", 5))}});
    test::BattleRig rig(setup);
    BattleManager& battle = rig.Start();
    auto* info = rig.Find("UnitBattleInfo")->Get<UnitBattleInfo>();
    BattleUnit& hero = *battle.Model().leftUnits[0];
    Spell* spell = hero.GetSpells()[0];
    SpellButton* button = test::CardOf(hero)->GetSpellButton(spell);
    ASSERT_EQ(button, test::CardOf(hero)->GetSpellButtons()[0]);
    auto& input = rig.engine->Input();

    // Released after 0.2 seconds, the press is too short to count as a hold; the next one lasts
    // 0.3 and opens the popup, so the delay lies between the two.
    input.Press(*button->GetNode());
    rig.Wait(0.2);
    input.Release(*button->GetNode());
    EXPECT_FALSE(info->spellPopupVisible);
    EXPECT_FALSE(button->PopupIsVisible());

    input.Press(*button->GetNode());
    rig.Wait(0.3);
    EXPECT_TRUE(button->PopupIsVisible());
    EXPECT_TRUE(info->spellPopupVisible);
    EXPECT_EQ(info->shownSpell, spell);
    // Cleared by hand so that a second showing during the same hold would be noticed.
    info->shownSpell = nullptr;
    rig.Wait(0.3);
    EXPECT_EQ(info->shownSpell, nullptr);  // shown once per hold
    input.Release(*button->GetNode());
    EXPECT_FALSE(info->spellPopupVisible);
}

}  // namespace
}  // namespace gh
