/*
 * Turns a light's fields into the numbers that drawing works with. Shape gathers them, taking its
 * colour from Brightness and its area from Bounds. Nothing is kept between calls, so each one
 * follows the fields, the object's transform and the clock as they are then.
 */
#include "engine/render/light.h"

#include "engine/render/view.h"

REGISTER_COMPONENT(Light);

void Light::Describe(Schema<Light>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("type", &Light::type);
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("flicker", &Light::flicker);
    schema.Field("flickerSpeed", &Light::flickerSpeed);
    schema.Field("falloffPower", &Light::falloffPower);
    schema.Field("innerRadius", &Light::innerRadius);
    schema.Field("outerRadius", &Light::outerRadius);
    schema.Field("innerAngle", &Light::innerAngle);
    schema.Field("outerAngle", &Light::outerAngle);
    schema.Field("points", &Light::points);
    schema.Field("falloff", &Light::falloff);
    schema.Field("reach", &Light::reach);
    schema.Field("shadowStrength", &Light::shadowStrength);
    schema.Field("sourceRadius", &Light::sourceRadius);
    schema.Field("regionSize", &Light::regionSize);
    schema.Field("haze", &Light::haze);
}

void Light::OnLoaded() {
    // Checked at loading only. Code that changes the points later relies on the guards in Bounds
    // and Shape.
    Require(type != LightType::FreeForm || (points.size() >= 3 && points.size() <= LightShape::kMaxOutline),
            "a free-form light needs 3 to 16 points");
}

Vec3 Light::Brightness() const {
    const auto lamp = static_cast<float>(Id().index % 256);  // so that no two waver together
    // With flicker 0.2, a noise of 0.5 makes a dip of 0.1, so nine tenths of the intensity is
    // left.
    const float dip = flicker > 0.0f ? flicker * SmoothNoise(Time::Now() * flickerSpeed, lamp) : 0.0f;
    return Vec3(color) * (intensity * (1.0f - dip));
}

Rect Light::Bounds() const {
    // An outline with no points falls back to the square around the outer radius: radius 2 gives a
    // square of side 4.
    if (type != LightType::FreeForm || points.empty()) return Rect::Around(Position(), Vec2(outerRadius * 2.0f));
    // The falloff is added after the transform because it is in world units and must not scale
    // with the object.
    return Object().ToWorld().Bounds(Rect::Holding(points)).Grown(falloff);
}

LightShape Light::Shape() const {
    LightShape shape{
        .area = Bounds(),
        .color = Brightness(),
        .position = Position(),
        .falloffPower = falloffPower,
        .sourceRadius = std::max(sourceRadius, 0.01f),
        .shadowStrength = Clamp01(shadowStrength),
    };
    if (type == LightType::FreeForm) {
        shape.outerRadius = reach;
        shape.falloff = falloff;
        // Anything past the outline's fixed capacity is dropped, as the loop below writes straight
        // into that array.
        shape.outlineSize = static_cast<int>(std::min(points.size(), LightShape::kMaxOutline));
        for (int i = 0; i < shape.outlineSize; ++i) shape.outline[i] = Object().PointToWorld(points[i]);
        return shape;
    }

    shape.innerRadius = innerRadius;
    shape.outerRadius = outerRadius;
    // Normalized because the object's scale would otherwise lengthen the axis.
    shape.direction = Normalized(Object().ToWorld().y);
    // A cone that opens all the way round has no edge to fade towards.
    if (outerAngle < 360.0f) {
        // An inner angle wider than the cone is cut down to it. An outer angle of 90 gives a half
        // angle of 45 degrees, about 0.785 radians.
        shape.innerHalfAngle = std::min(innerAngle, outerAngle) * 0.5f * kDegToRad;
        shape.outerHalfAngle = outerAngle * 0.5f * kDegToRad;
    }
    return shape;
}
