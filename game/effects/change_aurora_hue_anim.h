#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Makes an aurora's sprites drift through the hues, for good. Each start adds to the speed.
class ChangeAuroraHueAnim : public Component {
public:
    static void Describe(Schema<ChangeAuroraHueAnim>& schema);

    /// The endless drift, for the caller to start on this component.
    Routine ChangeAnim();
    void StartChange() { StartRoutine(ChangeAnim()); }

private:
    void OnDisable() override { StopAllRoutines(); }

    std::vector<Ref<SpriteRenderer>> sprites;
    /// Turns of the colour wheel in a second.
    float _speed = 1.0f;
};
