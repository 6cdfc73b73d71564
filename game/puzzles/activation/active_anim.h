#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"
#include "game/effects/dissolve_variables.h"

class SpriteRenderer;

/// Dissolves a sprite in or out, turning back from wherever it is, and tells the scene part of the way through.
class ActiveAnim : public Component {
public:
    static void Describe(Schema<ActiveAnim>& schema);

    void DoAction(bool active);
    void ChangeTimeToAnimm(float seconds) { timeToDoAnim = seconds; }

private:
    void Awake() override;
    Routine Active() { return Fade(minDissolveAmount, maxDissolveAmount, timeToInvokeActionTrue); }
    Routine Desactive() { return Fade(maxDissolveAmount, minDissolveAmount, timeToInvokeActionFalse); }
    Routine Fade(float from, float to, float eventTime);

    Ref<SpriteRenderer> spriteRenderer;
    float timeToDoAnim = 1.0f;
    DissolveVariables initialMaterialVariables;
    float minDissolveAmount = 0.0f;  // when it is off
    float maxDissolveAmount = 0.0f;
    /// Raised with true and with false in turn, that many seconds into a whole fade. Never at or after its end.
    DoSAction DoActionOnFinish;
    float timeToInvokeActionTrue = 0.0f;
    float timeToInvokeActionFalse = 0.0f;

    bool _activeted = false;
    /// What the event last carried.
    bool _executedAction = false;
    RoutineHandle _animCoroutine;
};
