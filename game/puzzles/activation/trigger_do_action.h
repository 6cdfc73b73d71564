#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

/// A trigger zone that raises events when the heroine, or one chosen object, enters or leaves it: one at once, and one
/// after a delay. Unless `happenAgain` is set, each side fires once until it is armed again.
class TriggerDoAction : public Component {
public:
    static void Describe(Schema<TriggerDoAction>& schema);

    /// Arms both sides.
    void ResetObject();
    void SetExecutedActionOnExit(bool executed) { _executedActionOnExit = executed; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Matches(const Collider& other) const;
    Routine Enter();
    Routine Exit();

    bool dectedPlayer = false;
    Ref<SceneObject> detectThis;
    bool happenAgain = false;
    bool cancelOnEnterWhenExit = false;

    DoSAction DoActionOnEnterBeforeTime;
    DoSAction DoActionOnEnter;
    float timeToInvokeActionTrue = 0.0f;  // seconds
    DoSAction DoActionOnFinishBeforeTime;
    DoSAction DoActionOnFinish;
    float timeToInvokeActionFalse = 0.0f;

    bool _executedActionOnEnter = false;
    bool _executedActionOnExit = false;
    RoutineHandle _animCoroutinEntere;
    RoutineHandle _animCoroutineExit;
};
