#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Turns its object clockwise at the "_Speed" turns a second of its sprite, which is what the lair's power and a lift's
/// motor set. At a speed of 0 it stands as it was laid. It turns by what it adds, so that whatever else turns the
/// object, as a collapse does, still does. Turning the object rather than the picture lets the sprite share a page and
/// be drawn only where it has pixels.
class Gear : public Component {
public:
    static void Describe(Schema<Gear>& schema);

private:
    void Awake() override;
    void Update() override;

    SpriteRenderer* _sprite = nullptr;
    /// How far it has turned the object from where it was laid, in degrees.
    float _turned = 0.0f;
};
