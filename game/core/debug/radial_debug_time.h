#pragma once

#include "engine/scene/component.h"

class Image;

/// Shows a time running out as an image that empties.
class RadialDebugTime : public Component {
public:
    static void Describe(Schema<RadialDebugTime>& schema);

    void SetTime(float seconds) { time = seconds; }
    void StartAnim();

private:
    Routine Anim();

    Ref<Image> image;
    float time = 0.0f;

    RoutineHandle _anim;
};
