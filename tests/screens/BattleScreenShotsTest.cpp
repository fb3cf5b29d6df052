/*
 * Runs the battle scene on a fixed party and wave setup, fills it with buffs, combat texts,
 * effects and previews, and draws it at chosen moments. The fixture owns the content and the
 * engine, and the scene gets its setup through a hook in place of a chosen dungeon. The tests
 * first load the scene and advance past the stage title, then reach the battle through its manager
 * node. Besides drawing, they measure rectangles: the preview box must stay on the canvas and off
 * the upper part of its card, and effects must keep away from the corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleTestSupport.h"
#include "battle/BattleUnit.h"
#include "battle/ContentLibrary.h"
#include "battle/TargetPreview.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "spells/Buff.h"
#include "spells/SkillLoader.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"
#include "support/BattleEngine.h"
#include "support/Cards.h"

namespace gh::test {
namespace {

// A busy battle in the game's own content: four geared heroes against a boss wave with a
// double-size unit, twelve buffs, combat texts in flight and a target preview; drawn at the
// reference size and at 1280×720 into screens/ for a look. Single-line texts must fit.
class BattleScreenShots : public ::testing::Test {
  protected:
    // The generator is handed random and loot here, which works because both are declared before
    // it. The skill library looks spells up through this fixture's content library, so the fixture
    // must stay in place while it is used.
    BattleScreenShots()
        : resources(GRIMHOLLOW_ASSETS),
          library(resources),
          skills(resources, [this](const std::string& n) { return library.GetSpell(n); }),
          loot(resources),
          items(random, loot) {
        engine = MakeEngine(random, cosmetic, audio, resources);
        BattleSceneConfig config;
        config.skills = &skills;
        config.fullUnitsControll = true;
        config.hooks.chooseDungeon = [this](BattleModel&) { return MakeSetup(); };
        RegisterBattleScene(*engine, config);
    }

    // Gear is one Epic weapon, armour and accessory made for the unit's own level. The pieces come
    // from the seeded generator, so adding a unit or changing the order can change the gear of
    // those after it.
    BattleUnitSetup Unit(const char* name, int32_t level, bool geared, bool boss = false) {
        BattleUnitSetup u;
        u.unitTemplate = library.GetUnitTemplate(name);
        u.level = level;
        u.isBoss = boss;
        if (geared) {
            for (ItemType type : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
                u.items.push_back(
                    items.GenerateItemDataWithTypeAndQuality(level, ItemQuality::Epic, type));
        }
        return u;
    }
    BattleSetup MakeSetup() {
        BattleSetup s;
        s.heroes = {Unit("Elf Hunter", 8, true), Unit("Dwarf Warrior", 8, true),
                    Unit("Nord Priest", 8, true), Unit("Elf Mage", 8, true)};
        // Three enemies share this wave and the second holds one. The busy turn needs a
        // double-size unit among the available targets here, or it fails on sawDouble.
        s.waves.push_back({{Unit("Necromancer", 9, false), Unit("Skeleton Archer", 9, false),
                            Unit("Bone Colossus", 10, false, true)}});
        s.waves.push_back({{Unit("Shade", 9, false)}});
        s.isBossLevel = true;
        s.backgroundImage = "Backgrounds/Forgotten Crypt";
        return s;
    }

    // Deals buffs round the cards one at a time, passing over empty places without counting them;
    // with no filled card it would not end. The four spells and the values 1 to 3 turn at
    // different rates, so twelve buffs show each pairing once: the first is Arcane Barrier with 1,
    // the fifth Arcane Barrier with 2.
    void AddBuffs(int total) {
        const char* spells[] = {"Arcane Barrier", "Battle Cry", "Bear Roar", "Berserk"};
        BattleManager& b = Battle();
        int added = 0;
        for (size_t i = 0; added < total; ++i) {
            BattleUnit* card = b.GetAllUnits()[i % b.GetAllUnits().size()];
            if (card->IsEmpty())
                continue;
            Buff* buff =
                test::AddBuff(*card, BuffCategory::None, BuffPerformTime::None, 1 + added % 3);
            // The spell is set after the buff was added, so the card has to sync its icons once
            // more.
            buff->spellData = library.GetSpell(spells[added % 4]);
            test::CardOf(card)->SyncBuffIcons();
            ++added;
        }
    }

    BattleManager& Battle() const {
        return *engine->FindObject("BattleManager")->Get<BattleManager>();
    }

    // The shown preview, notch included, keeps clear of the target's name, picture and
    // health bar and lies on the canvas.
    void ExpectPreviewClear(BattleUnit& target) {
        Node* box = engine->FindObject("TargetPreview")->Find("targetPreview");
        ASSERT_TRUE(box->ActiveSelf());
        const Rect canvas = engine->CurrentScene()->Root().WorldRect();
        // The pointer pieces stick out of the box, so they are measured as parts of their own; the
        // box's rectangle alone would miss them.
        std::vector<const Node*> parts{box};
        for (const auto& child : box->Children()) {
            if (child->Name().starts_with("previewPointer"))
                parts.push_back(child.get());
        }
        for (const Node* part : parts) {
            const Rect r = part->WorldRect();
            const std::string where = test::CardOf(target)->GetNode()->Name() + " " + part->Name();
            EXPECT_TRUE(Inside(r, canvas)) << where;
            for (const Node* covered :
                 {static_cast<const Node*>(test::CardOf(target)->unitName),
                  static_cast<const Node*>(test::CardOf(target)->unitImage),
                  static_cast<const Node*>(test::CardOf(target)->healthBarFrame)})
                EXPECT_FALSE(Overlap(r, covered->WorldRect()))
                    << where << " over " << covered->Name();
        }
    }
    // Strict comparisons: rectangles that just share an edge do not overlap, as with one ending at
    // x 10 and the next starting there.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static bool Inside(const Rect& a, const Rect& outer) {
        return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w &&
               a.y + a.h <= outer.y + outer.h;
    }

    void Check(const std::string& shot) { CheckScreen(*engine, resources, fonts, shot); }

    Resources resources;
    ContentLibrary library;
    SkillLibrary skills;
    LootContent loot;
    SeededRandom random{5};
    SeededRandom cosmetic{6};
    ItemsGenerator items;
    SilentAudio audio;
    FontLibrary fonts;
    // Declared last and so destroyed first, while the resources, audio and random sources handed
    // to it still exist.
    std::unique_ptr<Engine> engine;
};

TEST_F(BattleScreenShots, BusyTurnWithPreviewAndPanels) {
    engine->LoadScene(kBattleSceneName);
    engine->Advance(0.5);
    Check("battle-title");
    engine->Advance(BattleManager::kStageTitleSeconds);
    BattleManager& b = Battle();
    ASSERT_NE(b.GetSelectedUnit(), nullptr);
    AddBuffs(12);
    BattleUnit* actor = b.GetSelectedUnit();
    for (BattleUnit* card : b.GetAllUnits()) {
        if (card->IsEmpty())
            continue;
        b.Model().Spells().CreateCombatText(card, actor, "27", Color::Rgb(210, 42, 56), false);
    }
    b.Model().Spells().CreateCombatText(b.GetAllUnits()[1], actor, "64", Color::Rgb(210, 42, 56),
                                        true);
    engine->Advance(0.3);
    Check("battle-busy");

    b.SpellClick(actor->GetSpells()[0]);
    engine->QueueInput(InputEvent::KeyPress("Tab"));
    engine->Advance(1.2);
    Check("battle-preview");
    // Every marked enemy in turn, the double-size one at the edge among them.
    auto* preview = engine->FindObject("TargetPreview")->Get<TargetPreview>();
    bool sawDouble = false;
    for (BattleUnit* card : b.GetAllUnits()) {
        if (!test::CardOf(card)->IsAvailableTarget() || card->IsEmpty())
            continue;
        // Steps on until this card is the one shown, with a frame after each step so that the box
        // can settle before it is measured. It relies on the cycle reaching each available, filled
        // card.
        while (preview->Shown() != card) {
            preview->CycleTarget();
            engine->Frame(Engine::kFrameStep);
        }
        ExpectPreviewClear(*card);
        if (card->isDoubleSize && !sawDouble)
            Check("battle-preview-edge");
        sawDouble = sawDouble || card->isDoubleSize;
    }
    // Without this, the edge case could drop out of the loop unnoticed.
    EXPECT_TRUE(sawDouble);

    b.ShowPausePanel();
    Check("battle-pause");
    b.ClosePausePanel();
    b.deadPanel->SetActive(true);
    // Not "battle-lost": the results test draws that panel, and both run at once.
    Check("battle-busy-lost");
}

// The box's place for each of the eight card places, and for double-size cards at either
// edge: clear of the top of the card down to its health bar (name, picture and bar), the
// notch included, and on the canvas.
TEST_F(BattleScreenShots, PreviewPlaceClearsEveryCard) {
    engine->LoadScene(kBattleSceneName);
    engine->Advance(0.5 + BattleManager::kStageTitleSeconds);
    BattleManager& b = Battle();
    const Rect canvas = engine->CurrentScene()->Root().WorldRect();
    const Vec2 size = engine->FindObject("TargetPreview")->Find("targetPreview")->Transform().size;
    struct Place {
        Rect card;
        float barBottom;
    };
    // The eight single places and a double card at each end of both sides, laid out in the
    // card rows the scene built.
    const BattleUnit& hero = *b.Model().leftUnits.front();
    // One hero's bar serves for all the places, which holds as long as the cards of both sides
    // stand at one height.
    const Rect bar = test::CardOf(hero)->healthBarFrame->WorldRect();
    const float barBottom = bar.y + bar.h;
    std::vector<Place> places;
    for (auto* side : {&b.Model().leftUnits, &b.Model().rightUnits}) {
        const Rect row = test::CardOf(side->front())->GetNode()->Parent()->WorldRect();
        for (int i = 0; i < 4; ++i) {
            const float x =
                row.x + static_cast<float>(i) * (UnitCard::kCardWidth + UnitCard::kCardGap);
            places.push_back({{x, row.y, UnitCard::kCardWidth, UnitCard::kCardHeight}, barBottom});
        }
        // A double card flush with the left and with the right end of the row, which makes six
        // places a side and twelve in all.
        for (float x : {row.x, row.x + row.w - UnitCard::kDoubleCardWidth})
            places.push_back(
                {{x, row.y, UnitCard::kDoubleCardWidth, UnitCard::kCardHeight}, barBottom});
    }
    // Ties the arithmetic to the scene: the first place worked out must be where the first hero's
    // card really stands.
    EXPECT_EQ(places.front().card, test::CardOf(hero)->GetNode()->WorldRect());
    for (const Place& p : places) {
        const Rect box = TargetPreview::BoxFor(p.card, p.barBottom, {canvas.w, canvas.h}, size);
        // The notch stands on top of the box, so the rectangle grows upwards while its lower edge
        // stays.
        const Rect withNotch{box.x, box.y - TargetPreview::kPointerHeight, box.w,
                             box.h + TargetPreview::kPointerHeight};
        // Just the stretch from the card's top to the end of the health bar has to stay clear; the
        // box may cover what lies lower.
        const Rect covered{p.card.x, p.card.y, p.card.w, p.barBottom - p.card.y};
        EXPECT_TRUE(Inside(withNotch, canvas)) << p.card.x << " w " << p.card.w;
        EXPECT_FALSE(Overlap(withNotch, covered)) << p.card.x << " w " << p.card.w;
        EXPECT_EQ(box.w, size.x);
        EXPECT_EQ(box.h, size.y);
    }
}

// Effects sent both ways across the field, caught mid-flight, plus ones shown at their targets.
TEST_F(BattleScreenShots, EffectsInFlight) {
    engine->LoadScene(kBattleSceneName);
    engine->Advance(0.5 + BattleManager::kStageTitleSeconds);
    BattleManager& b = Battle();
    std::vector<BattleUnit*> heroes, enemies;
    for (auto [side, out] :
         {std::pair{&b.Model().leftUnits, &heroes}, std::pair{&b.Model().rightUnits, &enemies}}) {
        for (BattleUnit* card : *side) {
            if (!card->IsEmpty())
                out->push_back(card);
        }
    }
    // The casts below use heroes up to index 3 and enemies up to index 1.
    ASSERT_GE(heroes.size(), 4u);
    ASSERT_GE(enemies.size(), 2u);
    // The rows hold casts in both directions and one between heroes. With just two enemies, 2 % 2
    // leads Frostbolt back to the first; with three or more it takes the third.
    const struct {
        BattleUnit* caster;
        BattleUnit* target;
        const char* spell;
    } casts[] = {
        {heroes[0], enemies[0], "Aimed Shot"},
        {heroes[3], enemies[1], "Firebolt"},
        {heroes[2], enemies[2 % enemies.size()], "Frostbolt"},
        {enemies[0], heroes[1], "Corruption"},
        {enemies[1], heroes[0], "Heavy Bolt"},
        {heroes[1], enemies[0], "Cleave"},
        {heroes[2], heroes[3], "Mend"},
    };
    for (const auto& c : casts) {
        auto spell = library.GetSpell(c.spell);
        ASSERT_TRUE(spell) << c.spell;
        // The target comes before the caster. No time passes between the casts, so all seven start
        // at the same instant.
        b.Model().Spells().CastSpellFromSpellData(c.target, c.caster, spell);
    }
    // Brief, so that no effect has ended yet: all seven must still be counted.
    engine->Advance(0.04);
    EXPECT_EQ(b.Model().Spells().EffectsInFlight(), std::size(casts));
    // Each flies between the cards, a caster's hidden marker included, never from the corner.
    for (const auto& effect : engine->FindObject("SpellManager")->Children())
        EXPECT_GT(effect->WorldRect().y, 200.0f) << effect->Name();
    Check("battle-effects");
}

}  // namespace
}  // namespace gh::test
