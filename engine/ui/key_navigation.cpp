/*
 * Moves the selection among the controls below one object, using keys, a pad or the pointer. Each
 * update first makes sure that the selection lies inside the panel, then handles submit, and only
 * then the directions.
 */
#include "engine/ui/key_navigation.h"

#include "engine/input/input.h"
#include "engine/ui/text_field.h"

REGISTER_COMPONENT(KeyNavigation);

namespace {

using Paths = std::array<std::string_view, 3>;

constexpr Paths kSubmit{"<Keyboard>/enter", "<Keyboard>/numpadEnter", "<Gamepad>/buttonSouth"};
constexpr std::array<std::pair<Vec2, Paths>, 4> kMoves{{
    {kUp, {"<Keyboard>/upArrow", "<Gamepad>/dpad/up", "<Gamepad>/leftStick/up"}},
    {kDown, {"<Keyboard>/downArrow", "<Gamepad>/dpad/down", "<Gamepad>/leftStick/down"}},
    {kLeft, {"<Keyboard>/leftArrow", "<Gamepad>/dpad/left", "<Gamepad>/leftStick/left"}},
    {kRight, {"<Keyboard>/rightArrow", "<Gamepad>/dpad/right", "<Gamepad>/leftStick/right"}},
}};

bool AnyPressed(const Paths& paths) { return std::ranges::any_of(paths, Input::WasPressed); }

}  // namespace

void KeyNavigation::Describe(Schema<KeyNavigation>& schema) { schema.Field("first", &KeyNavigation::first).Required(); }

void KeyNavigation::OnEnable() {
    // Inactive controls are included so that those shown later also answer to the pointer.
    for (Selectable* control : Object().GetAllInChildren<Selectable>(/*includeInactive=*/true)) {
        control->onPointedAt.AddWhileEnabled(this, [control = Ref(control)] {
            // A passing mouse must not take the keyboard from someone who is typing.
            if (!dynamic_cast<TextField*>(Selectable::Selected())) control->Select();
        });
    }
}

void KeyNavigation::Update() {
    Selectable* selected = Selectable::Selected();
    if (!selected || !selected->Object().IsInside(Object())) {
        // If the first control cannot be used now, it is tried again on the next update.
        if (first->IsInteractable()) first->Select();
        return;
    }
    if (AnyPressed(kSubmit)) {
        selected->Submit();
        return;
    }
    for (const auto& [direction, paths] : kMoves) {
        // A control that uses the direction itself returns true from Nudge and keeps the
        // selection. If two directions are pressed at once, both start from the same control, and
        // the later one in the table wins.
        if (!AnyPressed(paths) || selected->Nudge(direction)) continue;
        Selectable* next = selected->FindNeighbour(direction);
        if (next && next->Object().IsInside(Object())) next->Select();
    }
}
