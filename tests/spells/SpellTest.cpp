/*
 * Covers the rules of a single spell button: which positions may cast and be targeted, how the
 * squares, links and dimming show this, how the cooldown counts down, and when holding the button
 * opens its description. Most tests use a light bench that puts a spell on a card without any
 * battle. The hold test needs input, time and the info panel, so it starts a whole battle scene.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/UnitBattleInfo.h"

namespace gh {
namespace {

using test::Entry;
using test::MakeSpell;
using test::MakeUnit;

// A bare spell on a card outside any scene, for the position rules.
struct SpellBench {
    SpellBench() : cardTemplate(UnitCard::BuildTemplate()) {}

    // Positions and side are set before the spell is set up, because setup is the last call here
    // and the button's dimming and mirroring already depend on them. The spell belongs to the node
    // tree under the bench's root, so the returned pointer must not outlive the bench.
    Spell* Make(SpellData data, std::vector<int32_t> casterPositions,
                UnitSide side = UnitSide::Left) {
        UnitCard* card = UnitCard::Create(root, *cardTemplate);
        card->SetPositions(std::move(casterPositions));
        card->unitSide = side;
        Spell* spell = Spell::Create(*card->spellsContainer, *card->spellTemplate);
        spell->SetupSpell(std::make_shared<SpellData>(std::move(data)), card, false);
        return spell;
    }

    Node root{"root"};
    std::unique_ptr<Node> cardTemplate;
};

// Each mask entry stands for one position, with 1 for allowed. Unless told otherwise the spell
// aims at a single opponent.
SpellData Masks(std::array<int32_t, 4> unitLocation, std::vector<int32_t> targetLocation,
                TargetTeam team = TargetTeam::Opposite, TargetType type = TargetType::Single) {
    SpellData s;
    s.unitLocation = unitLocation;
    s.targetLocation = std::move(targetLocation);
    s.targetTeam = team;
    s.targetType = type;
    return s;
}

TEST(Spell, CasterAndTargetPositions) {
    SpellBench bench;
    Spell* front = bench.Make(Masks({0, 0, 1, 1}, {1, 1, 0, 0}), {3});
    struct CasterCase {
        std::vector<int32_t> positions;
        bool can;
    };
    // A unit on two positions may cast if one of them is allowed: {2, 1} passes through 2, while
    // {1, 0} has none. Positions outside 0 to 3 are refused rather than looked up in the mask.
    const CasterCase casters[] = {{{0}, false},    {{1}, false},   {{2}, true},  {{3}, true},
                                  {{1, 0}, false}, {{2, 1}, true}, {{4}, false}, {{-1}, false}};
    for (const auto& c : casters)
        EXPECT_EQ(front->OwnerCanCastSpell(c.positions), c.can) << c.positions.front();

    Spell* own = bench.Make(Masks({1, 1, 1, 1}, {1, 1, 0, 0}, TargetTeam::Own), {0});
    // Both spells have the target mask {1, 1, 0, 0}, but it is read in opposite directions. For
    // enemies, position 2 corresponds to entry 1 and position 0 to entry 3, so 2 and 3 pass. For
    // allies the position is the entry itself, so 0 and 1 pass.
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(front->TargetAvailableForPosition({p}), p >= 2) << "enemy at " << p;
        EXPECT_EQ(own->TargetAvailableForPosition({p}), p <= 1) << "ally at " << p;
    }
    // Position 1 fails and 2 passes, and one hit is enough for a unit on two positions.
    EXPECT_TRUE(front->TargetAvailableForPosition({1, 2}));

    // An empty target mask on the own team means the caster itself: just its own position, 2, is
    // accepted, and the self-target sign replaces the row of squares.
    Spell* self = bench.Make(Masks({1, 1, 1, 1}, {}, TargetTeam::Own), {2});
    EXPECT_TRUE(self->TargetAvailableForPosition({2}));
    EXPECT_FALSE(self->TargetAvailableForPosition({1}));
    EXPECT_TRUE(self->selfTargetContainer->ActiveSelf());
    EXPECT_FALSE(self->targetPossitionsContainer->ActiveSelf());

    // A spell for the dead accepts only health 0, while the default accepts 1 and refuses 0.
    SpellData dead = Masks({1, 1, 1, 1}, {1, 1, 1, 1});
    dead.targetHealth = TargetHealth::Dead;
    Spell* raise = bench.Make(dead, {0});
    EXPECT_TRUE(raise->TargetAvailableByHealth(0));
    EXPECT_FALSE(raise->TargetAvailableByHealth(1));
    EXPECT_FALSE(front->TargetAvailableByHealth(0));
    EXPECT_TRUE(front->TargetAvailableByHealth(1));
}

TEST(Spell, ButtonSquaresLinksAndDimming) {
    SpellBench bench;
    const SpellData multi =
        Masks({0, 0, 1, 1}, {1, 1, 0, 1}, TargetTeam::Opposite, TargetType::Multiple);
    // Position 0 is not in the caster mask, so the button is dimmed from the start.
    Spell* left = bench.Make(multi, {0});
    EXPECT_TRUE(left->IsDimmed());
    EXPECT_EQ(left->spellImage->color.a, 0.2f);
    EXPECT_EQ(left->unitLocations[2]->color, left->greenColor);
    EXPECT_EQ(left->unitLocations[0]->color, left->greyColor);
    EXPECT_EQ(left->targetLocations[0]->color, left->redColor);
    EXPECT_EQ(left->targetLocations[2]->color, left->greyColor);
    std::vector<bool> shown;
    for (auto* link : left->connections)
        shown.push_back(link->ActiveSelf());
    // A link appears where two neighbouring target squares are both set. The mask {1, 1, 0, 1} has
    // one such pair, the first two entries, so only the first link shows.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));

    Spell* right = bench.Make(multi, {3}, UnitSide::Right);
    EXPECT_FALSE(right->IsDimmed());
    shown.clear();
    for (auto* link : {right->connections[0], right->connections[1], right->connections[2]})
        shown.push_back(link->ActiveSelf());
    // On the right side the row is mirrored, so the same pair now lights the last link.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    // Mirrored: the first square drawn is the last one of the node row.
    EXPECT_EQ(right->unitLocations[0]->SiblingIndex(), 0);
    EXPECT_EQ(right->unitLocations[0]->color, right->greyColor);

    EXPECT_TRUE(right->SelectSpell());
    EXPECT_TRUE(right->IsSelected());
    right->UnselectSpell();
    EXPECT_FALSE(right->IsSelected());
    // A dimmed button refuses selection and stays unselected.
    EXPECT_FALSE(left->SelectSpell());
    EXPECT_FALSE(left->IsSelected());
}

TEST(Spell, CooldownCountsDownAndShowsItsOverlay) {
    SpellBench bench;
    SpellData data = Masks({1, 1, 1, 1}, {1, 1, 1, 1});
    data.cooldown = 2;
    Spell* spell = bench.Make(data, {0});
    EXPECT_FALSE(spell->cooldownImage->ActiveSelf());
    spell->AddCooldown();
    EXPECT_TRUE(spell->IsOnCooldown());
    EXPECT_EQ(spell->cooldownText->text, "2");
    // The overlay's fill is the turns left divided by the full cooldown: 2 of 2 gives 1.0, and 1
    // of 2 gives 0.5 after the next step.
    EXPECT_EQ(spell->cooldownImage->fillAmount, 1.0f);
    spell->LowerCooldown();
    EXPECT_EQ(spell->cooldownText->text, "1");
    EXPECT_EQ(spell->cooldownImage->fillAmount, 0.5f);
    spell->LowerCooldown();
    EXPECT_FALSE(spell->IsOnCooldown());
    EXPECT_FALSE(spell->cooldownImage->ActiveSelf());
    // Lowering a finished cooldown must stop at 0 and not go negative.
    spell->LowerCooldown();
    EXPECT_EQ(spell->GetCooldown(), 0);

    Spell* free = bench.Make(Masks({1, 1, 1, 1}, {1, 1, 1, 1}), {0});
    // The record's cooldown is left at its default, so adding it puts nothing on hold and shows no
    // overlay.
    free->AddCooldown();
    EXPECT_FALSE(free->IsOnCooldown());
    EXPECT_FALSE(free->cooldownImage->ActiveSelf());
}

TEST(Spell, HoldingTheButtonShowsTheDescription) {
    BattleSetup setup;
    setup.heroes[0] = Entry(MakeUnit("A", 9));
    setup.waves.push_back({{Entry(MakeUnit("C", 5))}});
    test::BattleRig rig(setup);
    BattleManager& battle = rig.Start();
    auto* info = rig.Find("UnitBattleInfo")->Get<UnitBattleInfo>();
    Spell* spell = battle.leftUnits[0]->GetSpells()[0];
    auto& input = rig.engine->Input();

    input.Press(*spell->GetNode());
    rig.Wait(0.2);
    input.Release(*spell->GetNode());
    EXPECT_FALSE(info->spellPopupVisible);
    EXPECT_FALSE(spell->PopupIsVisible());

    input.Press(*spell->GetNode());
    rig.Wait(0.3);
    EXPECT_TRUE(spell->PopupIsVisible());
    EXPECT_TRUE(info->spellPopupVisible);
    EXPECT_EQ(info->shownSpell, spell);
    // Cleared by hand while the button is still held. If the hold fired again, the panel would be
    // given the spell a second time.
    info->shownSpell = nullptr;
    rig.Wait(0.3);
    EXPECT_EQ(info->shownSpell, nullptr);  // shown once per hold
    input.Release(*spell->GetNode());
    EXPECT_FALSE(info->spellPopupVisible);
}

}  // namespace
}  // namespace gh
