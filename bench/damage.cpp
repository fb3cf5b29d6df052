/*
 * Measures the damage calculation alone, on one projectile that is reused for every hit. A real
 * battle scene is loaded first, because units, buffs and projectiles come from its managers;
 * skills are then put straight onto the two cards and buffs are applied through projectile
 * collisions. No frame is run, so the battle stands still while the loop recalculates.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "spells/Buff.h"
#include "spells/BuffKinds.h"
#include "spells/DamageCalculator.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SpellManager.h"
#include "spells/skills/DamageSkillKinds.h"

namespace gh {
namespace {

// With a million calculations per iteration, a reported time of 1 ms means 1 ns per calculation.
constexpr int kCalculations = 1000000;

UnitTemplatePtr Unit(const std::string& name) {
    auto spell = std::make_shared<SpellData>();
    spell->spellName = name + " Strike";
    spell->unitLocation = {1, 1, 1, 1};
    spell->targetLocation = {1, 1, 1, 1};
    auto t = std::make_shared<UnitDataTemplate>();
    t->unitName = name;
    t->maxLife = 500;
    t->spells = {spell};
    return t;
}

// Builds a spell whose single component is a GeneralBuff. The amount goes into flatDamage whatever
// the category, even for Stun.
SpellDataPtr BuffOf(BuffCategory category, int32_t amount) {
    auto s = std::make_shared<SpellData>();
    s->spellName = EnumName(category);
    s->buffCategory = category;
    s->turns = 3;
    s->flatDamage = amount;
    s->buffComponents.push_back(std::make_shared<GeneralBuff>());
    return s;
}

// Two item skills and two passive skills of the kinds that change every hit.
template <class Item1, class Item2, class Passive1, class Passive2>
void GiveSkills(BattleUnit& card) {
    card.itemSkills.push_back(std::make_unique<Item1>());
    card.itemSkills.push_back(std::make_unique<Item2>());
    card.passiveSkills.push_back(std::make_unique<Passive1>());
    card.passiveSkills.push_back(std::make_unique<Passive2>());
    // The cards own the skills, and the loop only borrows pointers to give each its owner and the
    // same strength of 10.
    for (ItemSkill* skill : card.SkillsInOrder()) {
        skill->SetOwnerCard(&card);
        skill->val1 = 10;
    }
}

// A cold critical hit on a target with five buffs (one a barrier, refilled each time), two item
// skills and two passive skills on each side.
void BM_CalculateDamageMillion(benchmark::State& state) {
    SeededRandom random(1);
    SeededRandom cosmetic(2);
    SilentAudio audio;
    Services services;
    services.random = &random;
    services.cosmetic = &cosmetic;
    services.audio = &audio;
    Engine engine(services);
    BattleSetup setup;
    setup.heroes[0].unitTemplate = Unit("Caster");
    setup.waves.push_back({{BattleUnitSetup{Unit("Target"), 1, false, {}, {}, {}}}});
    BattleSceneConfig config;
    config.fullUnitsControll = true;
    config.hooks.chooseDungeon = [setup](BattleModel&) { return setup; };
    RegisterBattleScene(engine, config);
    engine.LoadScene(kBattleSceneName);
    BattleManager& battle = *engine.FindObject("BattleManager")->Get<BattleManager>();
    SpellManager& spells = *engine.FindObject("SpellManager")->Get<SpellManager>();
    // The references are taken straight after LoadScene, so both units must already exist without
    // a frame having run.
    BattleUnit& caster = *battle.Model().leftUnits[0];
    BattleUnit& target = *battle.Model().rightUnits[0];
    GiveSkills<AllDamage, ColdDamage, MoreDamageForNoDebuffs, ReducedDamageInFirstPos>(caster);
    GiveSkills<AllDamageReceived, LimitReceivedDamage, ReducedDamageInFirstPos,
               MoreDamageForNoDebuffs>(target);
    // Barrier has to stay last, because the code below picks it up as the last buff on the target.
    for (auto [category, amount] : {std::pair{BuffCategory::DamageReceived, 20},
                                    {BuffCategory::DamageReduction, 10},
                                    {BuffCategory::Chill, 15},
                                    {BuffCategory::Stun, 1},
                                    {BuffCategory::Barrier, 5}}) {
        SpellDataPtr buff = BuffOf(category, amount);
        // Colliding by hand applies the buff at once, with no projectile flight to wait for.
        buff->buffComponents[0]->OnSpellCollision(*spells.CreateProjectile(&caster, &target, buff));
    }
    Buff* barrier = target.GetUnitData()->buffs.back();
    auto hit = std::make_shared<SpellData>();
    hit->spellType = SpellType::Damage;
    hit->damageType = DamageType::Cold;
    ProjectilePtr projectile = spells.CreateProjectile(&caster, &target, hit);
    projectile->isCritical = true;

    for (auto _ : state) {
        int64_t total = 0;
        for (int i = 0; i < kCalculations; ++i) {
            // Without the refill, later hits could meet a used-up barrier and take a different
            // path from the first.
            barrier->SetDamage(5);
            // Damage cycles from 40 to 55: i = 15 gives 55 and i = 16 gives 40 again.
            projectile->damage = 40 + (i & 15);
            total += DamageCalculator::CalculateDamage(*projectile);
        }
        // Using the sum keeps the compiler from dropping the calculations.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kCalculations);
}
// Five repetitions are run, but only their aggregates, such as mean and deviation, are printed.
BENCHMARK(BM_CalculateDamageMillion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gh
