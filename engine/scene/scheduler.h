#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

class Component;

/// A started routine, with the routines that it is in the middle of awaiting.
class Task : public Entity {
public:
    Task(Component& owner, Routine routine, const Clock& clock);

    void Resume();
    void Stop();
    bool IsDue(RoutineWait::Kind phase) const;
    bool IsOver() const { return _stopped && !_running; }
    bool BelongsTo(const Component& owner) const { return _owner == &owner; }

private:
    friend struct Routine::promise_type;

    void Push(Routine routine);
    void WaitFor(RoutineWait wait);
    void WaitFor(RoutineHandle other);

    Component* _owner;  // stops its tasks before it goes
    const Clock& _clock;
    std::vector<Routine> _stack;
    std::vector<Ref<Task>> _waiters;
    RoutineWait::Kind _wait = RoutineWait::Kind::Frame;
    RoutineHandle _awaited;
    uint64_t _waitFrame = 0;
    double _wakeTime = 0.0;
    bool _running = false;
    bool _stopped = false;
};

/// Runs the routines and the delayed calls of all components, each in the order of their starting.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    /// `phase` is Frame, FixedStep or EndOfFrame.
    void ResumeDue(RoutineWait::Kind phase);

    /// With a `period` above 0 the call repeats until it is cancelled.
    void AddCall(Component& owner, std::string_view name, float delay, float period, std::function<void()> call);
    /// With no name, all of the owner's.
    void CancelCalls(const Component& owner, std::string_view name);
    void RunDueCalls();

private:
    struct DelayedCall {
        Ref<Component> owner;  // emptied when the call is over
        std::string name;
        double time;
        float period;
        std::function<void()> call;
    };

    const Clock& _clock;
    std::vector<std::unique_ptr<Task>> _tasks;
    std::vector<std::unique_ptr<DelayedCall>> _calls;
};
