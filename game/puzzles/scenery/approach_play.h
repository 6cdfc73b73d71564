#pragma once

#include "engine/scene/component.h"

class SoundEmitter;

/// A sound with a parameter that follows her distance: `max` where the curve is 0, and `min` where it is 1.
class ApproachPlay : public Component {
public:
    static void Describe(Schema<ApproachPlay>& schema);

private:
    void Update() override;
    void Follow(Vec2 offset);

    Ref<SoundEmitter> sfx_emmiter;
    int indexParamter = 0;
    bool stopWithOutOfRage = true;
    /// Drives that global parameter, and leaves the emitter alone.
    bool changeAGloalParameter = false;
    std::string gloalParameter;
    /// Who listens, if not she.
    Ref<SceneObject> target;
    float _distance = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
    /// Over the share of the distance, for each side. With `useY`, left is above and right is below.
    Curve animationCurveLerpLeft = Curve::Linear();
    Curve animationCurveLerpRight = Curve::Linear();
    bool useY = false;
};
