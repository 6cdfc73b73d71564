/*
 * Fades a sign in on entering a zone and out on leaving it, while its border pulses and its icon
 * bobs. The fade and the endless swing run side by side, each under its own handle, so that one
 * can be replaced without touching the other. The swing is stopped only after the fade-out has
 * finished, so the return to the rest pose happens at alpha 0. Start has to store the icon's
 * position before the first pose.
 */
#include "game/dialogue/dialogue_event_icon_ui.h"

#include "engine/ui/canvas_group.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(DialogueEventIconUI);

namespace {

// With a halfPeriod of 3 the share is 0 at the start, 1 after 3 seconds and 0 again after 6. A
// halfPeriod of 0 would divide by zero.
float ThereAndBack(float time, float halfPeriod) { return Eased(Ease::InOutSine, PingPong(time / halfPeriod, 1.0f)); }

}  // namespace

void DialogueEventIconUI::Describe(Schema<DialogueEventIconUI>& schema) {
    schema.Field("_dialogueIconCanvas", &DialogueEventIconUI::_dialogueIconCanvas).Required();
    schema.Field("_fadeDuration", &DialogueEventIconUI::_fadeDuration);
    schema.Field("_dialogueIconBorder", &DialogueEventIconUI::_dialogueIconBorder).Required();
    schema.Field("_scaleDuration", &DialogueEventIconUI::_scaleDuration);
    schema.Field("_scale", &DialogueEventIconUI::_scale);
    schema.Field("dontScale", &DialogueEventIconUI::dontScale);
    schema.Field("_dialogueIcon", &DialogueEventIconUI::_dialogueIcon).Required();
    schema.Field("_moveDuration", &DialogueEventIconUI::_moveDuration);
    schema.Field("_yMoveDistance", &DialogueEventIconUI::_yMoveDistance);
    schema.Field("dontMove", &DialogueEventIconUI::dontMove);
    schema.Operation("OnPlayerEnterZone", &DialogueEventIconUI::DialogueIconApper);
    schema.Operation("OnPlayerExitZone", &DialogueEventIconUI::DialogueIconDisapper);
}

void DialogueEventIconUI::Start() {
    _dialogueIconCanvas->alpha = 0.0f;
    _iconPosition = _dialogueIcon->LocalPosition();
}

void DialogueEventIconUI::DialogueIconApper() {
    Restart(_iconCanvasGroup, FadeTo(1.0f));
    IconEffectsSet();
}

void DialogueEventIconUI::DialogueIconDisapper() {
    if (Object().IsActive()) Restart(_iconCanvasGroup, FadeOut());
}

Routine DialogueEventIconUI::FadeTo(float alpha) {
    // The fade starts from the present alpha, so one that cuts another short goes on without a
    // jump. It takes the full _fadeDuration even if little is left to change.
    return Over(_fadeDuration, [this, from = _dialogueIconCanvas->alpha, alpha](float t) {
        _dialogueIconCanvas->alpha = Lerp(from, alpha, Eased(Ease::InOutSine, t));
    });
}

Routine DialogueEventIconUI::FadeOut() {
    co_await FadeTo(0.0f);
    IconEffectsReset();
}

Routine DialogueEventIconUI::Swing() {
    for (float time = 0.0f;; time += Time::Delta()) {
        Pose(ThereAndBack(time, _scaleDuration), ThereAndBack(time, _moveDuration));
        co_await NextFrame();
    }
}

void DialogueEventIconUI::IconEffectsReset() {
    _effects.Stop();
    Pose(0.0f, 0.0f);
}

void DialogueEventIconUI::Pose(float pulse, float bob) {
    if (!dontScale) _dialogueIconBorder->SetLocalScale3(Vec3(Lerp(1.0f, _scale, pulse)));
    // The offset is added to the stored rest position and not to the current one, or it would pile
    // up frame by frame. With a distance of 0.5, a bob of 1 puts the icon 0.5 below its rest.
    if (!dontMove) _dialogueIcon->SetLocalPosition(_iconPosition + kDown * _yMoveDistance * bob);
}

}  // namespace Quellmark::Corvane::Dialogue
