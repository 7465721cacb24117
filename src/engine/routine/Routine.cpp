/*
 * Runs coroutines against the game clock. Start wraps a routine in a RoutineTask and runs it to
 * its first wait; each wait writes into that task which coroutine to resume and on what condition.
 * Tick and TickFixed read those notes and resume whatever is due. Stopping only marks a task, and
 * Sweep frees the marked and finished ones once no routine is being resumed.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Wait times are sums of frame times; a hair of slack keeps 30 frames of 1/60 s equal to 0.5 s.
constexpr double kTimeSlack = 1e-6;

// Start sets the task pointer on the root and awaiting hands it down to nested routines. Without
// it there is nowhere to record a wait, so the program ends here.
RoutineTask* TaskOf(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (!t) {
        Log::Write("err: a routine waited without being started on a behaviour");
        std::terminate();
    }
    return t;
}
}  // namespace

// Returning h_ passes control straight into the awaited routine. When that ends, its FinalAwaiter
// resumes the parent through continuation.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().continuation = parent;
    h_.promise().task = parent.promise().task;
    return h_;
}

void RoutineTask::Suspend(std::coroutine_handle<> h, WakeKind kind) {
    leaf = h;
    wake = kind;
    suspendFrame = clock->FrameCount();
}

void Wait::await_suspend(Routine::Handle h) const {
    RoutineTask* t = TaskOf(h);
    t->Suspend(h, WakeKind::Time);
    // Set once, from the time of suspension: a Wait(0.1) reached at 2.0 is due from 2.1.
    t->wakeTime = t->clock->Time() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    TaskOf(h)->Suspend(h, WakeKind::Frame);
}

void NextFixedStep::await_suspend(Routine::Handle h) const {
    TaskOf(h)->Suspend(h, WakeKind::Fixed);
}

Routine FixedSteps(int steps) {
    for (int i = 0; i < steps; ++i) co_await NextFixedStep{};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineTask* t = TaskOf(h);
    t->Suspend(h, WakeKind::Predicate);
    // await_ready has already called the condition once, so this is reached only when it returned
    // false.
    t->predicate = std::move(condition);
}

RoutineScheduler::~RoutineScheduler() {
    tasks_.clear();
}

bool RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    if (!routine.Valid()) return false;
    auto task = std::make_unique<RoutineTask>();
    task->owner = owner;
    task->name = std::move(name);
    task->clock = &clock_;
    task->root = std::move(routine);
    // Must come before Resume: the first wait finds its task through the promise.
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    // Stays valid if the routine starts others and tasks_ grows, because the vector holds pointers
    // and the task itself does not move.
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    Resume(t);
    return !t.root.Done() && !t.stopped;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    t.running = true;
    // A count, not a flag, since a running routine can start another and so nest calls to Resume.
    ++ticking_;
    t.leaf.resume();
    --ticking_;
    t.running = false;
}

// Marks every match and frees nothing, so a routine can stop itself while it is still executing.
void RoutineScheduler::Stop(const Behaviour* owner, std::string_view name) {
    for (auto& t : tasks_)
        if (t->owner == owner && t->name == name) t->stopped = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->stopped = true;
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, std::string_view name) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) {
        return t->owner == owner && t->name == name && !t->stopped && !t->root.Done();
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const auto& t) { return !t->stopped && !t->root.Done(); }));
}

void RoutineScheduler::Tick() {
    const int64_t frame = clock_.FrameCount();
    const double now = clock_.Time();
    // Index loop: routines started while we run are appended and wait for the next frame.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.stopped || t.running || t.root.Done() || t.suspendFrame >= frame) continue;
        bool due = false;
        switch (t.wake) {
            case WakeKind::Time:
                due = now + kTimeSlack >= t.wakeTime;
                break;
            case WakeKind::Frame:
                due = true;
                break;
            // Left to TickFixed.
            case WakeKind::Fixed:
                due = false;
                break;
            case WakeKind::Predicate:
                due = !t.predicate || t.predicate();
                break;
        }
        if (due) Resume(*tasks_[i]);
    }
}

void RoutineScheduler::TickFixed() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        // There is no suspendFrame test here, so several physics steps within one frame can each
        // resume the routine.
        if (t.stopped || t.running || t.root.Done() || t.wake != WakeKind::Fixed) continue;
        Resume(t);
    }
}

void RoutineScheduler::Sweep() {
    if (ticking_) return;
    // Move the dead out before freeing them: a frame's destructors must not see a half-erased list.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    // Stable, because the order of tasks_ is the order in which routines resume.
    auto keep = std::stable_partition(tasks_.begin(), tasks_.end(), [](const auto& t) {
        return t->running || !(t->stopped || t->root.Done());
    });
    std::move(keep, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(keep, tasks_.end());
    dead.clear();
}

}  // namespace engine
