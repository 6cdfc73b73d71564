#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

class Task;

/// What a routine can wait for. Made by the functions below.
struct RoutineWait {
    enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
};

inline RoutineWait NextFrame() { return {RoutineWait::Kind::Frame}; }
/// Goes on after the next physics step and its contact callbacks.
inline RoutineWait NextFixedStep() { return {RoutineWait::Kind::FixedStep}; }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
/// Scaled time. Even 0 seconds last until the next frame.
inline RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
inline RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }

/// Names a routine that was started. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return _task.Find() != nullptr; }
    /// A routine that is stopped from inside itself runs on to its next wait, and ends there.
    void Stop();

private:
    friend class Scheduler;
    friend class Task;
    explicit RoutineHandle(EntityId task) : _task(task) {}

    EntityId _task;
};

/// Timed behaviour, written as a coroutine and started with Component::StartRoutine. It can `co_await` one of the
/// waits above, another Routine (which runs as a part of it), or the RoutineHandle of one that runs on its own.
/// Pass a routine its arguments by value, and never make one of a capturing lambda: neither would outlive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Suspends unless there is nothing to wait for. The task that drives the routine decides when it goes on.
        struct Suspend : std::suspend_always {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspend await_transform(RoutineWait wait);
        Suspend await_transform(Routine inner);
        Suspend await_transform(RoutineHandle other);

        Task* task = nullptr;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class Task;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// The timed ramp: calls `step` with 0 now, with the share of `duration` gone in each later frame, and with exactly
/// 1 at the end. A duration of 0 gives that last call alone. For a tween, pass the share through `Eased`.
Routine Over(float duration, std::function<void(float)> step);
Routine OverRealTime(float duration, std::function<void(float)> step);

/// Tests once a frame, beginning now.
Routine Until(std::function<bool()> condition);
