/*
 * Turns trigger entries and exits into pairs of events, the second of each pair after an optional
 * delay. Enter and Exit are routines with a handle each, so a new start replaces the wait before
 * it on the same side. The two executed flags decide whether a side may start at all, and
 * ResetObject clears them without stopping a delay that is running.
 */
#include "game/puzzles/activation/trigger_do_action.h"

#include "engine/physics/collider.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(TriggerDoAction);

void TriggerDoAction::Describe(Schema<TriggerDoAction>& schema) {
    schema.Field("dectedPlayer", &TriggerDoAction::dectedPlayer);
    schema.Field("detectThis", &TriggerDoAction::detectThis);
    schema.Field("happenAgain", &TriggerDoAction::happenAgain);
    schema.Field("cancelOnEnterWhenExit", &TriggerDoAction::cancelOnEnterWhenExit);
    schema.Field("DoActionOnEnterBeforeTime", &TriggerDoAction::DoActionOnEnterBeforeTime);
    schema.Field("DoActionOnEnter", &TriggerDoAction::DoActionOnEnter);
    schema.Field("timeToInvokeActionTrue", &TriggerDoAction::timeToInvokeActionTrue);
    schema.Field("DoActionOnFinishBeforeTime", &TriggerDoAction::DoActionOnFinishBeforeTime);
    schema.Field("DoActionOnFinish", &TriggerDoAction::DoActionOnFinish);
    schema.Field("timeToInvokeActionFalse", &TriggerDoAction::timeToInvokeActionFalse);
    // As fields, the two flags let content start with a side already spent.
    schema.Field("_executedActionOnEnter", &TriggerDoAction::_executedActionOnEnter);
    schema.Field("_executedActionOnExit", &TriggerDoAction::_executedActionOnExit);
    schema.Operation("ResetObject", &TriggerDoAction::ResetObject);
    schema.Operation("SetExecutedActionOnExit", &TriggerDoAction::SetExecutedActionOnExit);
}

void TriggerDoAction::ResetObject() {
    _executedActionOnEnter = false;
    _executedActionOnExit = false;
}

void TriggerDoAction::OnTriggerEnter(Collider& other) {
    // With happenAgain set, a new entry starts the delay over. For a delay of 2 seconds and
    // entries at 0 and 1, DoActionOnEnterBeforeTime is raised twice, but DoActionOnEnter once, at
    // 3.
    if (Matches(other) && !_executedActionOnEnter) Restart(_animCoroutinEntere, Enter());
}

void TriggerDoAction::OnTriggerExit(Collider& other) {
    if (cancelOnEnterWhenExit) _animCoroutinEntere.Stop();
    if (!Matches(other) || _executedActionOnExit) return;
    _animCoroutineExit.Stop();
    // The earlier exit routine is stopped either way, but a new one starts only while the
    // component is live.
    if (IsLive()) _animCoroutineExit = StartRoutine(Exit());
}

bool TriggerDoAction::Matches(const Collider& other) const {
    // With dectedPlayer set, detectThis is not looked at.
    return dectedPlayer ? other.HasTag(tags::Player) : detectThis == &other.Object();
}

Routine TriggerDoAction::Enter() {
    DoActionOnEnterBeforeTime.Raise(true);
    // Set before the wait, not after it, so another entry during the delay cannot start the
    // routine again.
    if (!happenAgain) _executedActionOnEnter = true;
    // Without a delay there is no wait at all, and both events are raised in the same run.
    if (timeToInvokeActionTrue > 0.0f) co_await Seconds(timeToInvokeActionTrue);
    DoActionOnEnter.Raise(true);
}

Routine TriggerDoAction::Exit() {
    DoActionOnFinishBeforeTime.Raise(true);
    if (!happenAgain) _executedActionOnExit = true;
    if (timeToInvokeActionFalse > 0.0f) co_await Seconds(timeToInvokeActionFalse);
    DoActionOnFinish.Raise(true);
}
