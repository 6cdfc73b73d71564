#pragma once

#include "game/puzzles/energy/light_object.h"

/// A lamp whose lights are discs or cones. Each inner bound is kept within its outer one.
class PointLightObject : public LightObject {
public:
    static void Describe(Schema<PointLightObject>& schema);

    void SetInnerRadius(float radius);
    void SetOuterRadius(float radius);
    void SetInnerAngle(float degrees);
    void SetOuterAngle(float degrees);

private:
    void OnEnable() override;

    // 0 stands for the usual value.
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    float innerAngle = 0.0f;
    float outerAngle = 0.0f;
};
