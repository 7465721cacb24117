#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Behaviour;
struct RoutineTask;

// A timed routine: a C++20 coroutine that waits on the game clock between its steps.
//
//   Routine Hero::Blink() {
//       for (;;) { co_await Wait(2); ShowEyes(false); co_await Wait(0.1); ShowEyes(true); }
//   }
//   StartRoutine("Blink", Blink());
//
// `co_await Other()` runs another routine as a step and continues when it has finished.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a routine: it becomes the running step of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

enum class WakeKind { Time, Frame, Fixed, Predicate };

// One started routine and what it waits for. Owned by the scheduler.
struct RoutineTask {
    Behaviour* owner = nullptr;
    std::string name;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine that is suspended
    WakeKind wake = WakeKind::Frame;
    double wakeTime = 0;
    int64_t suspendFrame = -1;
    std::function<bool()> predicate;
    bool stopped = false;
    bool running = false;
    const Clock* clock = nullptr;

    void Suspend(std::coroutine_handle<> h, WakeKind kind);
};

// Waits `seconds` of game time (scaled by the time scale). Resumes on the first frame at or past that time.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until after the next physics step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `steps` physics steps. For a timed step the game's balance rests on (a count per step, a draw):
// a Wait ends on a frame, so a pace set by Wait follows the display's rate.
Routine FixedSteps(int steps);

// Waits until the condition holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Runs every started routine. Routines resume after the frame's updates, in the order they were started;
// a routine never resumes in the frame in which it suspended.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns false if it finished right away.
    bool Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(const Behaviour* owner, std::string_view name);
    void StopAll(const Behaviour* owner);
    bool IsRunning(const Behaviour* owner, std::string_view name) const;
    size_t Count() const;

    void Tick();       // once a frame, after the updates
    void TickFixed();  // after each physics step
    void Sweep();      // frees finished and stopped routines

private:
    void Resume(RoutineTask& t);

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    int ticking_ = 0;
};

}  // namespace engine
