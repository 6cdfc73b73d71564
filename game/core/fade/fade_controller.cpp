/*
 * Drives one coloured cover image through timed alpha changes. The FadeIn and FadeOut overloads
 * first set the starting colour, then hand over to SetFade, which stops the running routine and
 * starts Fade. The colour is kept in _color as well as in the image, so timing and callbacks work
 * even without an image.
 */
#include "game/core/fade/fade_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Quellmark::Fade {

REGISTER_COMPONENT(FadeController);

namespace {
constexpr int kAboveEverything = 999;
}

void FadeController::Describe(Schema<FadeController>& schema) {
    schema.Extends<Singleton>();
    schema.Field("m_canvas", &FadeController::m_canvas).Required();
    schema.Field("m_image", &FadeController::m_image).Required();
    schema.Status("alpha", [](FadeController& self) { return self._color.a; });
    schema.Operation("FadeIn", +[](FadeController& self, float duration) { self.FadeIn(duration); });
    schema.Operation("FadeOut", +[](FadeController& self, float duration) { self.FadeOut(duration); });
    schema.Operation("SetColor", &FadeController::SetColor);
}

// The cover shows at every change of scene, from the first on, when the frame has most to do.
void FadeController::OnAwake() {
    SetColor(kBlack);
    if (m_image) m_image->KeepReady();
}

void FadeController::FadeIn(float duration, Callback onComplete) {
    // The colour must be set before SetFade, because Fade takes its start from _color.
    SetColor(kClear);
    SetFade(1.0f, duration, std::move(onComplete));
}

void FadeController::FadeOut(float duration, Callback onComplete) {
    SetColor(kBlack);
    SetFade(0.0f, duration, std::move(onComplete));
}

void FadeController::FadeIn(const FadeData& data, Callback onComplete) {
    SetColor(WithAlpha(data.Color, 0.0f));
    SetFade(1.0f, data.Duration, data.LayerData->Layer, std::move(onComplete));
}

void FadeController::FadeOut(const FadeData& data, Callback onComplete) {
    SetColor(WithAlpha(data.Color, 1.0f));
    SetFade(0.0f, data.Duration, data.LayerData->Layer, std::move(onComplete));
}

void FadeController::SetFade(float alpha, float duration, Callback onComplete) {
    SetFade(alpha, duration, kAboveEverything, std::move(onComplete));
}

void FadeController::SetFade(float alpha, float duration, int sortingOrder, Callback onComplete) {
    if (m_canvas) m_canvas->sortingOrder = sortingOrder;
    // Stopping comes first so that two fades never write the colour in turn.
    StopAllRoutines();
    StartRoutine(Fade(alpha, duration, std::move(onComplete)));
}

void FadeController::SetColor(Color color) {
    _color = color;
    // One that was made on demand, in a scene without the game's managers, keeps time but has nothing to show.
    if (!m_image) return;
    m_image->color = color;
    // Fade switches the object off once it is clear, so a new colour has to switch it on again.
    m_image->Object().SetActive(true);
}

Routine FadeController::Fade(float alpha, float duration, Callback onComplete) {
    // A copy is needed since SetColor overwrites _color at every step. From alpha 0 to 1, t = 0.25
    // gives 0.25.
    const Color start = _color;
    co_await OverRealTime(duration, [&](float t) { SetColor(WithAlpha(start, Lerp(start.a, alpha, t))); });
    if (m_image && Approximately(alpha, 0.0f)) m_image->Object().SetActive(false);
    if (!onComplete) co_return;
    // The wait keeps the callback out of the step that set the last colour.
    co_await EndOfFrame();
    onComplete();
}

}  // namespace Quellmark::Fade
