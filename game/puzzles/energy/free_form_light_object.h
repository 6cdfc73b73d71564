#pragma once

#include "game/puzzles/energy/light_object.h"

class LineRenderer;

/// A lamp whose lights fill an outline. It keeps a record of that outline; the lights themselves give the shape.
class FreeFormLightObject : public LightObject {
public:
    static void Describe(Schema<FreeFormLightObject>& schema);

    void SetFalloff(float value) { falloff = value; }
    const std::vector<Vec3>& GetPositions() const { return _positions; }

private:
    void OnEnable() override;

    float falloff = 0.0f;
    Vec2 falloffOffset{0.0f};
    Ref<LineRenderer> linePoints;
    std::vector<Vec3> _positions;
    std::vector<Ref<Objects>> points;
};
