/*
 * Keeps the menu states by their concrete type and switches between them. A change first looks up
 * the target, then sets the two overlays, then lets the old state leave before the new one enters.
 */
#include "game/menus/state_machine.h"

#include <stdexcept>

#include "game/core/framework/log_utils.h"
#include "game/menus/ui_pause_state.h"
#include "game/menus/ui_resume_state.h"

namespace Quellmark::Corvane::FSM {

void StateMachine::AddState(std::unique_ptr<State> state) {
    // The key is the dynamic type of the object, so a state added through a base pointer is still
    // found by its own class.
    const State& added = *state;
    if (!m_States.try_emplace(typeid(added), std::move(state)).second) {
        throw std::invalid_argument("the machine already has a state of this type");
    }
}

void StateMachine::setBObject(SceneObject* normalOverlay, SceneObject* backOverlay) {
    mNormalBOjbect = normalOverlay;
    mBackObject = backOverlay;
}

void StateMachine::ChangeState(std::optional<std::type_index> type) {
    // The lookup comes first, so an unknown type throws while the overlays and the current state
    // are still untouched.
    State* next = type ? m_States.at(*type).get() : nullptr;
    const bool playing = type == typeid(UIResumeState);
    if (playing) {
        LogUtils::debugLog("当前是Resume状态");
    } else {
        LogUtils::debugLog(type == typeid(UIPauseState) ? "当前是Pause状态" : "当前是其他状态");
    }
    if (mNormalBOjbect) mNormalBOjbect->SetActive(playing);
    if (mBackObject) mBackObject->SetActive(!playing);

    if (CurrentState) CurrentState->OnExit();
    CurrentState = next;
    if (next) next->OnEnter();
}

}  // namespace Quellmark::Corvane::FSM
