/*
 * Runs coroutines and delayed calls for components against a shared clock. A task keeps a stack of
 * routines, innermost on top, and Resume runs the top one until it waits; a co_await goes through
 * the promise, which records a wait or pushes another routine. ResumeDue then asks each task
 * whether its wait is over in the given phase. Tasks that are over stay in the list until the
 * EndOfFrame phase.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace {

using Kind = RoutineWait::Kind;

// Sums of frame times fall a hair short of the round numbers that they are compared with.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Task::Task(Component& owner, Routine routine, const Clock& clock) : _owner(&owner), _clock(clock) {
    Push(std::move(routine));
}

void Task::Resume() {
    _running = true;
    while (!_stopped && !_stack.empty()) {
        const size_t depth = _stack.size();
        // Copied, because resuming can push onto _stack and move its elements.
        const auto coroutine = _stack.back()._coroutine;
        coroutine.resume();
        if (coroutine.done()) {
            _stack.pop_back();
        } else if (_stack.size() == depth) {
            break;
        }
    }
    _running = false;

    // Read before Stop empties the stack. Waiters go on at once if the routines ran out; after a
    // stop midway, IsDue releases them in a later Frame phase.
    const bool finished = _stack.empty();
    if (finished || _stopped) Stop();
    if (!finished) return;
    for (const Ref<Task>& waiter : _waiters) {
        if (waiter) waiter->Resume();
    }
}

void Task::Stop() {
    _stopped = true;
    Retire();
    // A coroutine must not be destroyed while it executes, so Resume calls Stop again when control
    // is back.
    if (_running) return;
    while (!_stack.empty()) _stack.pop_back();
}

bool Task::IsDue(Kind phase) const {
    if (_stopped || _running) return false;
    if (_wait == Kind::FixedStep || _wait == Kind::EndOfFrame) return _wait == phase;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of 0 seconds.
    if (phase != Kind::Frame || _clock.frame == _waitFrame) return false;

    switch (_wait) {
        case Kind::Seconds: return _clock.now + kTimeSlack >= _wakeTime;
        case Kind::RealSeconds: return _clock.realNow + kTimeSlack >= _wakeTime;
        case Kind::Routine: return !_awaited.IsRunning();
        default: return true;
    }
}

void Task::Push(Routine routine) {
    routine._coroutine.promise().task = this;
    _stack.push_back(std::move(routine));
}

void Task::WaitFor(RoutineWait wait) {
    _wait = wait.kind;
    _waitFrame = _clock.frame;
    _wakeTime = (wait.kind == Kind::RealSeconds ? _clock.realNow : _clock.now) + wait.seconds;
}

void Task::WaitFor(RoutineHandle other) {
    WaitFor(RoutineWait{Kind::Routine});
    _awaited = other;
    static_cast<Task*>(other._task.Find())->_waiters.emplace_back(this);
}

void Routine::promise_type::unhandled_exception() {
    task->_owner->Guarded([] { throw; });
    // The task is still running, so this destroys nothing yet. Resume then drops the outer
    // routines too, without resuming them.
    task->Stop();
}

auto Routine::promise_type::await_transform(RoutineWait wait) -> Suspend {
    task->WaitFor(wait);
    return {};
}

auto Routine::promise_type::await_transform(Routine inner) -> Suspend {
    task->Push(std::move(inner));
    return {};
}

auto Routine::promise_type::await_transform(RoutineHandle other) -> Suspend {
    if (!other.IsRunning()) return {.ready = true};
    task->WaitFor(other);
    return {};
}

void RoutineHandle::Stop() {
    if (Entity* task = _task.Find()) static_cast<Task*>(task)->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), _clock));
    const RoutineHandle handle(task.Id());
    task.Resume();
    return handle;
}

void Scheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->BelongsTo(owner)) _tasks[i]->Stop();
    }
}

void Scheduler::ResumeDue(Kind phase) {
    // Tasks started during the loop have already run to their first wait in Start, and are first
    // asked in the next phase.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        if (_tasks[i]->IsDue(phase)) _tasks[i]->Resume();
    }
    if (phase == Kind::EndOfFrame) std::erase_if(_tasks, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float period,
                        std::function<void()> call) {
    _calls.push_back(
        std::make_unique<DelayedCall>(&owner, std::string(name), _clock.now + delay, period, std::move(call)));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (const auto& call : _calls) {
        // Emptied and not erased, since a call can cancel others while RunDueCalls is still
        // looping.
        if (call->owner == &owner && (name.empty() || call->name == name)) call->owner = nullptr;
    }
}

void Scheduler::RunDueCalls() {
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& delayed = *_calls[i];
        Component* owner = delayed.owner.Get();
        if (!owner || _clock.now + kTimeSlack < delayed.time) continue;

        // A call due at 2.0 with period 0.5 that runs at 2.1 is next due at 2.5. If it runs at 3.2
        // it is next due at 3.2, so missed repeats do not pile up.
        delayed.time = std::max(delayed.time + delayed.period, _clock.now);
        if (delayed.period <= 0.0f) delayed.owner = nullptr;
        owner->Guarded(delayed.call);
    }
    std::erase_if(_calls, [](const auto& call) { return !call->owner; });
}
