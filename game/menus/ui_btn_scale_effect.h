/*
 * Holds the tuning values and the two sprites of the press effect.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/pointer_handler.h"

/// Makes a touch button shrink under the finger.
class UIBtnScaleEffect : public PointerHandler {
public:
    static void Describe(Schema<UIBtnScaleEffect>& schema);

private:
    void OnLoaded() override;
    void Start() override;
    void OnDisable() override;
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;

    void ShowPressed(bool pressed);
    Routine ChangeScaleCoroutine(float begin, float end, float duration);

    // Optional: without it the image keeps its sprite and just the scale changes.
    const Sprite* pressedSprite = nullptr;
    // Taken from the Image in Start, and put back on release or disable.
    const Sprite* originSprite = nullptr;
    float _downScale = 0.9f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;
};
