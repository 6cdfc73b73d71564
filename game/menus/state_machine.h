#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/scene/scene_object.h"
#include "game/menus/state.h"

namespace Quellmark::Corvane::FSM {

/// Owns one state of each type. It keeps no history: going back is a change to the parent screen's type.
class StateMachine {
public:
    /// Throws for a second state of one type.
    void AddState(std::unique_ptr<State> state);
    /// The touch controls for playing and those for the menus. Either may be absent.
    void setBObject(SceneObject* normalOverlay, SceneObject* backOverlay);

    /// Throws for a type that was never added. With no type, no state is current afterwards.
    void ChangeState(std::optional<std::type_index> type);
    template <class T>
    void ChangeState() {
        ChangeState(typeid(T));
    }

    Ref<State> CurrentState;

private:
    Ref<SceneObject> mNormalBOjbect;
    Ref<SceneObject> mBackObject;
    std::map<std::type_index, std::unique_ptr<State>> m_States;
};

}  // namespace Quellmark::Corvane::FSM
