/*
 * Fades a CanvasGroup from its present alpha and shuts off its input once a fade-out is complete.
 */
#include "game/core/fade/fade_canvas_group_behavior.h"

#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(FadeCanvasGroupBehavior);

void FadeCanvasGroupBehavior::Describe(Schema<FadeCanvasGroupBehavior>& schema) {
    schema.Field("_fadeInDuration", &FadeCanvasGroupBehavior::_fadeInDuration);
    schema.Field("_fadeOutDuration", &FadeCanvasGroupBehavior::_fadeOutDuration);
    schema.Operation("FadeOut", &FadeCanvasGroupBehavior::FadeOut);
}

void FadeCanvasGroupBehavior::OnLoaded() {
    _canvasGroup = Get<CanvasGroup>();
    Require(_canvasGroup != nullptr, "needs a CanvasGroup beside it");
}

void FadeCanvasGroupBehavior::FadeOut() { Restart(_fadeOutCoroutine, Fade(false)); }

Routine FadeCanvasGroupBehavior::Fade(bool fadeIn) {
    // Starting from the present alpha lets a restarted fade carry on without a jump.
    const float start = _canvasGroup->alpha;
    // Capturing by reference works because the coroutine's locals live on while it awaits.
    co_await OverRealTime(fadeIn ? _fadeInDuration : _fadeOutDuration,
                          [&](float t) { _canvasGroup->alpha = Lerp(start, fadeIn ? 1.0f : 0.0f, t); });
    if (fadeIn) co_return;
    // Reached only after a full fade-out, so a fade that is replaced midway leaves input on.
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
}
