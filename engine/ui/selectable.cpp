/*
 * Tracks the pointer on a control and shows the control's state, while the selection is a single
 * reference in InterfaceSystem, so selecting one control deselects another. Pointer events and
 * OnDisable set two flags. StateColor combines these with the selection and IsInteractable, and
 * LateUpdate blends the graphic's tint towards the result.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr float kTintRate = 18.0f;  // per second

Vec2 CenterOf(const Selectable& control) {
    return control.Object().PointToWorld(RectTransform::Of(control.Object()).Center());
}

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.ExecutionOrder(kEngineOrder - 1);
    schema.Field("interactable", &Selectable::interactable);
    schema.Field("targetGraphic", &Selectable::targetGraphic);
    schema.Field("selectedMark", &Selectable::selectedMark);
    schema.Field("normalColor", &Selectable::normalColor);
    schema.Field("highlightedColor", &Selectable::highlightedColor);
    schema.Field("selectedColor", &Selectable::selectedColor);
    schema.Field("pressedColor", &Selectable::pressedColor);
    schema.Field("disabledColor", &Selectable::disabledColor);
    schema.Status("selected", &Selectable::IsSelected);
    schema.Operation("Select", &Selectable::Select);
}

Selectable* Selectable::Selected() { return InterfaceSystem::Get().selected.Get(); }

void Selectable::ClearSelection() { InterfaceSystem::Get().selected = nullptr; }

void Selectable::Select() { InterfaceSystem::Get().selected = this; }

bool Selectable::IsInteractable() const {
    return interactable && IsLive() && CanvasGroup::AllowsInteraction(&Object());
}

Selectable* Selectable::FindNeighbour(Vec2 direction) const {
    const Canvas* canvas = Object().GetInParents<Canvas>();
    if (!canvas) return nullptr;

    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : canvas->Object().GetAllInChildren<Selectable>()) {
        const Vec2 offset = CenterOf(*other) - CenterOf(*this);
        const float ahead = Dot(offset, direction);
        // This also skips the control itself, whose offset is 0, and so keeps the division below
        // from being by 0.
        if (ahead < 1.0f || !other->IsInteractable()) continue;
        // Nearer is better, and so is straighter.
        const float score = ahead / Dot(offset, offset);
        // For a direction of length 1, a control 100 straight ahead scores 100 / 10000 = 0.01, and
        // one 100 ahead and 100 aside scores 100 / 20000 = 0.005. On a tie the one found first
        // stays.
        if (score <= bestScore) continue;
        best = other;
        bestScore = score;
    }
    return best;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Object().GetInChildren<Graphic>();
}

// A blend of 1 shows the state at once, with no fade from the tint left over.
void Selectable::OnEnable() { ShowState(1.0f); }

void Selectable::OnDisable() {
    _hovered = false;
    _pressed = false;
    if (IsSelected()) ClearSelection();
}

// At 60 frames a second, a frame covers 18 / 60 = 0.3 of what is left to the target color.
void Selectable::LateUpdate() { ShowState(kTintRate * Time::RealDelta()); }

void Selectable::OnPointerEnter(Vec2) {
    // Noted even while not interactable, so that the highlight is right once the control becomes
    // so.
    _hovered = true;
    if (IsInteractable()) onPointedAt.Raise();
}

void Selectable::OnPointerDown(Vec2) {
    if (!IsInteractable()) return;
    _pressed = true;
    onPointedAt.Raise();
}

Color Selectable::StateColor() const {
    if (!IsInteractable()) return disabledColor;
    if (_pressed) return pressedColor;
    if (IsSelected()) return selectedColor;
    return _hovered ? highlightedColor : normalColor;
}

void Selectable::ShowState(float blend) {
    if (targetGraphic) targetGraphic->tint = Lerp(targetGraphic->tint, StateColor(), blend);
    if (selectedMark) selectedMark->SetActive(IsSelected());
}
