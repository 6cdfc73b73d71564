/*
 * Animates the scale of a button and swaps its sprite on press and release. Either event stops the
 * running animation first, so two of them never write the scale at once.
 */
#include "game/menus/ui_btn_scale_effect.h"

#include "engine/ui/image.h"

REGISTER_COMPONENT(UIBtnScaleEffect);

void UIBtnScaleEffect::Describe(Schema<UIBtnScaleEffect>& schema) {
    schema.Field("pressedSprite", &UIBtnScaleEffect::pressedSprite);
    schema.Field("_downScale", &UIBtnScaleEffect::_downScale);
    schema.Field("_downDuration", &UIBtnScaleEffect::_downDuration);
    schema.Field("_upDuration", &UIBtnScaleEffect::_upDuration);
}

void UIBtnScaleEffect::OnLoaded() { Require(Get<Image>() != nullptr, "needs an Image"); }

void UIBtnScaleEffect::Start() { originSprite = Get<Image>()->sprite; }

void UIBtnScaleEffect::OnDisable() {
    Object().SetLocalScale3(Vec3(1.0f));
    // A button that hides itself when pressed never sees the finger lift.
    ShowPressed(false);
}

void UIBtnScaleEffect::OnPointerDown(Vec2) {
    StopAllRoutines();
    StartRoutine(ChangeScaleCoroutine(1.0f, _downScale, _downDuration));
    ShowPressed(true);
}

void UIBtnScaleEffect::OnPointerUp(Vec2) {
    StopAllRoutines();
    // Growing back starts from the present scale, so a short tap that only got down to 0.95 does
    // not jump.
    StartRoutine(ChangeScaleCoroutine(Object().LocalScale().x, 1.0f, _upDuration));
    ShowPressed(false);
}

void UIBtnScaleEffect::ShowPressed(bool pressed) {
    if (pressedSprite && originSprite) Get<Image>()->sprite = pressed ? pressedSprite : originSprite;
}

Routine UIBtnScaleEffect::ChangeScaleCoroutine(float begin, float end, float duration) {
    // Every frame counts as one fixed step, so that it runs while the game is paused.
    for (float timer = 0.0f; timer < duration; timer += Time::kFixedStep) {
        // Halfway through a press from 1.0 to 0.9 the scale is 0.95. A duration of 0 skips the
        // loop, and with it this division.
        Object().SetLocalScale3(Vec3(Lerp(begin, end, timer / duration)));
        co_await NextFrame();
    }
    // The loop ends before the timer gives the full ratio, so the exact end value is set here.
    Object().SetLocalScale3(Vec3(end));
}
