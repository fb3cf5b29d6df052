// The save files survive a kill at any moment: a child keeps changing the three stores in one
// change after another and saving them; the parent kills it with SIGKILL at seeded random
// moments and then starts as the game would. Every file must load, none may be set aside as
// damaged, and the three must hold one and the same completed change.
//   GRIMHOLLOW_CRASH_KILLS (default 300) and GRIMHOLLOW_CRASH_SECONDS (default 60) bound it,
//   GRIMHOLLOW_CRASH_SPAN_MS (default 30, about one change of three files here) is the
//   longest a child lives; bench/crash_saves.sh runs a long version.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveTransaction.h"
#include "platform/DataFolder.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using DPM = DataPersistenceManager;

long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

// The child: loads what the last run left and goes on from there, one change after another,
// each telling the parent once it is complete.
[[noreturn]] void Change(const fs::path& dir, int done) {
    FileDataFolder folder(dir);
    FixedCalendarClock clock(DateTime::FromCivil(2026, 1, 1));
    DPM::Use(&folder, &clock);
    if (!DPM::LoadGlobalData() || !DPM::LoadHeroes() || !DPM::LoadInventoryData())
        _exit(2);
    HeroesData::loaded = true;
    InventoryData::loaded = true;
    for (;;) {
        const int32_t n = GlobalData::gold + 1;
        SaveTransaction saving;
        GlobalData::gold = n;
        DPM::SaveGlobalData();
        HeroesData::heroesData.front()->cost = n;
        DPM::SaveHeroes();
        InventoryData::itemsData.front()->quantity = n;
        DPM::SaveInventoryData();
        if (!saving.Commit())
            _exit(3);
        if (write(done, &n, sizeof n) != sizeof n)
            _exit(4);
    }
}

struct OnDisk {
    bool loads = false;
    int32_t gold = -1, cost = -1, quantity = -1;
};

// What the next start finds, after it has finished an interrupted change.
OnDisk Start(const fs::path& dir) {
    FileDataFolder folder(dir);
    DPM::Use(&folder, nullptr);
    OnDisk d;
    const auto g = save::DecodeGlobal(*folder.Read("global.dat"));
    const auto h = save::DecodeHeroes(*folder.Read("heroes.dat"));
    const auto i = save::DecodeInventory(*folder.Read("items.dat"));
    DPM::Reset();
    if (!g || !h || !i || h.record->heroesData.empty() || i.record->itemsData.empty())
        return d;
    return {true, g.record->gold, h.record->heroesData[0]->cost, i.record->itemsData[0]->quantity};
}

TEST(CrashProof, EveryKillLeavesOneCompletedStateOfAllThreeFiles) {
    const long kills = Setting("GRIMHOLLOW_CRASH_KILLS", 300);
    const long configuredUs = 1000 * Setting("GRIMHOLLOW_CRASH_SPAN_MS", 30);
    long spanUs = configuredUs;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::seconds(Setting("GRIMHOLLOW_CRASH_SECONDS", 60));
    const fs::path dir =
        fs::temp_directory_path() / ("grimhollow-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        // The first state, written as the game writes it.
        FileDataFolder folder(dir);
        DPM::Use(&folder, nullptr);
        GlobalData::Reset(DateTime::FromCivil(2026, 1, 1));
        HeroesData::Reset();
        InventoryData::Reset();
        HeroesData::loaded = InventoryData::loaded = true;
        GlobalData::gold = 0;
        HeroesData::heroesData = {test::FullHero(1)};
        InventoryData::itemsData = {test::FullItem(1)};
        HeroesData::heroesData[0]->cost = InventoryData::itemsData[0]->quantity = 0;
        SaveTransaction saving;
        DPM::SaveGlobalData();
        DPM::SaveHeroes();
        DPM::SaveInventoryData();
        ASSERT_TRUE(saving.Commit());
        DPM::Reset();
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::mt19937 random(0x5AFE);
    int32_t before = 0;  // the state the child starts from
    long completed = 0;
    long done = 0;
    for (; done < kills && std::chrono::steady_clock::now() < until; ++done) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            Change(dir, fds[1]);
        // From before the child has loaded anything to deep inside a run of changes.
        usleep(static_cast<useconds_t>(random() % static_cast<unsigned long>(spanUs)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        int32_t acknowledged = before;
        for (int32_t n = 0; read(fds[0], &n, sizeof n) == sizeof n;) {
            acknowledged = n;
            ++completed;
        }

        const OnDisk state = Start(dir);
        ASSERT_TRUE(state.loads) << "kill " << done;
        ASSERT_EQ(state.cost, state.gold) << "kill " << done << ": heroes from another change";
        ASSERT_EQ(state.quantity, state.gold) << "kill " << done << ": items from another change";
        // The change being written when the kill came may or may not have been completed.
        ASSERT_GE(state.gold, acknowledged) << "kill " << done << ": a completed change was lost";
        ASSERT_LE(state.gold, acknowledged + 1) << "kill " << done;
        for (const auto& entry : fs::directory_iterator(dir))
            ASSERT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos);
        before = state.gold;
        // On a busy machine a change can take longer than the span: kills then wait longer
        // until one has been seen complete.
        spanUs = completed == 0 ? std::min(2 * spanUs, 1'000'000L) : configuredUs;
    }
    close(fds[0]);
    close(fds[1]);
    std::printf("crash proof: %ld kills, %ld changes completed, %d in the files\n", done, completed,
                before);
    EXPECT_GE(done, std::min(kills, 300L));
    EXPECT_GT(completed, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gh
