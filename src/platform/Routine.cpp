/*
 * Drives coroutines cooperatively from the frame loop. Start wraps a routine in a task and runs it
 * at once to its first suspension; Tick later resumes the tasks whose wake time has come. A
 * routine awaited by another shares the outer one's task, so the resume point can lie deep in a
 * chain, and control returns outward through the continuations. Stopping just marks a task, and
 * Compact frees marked tasks once no routine is being resumed.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <limits>

namespace gh {

namespace {
// A wake time this close to the clock counts as reached, so that waits that are whole
// multiples of the frame step resume on the expected frame despite float accumulation.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation)
        return c;
    // A root routine has no continuation; the no-op handle hands control back to the resume call
    // in RunTask.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Destroying a suspended frame also destroys its locals, including a Routine it is awaiting, so
// freeing the root frees the whole chain.
Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> awaiting) noexcept {
    // Wait finds the task through the promise, so the inner routine must carry the task pointer
    // before it first runs.
    handle_.promise().task = awaiting.promise().task;
    handle_.promise().continuation = awaiting;
    return handle_;
}

void Routine::await_resume() {
    // Rethrows inside the awaiting routine, at its co_await, where it can be caught; uncaught, it
    // climbs to the root's promise.
    if (handle_ && handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
}

// The handle keeps a plain pointer, so the runner must outlive it. Ids count up from 1, so the id
// 0 of an empty handle matches no task.
bool RoutineHandle::Running() const {
    return runner_ != nullptr && runner_->IsRunning(id_);
}

void RoutineHandle::Stop() {
    if (runner_ != nullptr)
        runner_->Stop(id_);
}

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine, Behaviour* owner) {
    if (!routine.Valid() || routine.Done())
        return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->runner = this;
    task->root = std::move(routine);
    task->root.handle_.promise().task = task.get();
    task->resumePoint = task->root.handle_;
    // The task lives on the heap, so this pointer holds even if the routine starts others and
    // tasks_ grows.
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    const uint64_t id = raw->id;
    RunTask(*raw);
    return RoutineHandle(this, id);
}

void RoutineRunner::RunTask(RoutineTask& task) {
    // The counter keeps Compact from freeing a frame that is still executing. Exceptions are
    // stored in the promise instead of leaving resume(), so the decrement is reached.
    ++tickDepth_;
    task.resumePoint.resume();
    --tickDepth_;
    // The task may have been stopped from inside its own step; its frame is still ours to
    // inspect because destruction of stopped tasks waits for Compact().
    if (task.stopped)
        return;
    auto& promise = task.root.handle_.promise();
    if (task.root.handle_.done()) {
        // Set before the rethrow so the task is not resumed again. The error reaches the caller of
        // Start or Tick; in Tick it ends the pass early, leaving the remaining due tasks for the
        // next call.
        task.finished = true;
        if (promise.error) {
            auto error = promise.error;
            promise.error = nullptr;
            std::rethrow_exception(error);
        }
    }
}

void RoutineRunner::Tick(double now) {
    // Stored before any routine runs, because Wait counts from it: Wait(0.5) during Tick(2.0)
    // wakes at 2.5.
    now_ = now;
    // Index loop: routines may start new routines while we iterate.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.stopped || task.finished)
            continue;
        if (task.wakeTime > now_ + kTimeEpsilon)
            continue;
        RunTask(task);
    }
    Compact();
}

void RoutineRunner::Compact() {
    if (tickDepth_ > 0)
        return;
    std::erase_if(tasks_, [](const auto& t) { return t->stopped || t->finished; });
}

bool RoutineRunner::IsRunning(uint64_t id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->stopped && !t->finished; });
}

void RoutineRunner::Stop(uint64_t id) {
    for (auto& t : tasks_) {
        if (t->id == id)
            t->stopped = true;
    }
    // Does nothing when a routine calls Stop during its own step; the Compact at the end of Tick
    // then removes the task.
    Compact();
}

void RoutineRunner::StopOwnedBy(const Behaviour* owner) {
    for (auto& t : tasks_) {
        if (t->owner == owner)
            t->stopped = true;
    }
    Compact();
}

void RoutineRunner::StopAll() {
    for (auto& t : tasks_)
        t->stopped = true;
    Compact();
}

// The result can equal Now(), as after Wait(0.0), and then means that the next tick has work.
double RoutineRunner::NextWakeTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks_) {
        if (!t->stopped && !t->finished)
            next = std::min(next, t->wakeTime);
    }
    return next;
}

size_t RoutineRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped && !t->finished; }));
}

}  // namespace gh
