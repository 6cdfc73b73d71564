#pragma once

#include <vector>

#include "engine/scene/component.h"

class MeshRenderer;

/// A body of water that fills its object's unit square. Its top edge is a row of sprung nodes, which follow a wave and
/// pass splashes on to each other. Its measures are in that square, so they grow with the object's scale.
class WaterBody : public Component {
public:
    static void Describe(Schema<WaterBody>& schema);

    /// How far a world point is below the nearest node. Negative above the water.
    float GetSubmerged(Vec2 point) const;
    /// Pushes the surface within `radius` of the world's `x`. A negative force pushes down.
    void AddImpact(float x, float radius, float force);
    /// The wave's height now, at a local x.
    float OverlapSin(float offset) const;

    /// Those that things float in, in the order in which they started.
    static inline std::vector<Ref<WaterBody>> waterBodies;

    float density = 0.997f;
    // Given to a body that floats by circles.
    float drag = 2.0f;
    float angularDrag = 2.0f;

    /// Local. A top node and then a bottom vertex for each column, followed by the back edge if there is one.
    std::vector<Vec3> verts;
    // In the world, as of the last step. The outline runs clockwise from the bottom left corner.
    Rect bounds;
    std::vector<Vec2> asPoly;

private:
    void OnLoaded() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void GenWater(int columns, bool withSurface);
    void GenPoly();
    void StepNode(int column);
    Vec3& Node(int column) { return verts[2 * column]; }
    const Vec3& Node(int column) const { return verts[2 * column]; }

    bool debugMode = false;
    bool dontReceiveImpact = false;

    float tension = 0.015f;
    float nodeMass = 1.5f;
    float maxVelocity = 0.02f;  // a step
    float waterLevel = 0.5f;
    float damp = 0.98f;

    float frequency = 20.0f;  // radians across the water
    float amplitude = 0.02f;
    float speed = 3.0f;  // radians a second
    float overlapFrequency = 0.2f;

    /// The number of columns.
    int resolution = 20;
    /// Adds a still back edge, and a strip from the nodes to it.
    bool genSurface = false;

    Ref<MeshRenderer> mf;
    /// One for each node.
    std::vector<float> vels;
};
