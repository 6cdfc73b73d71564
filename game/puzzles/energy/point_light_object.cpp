/*
 * Keeps a pair of radii and a pair of angles, and copies each accepted value to all the lamp's
 * lights. Enabling runs the stored values through the same setters that other code calls. Each
 * setter limits the new value by its partner, stores the result, and only then writes it to the
 * lights, so field and lights agree.
 */
#include "game/puzzles/energy/point_light_object.h"

REGISTER_COMPONENT(PointLightObject);

namespace {

constexpr float kUsualInnerRadius = 1.0f;
constexpr float kUsualOuterRadius = 2.0f;
constexpr float kFullTurn = 360.0f;

// The test is exact: 0 gives `usual`, while 0.01 or a negative value is passed on as it is.
float OrIfZero(float value, float usual) { return value == 0.0f ? usual : value; }

}  // namespace

void PointLightObject::Describe(Schema<PointLightObject>& schema) {
    schema.Extends<LightObject>();
    schema.Field("innerRadius", &PointLightObject::innerRadius);
    schema.Field("outerRadius", &PointLightObject::outerRadius);
    schema.Field("innerAngle", &PointLightObject::innerAngle);
    schema.Field("outerAngle", &PointLightObject::outerAngle);
    schema.Operation("SetInnerRadius", &PointLightObject::SetInnerRadius);
    schema.Operation("SetOuterRadius", &PointLightObject::SetOuterRadius);
    schema.Operation("SetInnerAngle", &PointLightObject::SetInnerAngle);
    schema.Operation("SetOuterAngle", &PointLightObject::SetOuterAngle);
}

void PointLightObject::OnEnable() {
    LightObject::OnEnable();
    SetInnerRadius(OrIfZero(innerRadius, kUsualInnerRadius));
    SetOuterRadius(OrIfZero(outerRadius, kUsualOuterRadius));
    SetInnerAngle(OrIfZero(innerAngle, kFullTurn));
    SetOuterAngle(OrIfZero(outerAngle, kFullTurn));
}

void PointLightObject::SetInnerRadius(float radius) {
    // Too large a value is cut, not refused: with an outer radius of 2, asking for 3 stores 2. To
    // raise both, set the outer one first.
    innerRadius = std::min(radius, outerRadius);
    SetOnLights(&Light::innerRadius, innerRadius);
}

void PointLightObject::SetOuterRadius(float radius) {
    // With an inner radius of 1, asking for 0.5 stores 1, so to shrink both, set the inner one
    // first.
    outerRadius = std::max(radius, innerRadius);
    SetOnLights(&Light::outerRadius, outerRadius);
}

void PointLightObject::SetInnerAngle(float degrees) {
    innerAngle = std::min(degrees, outerAngle);
    SetOnLights(&Light::innerAngle, innerAngle);
}

void PointLightObject::SetOuterAngle(float degrees) {
    outerAngle = std::max(degrees, innerAngle);
    SetOnLights(&Light::outerAngle, outerAngle);
}
