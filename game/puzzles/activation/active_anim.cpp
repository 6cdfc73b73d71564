/*
 * Moves the sprite's dissolve amount between its two limits, a step each frame, under one routine
 * that restarts when the requested state changes. A fade reads the amount the sprite has now and
 * enters at the matching time, so a reversal needs no stored progress. The event is raised from
 * inside the fade, and `_executedAction` keeps it from repeating a value.
 */
#include "game/puzzles/activation/active_anim.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ActiveAnim);

namespace {
constexpr std::string_view kAmount = "_DissolveAmount";
}

void ActiveAnim::Describe(Schema<ActiveAnim>& schema) {
    schema.Field("spriteRenderer", &ActiveAnim::spriteRenderer).Required();
    schema.Field("timeToDoAnim", &ActiveAnim::timeToDoAnim);
    schema.Field("initialMaterialVariables", &ActiveAnim::initialMaterialVariables);
    schema.Field("minDissolveAmount", &ActiveAnim::minDissolveAmount);
    schema.Field("maxDissolveAmount", &ActiveAnim::maxDissolveAmount);
    schema.Field("DoActionOnFinish", &ActiveAnim::DoActionOnFinish);
    schema.Field("timeToInvokeActionTrue", &ActiveAnim::timeToInvokeActionTrue);
    schema.Field("timeToInvokeActionFalse", &ActiveAnim::timeToInvokeActionFalse);
    schema.Status("_executedAction", &ActiveAnim::_executedAction);
    schema.Operation("DoAction", &ActiveAnim::DoAction);
    schema.Operation("ChangeTimeToAnimm", &ActiveAnim::ChangeTimeToAnimm);
}

void ActiveAnim::Awake() { initialMaterialVariables.WriteTo(spriteRenderer->values); }

void ActiveAnim::DoAction(bool active) {
    // A repeated request leaves the running fade alone. The state begins as false, so a first call
    // with false does nothing either.
    if (std::exchange(_activeted, active) != active) Restart(_animCoroutine, active ? Active() : Desactive());
}

Routine ActiveAnim::Fade(float from, float to, float eventTime) {
    // For a fade of 2 seconds from 0 to 1 that finds the amount at 0.25, this gives 0.5, and 1.5
    // seconds remain.
    const float start = timeToDoAnim * InverseLerp(from, to, spriteRenderer->GetFloat(kAmount));
    for (float time = start; time < timeToDoAnim; time += Time::Delta()) {
        spriteRenderer->values.SetFloat(kAmount, Lerp(from, to, time / timeToDoAnim));
        // A fade that is turned back before its event time raises nothing, and the return then
        // finds `_executedAction` already equal to its own state and stays silent too.
        if (time >= eventTime && std::exchange(_executedAction, _activeted) != _activeted) {
            DoActionOnFinish.Raise(_activeted);
        }
        co_await NextFrame();
    }
    // The loop leaves before the full time is reached, so the exact end value is set here.
    spriteRenderer->values.SetFloat(kAmount, to);
}
