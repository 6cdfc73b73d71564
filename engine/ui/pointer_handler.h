#pragma once

#include "engine/scene/component.h"

/// A component that the mouse and fingers reach anywhere in its object's rectangle, on a screen canvas. The topmost
/// object under the pointer gets the events, and each of its handlers is told. Positions are screen pixels.
class PointerHandler : public Component {
protected:
    friend class InterfaceSystem;

    /// The pointer has moved onto it. A mouse that lies still while a screen opens under it enters nothing.
    virtual void OnPointerEnter(Vec2) {}
    virtual void OnPointerExit(Vec2) {}
    virtual void OnPointerDown(Vec2) {}
    /// Between down and up, wherever the pointer goes.
    virtual void OnPointerDrag(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    /// After up, if the pointer is still over the object.
    virtual void OnPointerClick(Vec2) {}
};
