#pragma once

#include <vector>

#include "engine/scene/component.h"

class RigidBody;
class WaterBody;

/// Makes a body float in the first water that wets it, and splash as it goes in. The body and its outline are on this
/// object or on its parent.
class BuoyantBody : public Component {
public:
    /// A few circles stand in for the body, or its outline is cut by the water's.
    enum class BuoyancyMethod { Circles, Exact };

    struct Circle {
        static void Describe(Schema<Circle>& schema);

        Vec2 pos{0.0f};
        /// In world units: scale does not reach it.
        float rad = 0.0f;
    };

    static void Describe(Schema<BuoyantBody>& schema);

    float circlesBuoyancyScale = 1.0f;
    /// As it goes into the water.
    SceneEvent<> onSplash;

private:
    void Start() override;
    void FixedUpdate() override;

    template <class T>
    T* OwnOrParents() const;
    std::vector<Vec2> Outline() const;

    // Each is true if that water wets the body.
    bool FloatByCircles(WaterBody& water);
    bool FloatExactly(WaterBody& water);
    void ResistMotion(Vec2 from, Vec2 to, float density);
    void Splash(WaterBody& water);

    BuoyancyMethod buoyancyMethod = BuoyancyMethod::Circles;
    float impactMultiplier = 1.0f;
    std::vector<Circle> pts;
    bool debugMode = false;

    Ref<RigidBody> rb;
    Ref<Collider> pc;
    float startDrag = 0.0f;
    float startAngularDrag = 0.0f;
    /// Local.
    std::vector<Vec2> convex;
    float impactRadius = 0.0f;
    bool isSub = false;
};
