/*
 * Drives coroutines through a RoutineRunner with chosen tick times. Start runs a routine up to its
 * first wait, Tick resumes those whose wait is over, and a log of strings shows the order.
 */
#include "platform/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gh {
namespace {

// The name is taken by value so that the coroutine keeps its own copy across the wait; the log is
// a reference and must still exist whenever the routine resumes.
Routine Log(std::vector<std::string>& log, std::string name, double wait) {
    log.push_back(name + " start");
    co_await Wait(wait);
    log.push_back(name + " end");
}

Routine Outer(std::vector<std::string>& log) {
    co_await Log(log, "inner", 0.5);
    log.push_back("outer after inner");
}

TEST(Routine, StartRunsAtOnceAndResumesInStartOrderAfterTheWait) {
    RoutineRunner runner;
    std::vector<std::string> log;
    runner.Start(Log(log, "a", 1.0));
    runner.Start(Log(log, "b", 1.0));
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start"}));
    runner.Tick(0.99);
    EXPECT_EQ(log.size(), 2u);
    runner.Tick(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a end", "b end"}));
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(Routine, NestedRoutinesContinueTheirCaller) {
    RoutineRunner runner;
    std::vector<std::string> log;
    auto handle = runner.Start(Outer(log));
    EXPECT_TRUE(handle.Running());
    // One Tick ends the inner wait and also carries the outer routine to its end.
    runner.Tick(0.5);
    EXPECT_EQ(log.back(), "outer after inner");
    EXPECT_FALSE(handle.Running());
}

TEST(Routine, StoppedRoutineNeverResumes) {
    RoutineRunner runner;
    std::vector<std::string> log;
    auto handle = runner.Start(Log(log, "a", 1.0));
    handle.Stop();
    // Far past the one-second wait, so only Stop can have kept the end entry out.
    runner.Tick(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    EXPECT_FALSE(handle.Running());
}

Routine Throws() {
    // The wait moves the throw out of Start and into Tick, which has to pass it on.
    co_await Wait(0.1);
    throw std::runtime_error("boom");
}

TEST(Routine, ExceptionsReachTheCaller) {
    RoutineRunner runner;
    runner.Start(Throws());
    EXPECT_THROW(runner.Tick(1.0), std::runtime_error);
}

}  // namespace
}  // namespace gh
