#pragma once

#include <memory>
#include <utility>

#include "battle/BattleScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace gh::test {

// An engine on the virtual clock with the given draws, sound and content.
inline std::unique_ptr<Engine> MakeEngine(RandomSource& random, RandomSource& cosmetic,
                                          Audio& audio, Resources& resources) {
    Services services;
    services.random = &random;
    services.cosmetic = &cosmetic;
    services.audio = &audio;
    services.resources = &resources;
    return std::make_unique<Engine>(services);
}

// Every battle the scene starts is this one.
inline void StartFrom(BattleSceneConfig& config, BattleSetup setup) {
    auto shared = std::make_shared<BattleSetup>(std::move(setup));
    config.hooks.chooseDungeon = [shared](BattleModel&) { return *shared; };
}

}  // namespace gh::test
