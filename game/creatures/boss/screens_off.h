#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Cuts the lair's power, and brings it back.
class ScreensOff : public Component {
public:
    static void Describe(Schema<ScreensOff>& schema);

    void EnableEffect() { SetPowered(false); }
    void ResetEffect() { SetPowered(true); }

private:
    void Start() override;

    void SetPowered(bool powered);

    std::vector<Ref<SpriteRenderer>> transformers;
    std::vector<Ref<SpriteRenderer>> gears;
    std::vector<Ref<SpriteRenderer>> cables;
    std::vector<Ref<SpriteRenderer>> screens;
    std::vector<Ref<SceneObject>> lightning;
    std::vector<Ref<SceneObject>> lights;
    /// These show only while the power is cut.
    std::vector<Ref<SceneObject>> sparks;

    // The powered look, which it takes from the first of each kind when it starts.
    Color transfColor = kClear;
    Color cableColor = kClear;
    float gearsSpeed = 0.25f;
};
