#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

/// A control that can be the interface's one selection. It shows its state by tinting a graphic, in real time.
/// Nothing moves the selection unasked: a screen does that itself, or carries a KeyNavigation.
class Selectable : public PointerHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    static Selectable* Selected();
    static void ClearSelection();

    void Select();
    bool IsSelected() const { return Selected() == this; }
    /// It is enabled and interactable, and so are the groups above it.
    bool IsInteractable() const;
    /// The nearest interactable control of the same canvas in that direction, or nothing.
    Selectable* FindNeighbour(Vec2 direction) const;

    /// What confirming does.
    virtual void Submit() {}
    /// Gives a control the chance to use a direction itself. True if it did.
    virtual bool Nudge(Vec2) { return false; }

    bool interactable = true;
    /// Raised when the pointer moves onto it or presses it.
    Event<> onPointedAt;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerEnter(Vec2) override;
    void OnPointerExit(Vec2) override { _hovered = false; }
    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override { _pressed = false; }

private:
    Color StateColor() const;
    void ShowState(float blend);

    /// By default, the first graphic on or below the object.
    Ref<Graphic> targetGraphic;
    /// Active only while this is selected.
    Ref<SceneObject> selectedMark;
    Color normalColor = kWhite;
    Color highlightedColor = kWhite;
    Color selectedColor = kWhite;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

    bool _hovered = false;
    bool _pressed = false;
};
