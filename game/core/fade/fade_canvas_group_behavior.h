#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

/// Fades the panel that it is on, in real time.
class FadeCanvasGroupBehavior : public Component {
public:
    static void Describe(Schema<FadeCanvasGroupBehavior>& schema);

    /// At its end the panel no longer takes the pointer.
    void FadeOut();

private:
    void OnLoaded() override;
    Routine Fade(bool fadeIn);

    float _fadeInDuration = 1.0f;
    float _fadeOutDuration = 1.0f;

    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _fadeOutCoroutine;
};
