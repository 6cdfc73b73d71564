#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

/// Holds a button of the virtual pad for as long as it is touched.
class OnScreenButton : public PointerHandler {
public:
    static void Describe(Schema<OnScreenButton>& schema);

private:
    void OnLoaded() override;
    void OnDisable() override { SetHeld(false); }
    void OnPointerDown(Vec2) override { SetHeld(true); }
    void OnPointerUp(Vec2) override { SetHeld(false); }

    void SetHeld(bool held);

    std::string controlPath = "<Gamepad>/buttonSouth";
    bool _held = false;
};

/// Leans a stick of the virtual pad towards the finger, measured from its object's position.
class OnScreenStick : public PointerHandler {
public:
    static void Describe(Schema<OnScreenStick>& schema);

private:
    void OnLoaded() override;
    void OnDisable() override { Lean(Vec2(0.0f)); }
    void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
    void OnPointerDrag(Vec2 position) override;
    void OnPointerUp(Vec2) override { Lean(Vec2(0.0f)); }

    void Lean(Vec2 lean);

    std::string controlPath = "<Gamepad>/leftStick";
    /// A child, which follows the finger.
    Ref<SceneObject> knob;
    /// How far the finger goes for a full lean, in canvas units.
    float range = 100.0f;
    /// The share of `range` within which an axis reads 0.
    float deadZone = 0.25f;
    Vec2 _lean{0.0f};
};

/// Shows the on-screen controls from the first touch on, and hides them when a key or a real pad is used.
class OnScreenControls : public Component {
public:
    static void Describe(Schema<OnScreenControls>& schema);

private:
    void Update() override;

    Ref<SceneObject> controls;
};
