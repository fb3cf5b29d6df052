/*
 * Gives each test reset stores and its own in-memory folder, fixed clock and seeded random source.
 * SetUp resets the static stores before it installs the services; TearDown removes the services
 * and resets again, so that no state carries over to the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "progression/GlobalData.h"

namespace gh::test {

// Fresh stores wired to an in-memory data folder, as the game wires them to its own.
class SaveStores : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStores();
        Services services;
        services.data = &folder;
        services.calendar = &clock;
        services.random = &random;
        DataPersistenceManager::Install(services);
    }
    void TearDown() override {
        // The installed services point to members of this fixture, so they are dropped before
        // those members are destroyed.
        DataPersistenceManager::Reset();
        ResetStores();
    }
    void ResetStores() {
        GlobalData::Reset(clock.Now());
        HeroesData::Reset();
        InventoryData::Reset();
    }

    MemoryDataFolder folder;
    FixedCalendarClock clock{DateTime::FromCivil(2025, 6, 1, 12, 0, 0)};
    SeededRandom random{7};
};

}  // namespace gh::test
