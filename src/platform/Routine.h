#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace gh {

class Behaviour;
class RoutineRunner;
struct RoutineTask;

// A cooperative routine: a C++20 coroutine that runs on the game thread up to its next
// `co_await Wait(seconds)` and is resumed by the frame loop once that much game time passed.
// A routine may `co_await` another routine to run it to its end before going on.
class Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it inside the awaiting one's task.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
    void await_resume();

  private:
    friend class RoutineRunner;
    Handle handle_;
};

// What the frame loop keeps for one started routine.
struct RoutineTask {
    uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> resumePoint;
    double wakeTime = 0.0;
    bool stopped = false;
    bool finished = false;
    Behaviour* owner = nullptr;
    RoutineRunner* runner = nullptr;
};

// Suspends the routine until `seconds` of game time have passed (0 = the next frame).
struct Wait {
    double seconds = 0.0;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// A handle to a started routine; stopping through it is safe after the routine ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool Running() const;
    void Stop();
    uint64_t Id() const { return id_; }

  private:
    friend class RoutineRunner;
    RoutineHandle(RoutineRunner* runner, uint64_t id) : runner_(runner), id_(id) {}
    RoutineRunner* runner_ = nullptr;
    uint64_t id_ = 0;
};

// Resumes started routines each frame, in the order they were started.
class RoutineRunner {
  public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait, then schedules it.
    RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
    // Resumes every routine whose wait is over at time `now`. Routines started during the
    // tick first run at once and are not resumed again in the same tick.
    void Tick(double now);
    double Now() const { return now_; }

    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void StopOwnedBy(const Behaviour* owner);
    void StopAll();
    size_t ActiveCount() const;
    // The earliest time a waiting routine wakes up, or infinity when none waits. Headless
    // runs use it to skip frames in which nothing can happen.
    double NextWakeTime() const;

  private:
    friend struct Wait;
    void RunTask(RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    double now_ = 0.0;
    int tickDepth_ = 0;
};

inline void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineTask* task = h.promise().task;
    task->resumePoint = h;
    task->wakeTime = task->runner->Now() + seconds;
}

// `co_await WaitFor(predicate)` parks the routine, checking once a frame, until it holds.
template <class Predicate>
Routine WaitFor(Predicate predicate) {
    while (!predicate())
        co_await Wait(0.0);
}

}  // namespace gh
