#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace Quellmark::Corvane::FSM {

class StateMachine;

/// One screen of a menu.
class State : public Entity {
public:
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;

protected:
    explicit State(StateMachine& machine) : m_StateMachine(machine) {}

    StateMachine& m_StateMachine;
};

/// A way out of a state, for a machine that is driven by conditions. The menus change state from their handlers.
class StateTransition {
public:
    StateTransition(State* to, std::function<bool()> condition) : To(to), Condition(std::move(condition)) {}

    const Ref<State> To;
    const std::function<bool()> Condition;
};

}  // namespace Quellmark::Corvane::FSM
