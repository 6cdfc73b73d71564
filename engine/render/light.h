#pragma once

#include "engine/render/listed.h"

struct LightShape;

enum class LightType {
    /// A disc or a cone.
    Point,
    /// Fills an outline, and fades outside it.
    FreeForm,
    /// The ambient light. Where there is none at all, lit things show as they were painted.
    Global,
};

/// Light for lit materials. Lights add up, to at most twice a surface's own colour. Distances are world units
/// whatever the object's scale, and angles are degrees.
class Light : public Listed<Light> {
public:
    static void Describe(Schema<Light>& schema);

    /// The colour times the intensity, as it flickers now.
    Vec3 Brightness() const;
    /// Around all that a point or free-form light reaches.
    Rect Bounds() const;
    LightShape Shape() const;

    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1.0f;
    /// The share of its intensity that it loses at worst, and how often a second it wavers.
    float flicker = 0.0f;
    float flickerSpeed = 7.0f;
    /// Above 1 the light gathers near its source; below, it carries farther.
    float falloffPower = 1.5f;

    // Point: full within the inner bounds, gone at the outer. The cone opens around the object's up.
    float innerRadius = 0.0f;
    float outerRadius = 2.0f;
    float innerAngle = 360.0f;
    float outerAngle = 360.0f;

    /// FreeForm: 3 to 16 corners in the object's own space.
    std::vector<Vec2> points;
    /// FreeForm and Global: how far outside the outline or the region it fades.
    float falloff = 0.5f;
    /// FreeForm: if not 0, it also fades away from the object and is gone at this distance, as a shaft of light does.
    float reach = 0.0f;

    /// How much of the light a ShadowCaster stops. At 0 shadows cost nothing.
    float shadowStrength = 0.0f;
    /// The radius of what shines. The larger it is, the softer the shadows.
    float sourceRadius = 0.12f;

    /// Global: if not zero, it takes the place of the others while the camera is within a box of this size.
    Vec2 regionSize{0.0f};
    /// Global: how much of the other lights shows in the air, over dark surfaces as well as pale.
    float haze = 0.12f;

private:
    void OnLoaded() override;
};
