#include "game/puzzles/water/water_body.h"

#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(WaterBody);

namespace {

constexpr float kHalf = 0.5f;

}  // namespace

void WaterBody::Describe(Schema<WaterBody>& schema) {
    schema.Field("debugMode", &WaterBody::debugMode);
    schema.Field("dontReceiveImpact", &WaterBody::dontReceiveImpact);
    schema.Field("tension", &WaterBody::tension);
    schema.Field("nodeMass", &WaterBody::nodeMass);
    schema.Field("maxVelocity", &WaterBody::maxVelocity);
    schema.Field("waterLevel", &WaterBody::waterLevel);
    schema.Field("damp", &WaterBody::damp);
    schema.Field("frequency", &WaterBody::frequency);
    schema.Field("amplitude", &WaterBody::amplitude);
    schema.Field("speed", &WaterBody::speed);
    schema.Field("overlapFrequency", &WaterBody::overlapFrequency);
    schema.Field("density", &WaterBody::density);
    schema.Field("drag", &WaterBody::drag);
    schema.Field("angularDrag", &WaterBody::angularDrag);
    schema.Field("resolution", &WaterBody::resolution);
    schema.Field("genSurface", &WaterBody::genSurface);
    schema.Status("top", [](const WaterBody& water) { return water.bounds.max.y; });
    schema.Operation("AddImpact", &WaterBody::AddImpact);
}

void WaterBody::OnLoaded() {
    mf = Get<MeshRenderer>();
    Require(static_cast<bool>(mf), "needs a MeshRenderer");
    Require(resolution >= 1, "needs a resolution of at least 1");
}

void WaterBody::Start() {
    GenWater(resolution, genSurface);
    vels.assign(resolution + 1, 0.0f);
    if (!dontReceiveImpact) waterBodies.emplace_back(this);
    GenPoly();
}

void WaterBody::OnDestroy() { std::erase(waterBodies, this); }

void WaterBody::GenWater(int columns, bool withSurface) {
    Mesh& mesh = mf->EditMesh();
    mesh.Clear();
    mesh.name = "WaterBody";
    const auto addVertex = [&](Vec3 position, Vec2 uv) {
        verts.push_back(position);
        mesh.vertices.push_back({.position = position, .uv = uv, .local = Vec2(position) + kHalf});
    };
    const auto count = static_cast<uint32_t>(columns);
    const auto share = [&](uint32_t column) { return static_cast<float>(column) / static_cast<float>(count); };

    for (uint32_t i = 0; i <= count; ++i) {
        addVertex({share(i) - kHalf, kHalf, 0.0f}, {share(i), 1.0f});
        addVertex({share(i) - kHalf, -kHalf, 0.0f}, {share(i), 0.0f});
    }
    for (uint32_t top = 0; top < 2 * count; top += 2) {
        mesh.triangles.insert(mesh.triangles.end(), {top + 2, top + 1, top, top + 1, top + 2, top + 3});
    }
    if (!withSurface) return;

    const uint32_t back = 2 * count + 2;
    for (uint32_t i = 0; i <= count; ++i) addVertex({share(i) - kHalf, kHalf, kHalf}, Vec2(0.0f));
    for (uint32_t i = 0; i < count; ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {2 * i, back + i, 2 * i + 2, back + i, back + i + 1, 2 * i + 2});
    }
}

void WaterBody::FixedUpdate() {
    Mesh& mesh = mf->EditMesh();
    float highest = 0.0f;
    for (int column = 0; column <= resolution; ++column) {
        StepNode(column);
        mesh.vertices[2 * column].position = Node(column);
        highest = std::max(highest, Node(column).y);
    }
    GenPoly();
    const Vec2 scale = Object().Scale();
    bounds = {Position() - scale * kHalf, Position() + scale * Vec2(kHalf, highest)};
}

void WaterBody::StepNode(int column) {
    Vec3& node = Node(column);
    float& velocity = vels[column];
    velocity += (waterLevel + OverlapSin(node.x) - node.y) * tension * kHalf;
    if (column > 0) velocity += (Node(column - 1).y - node.y) * tension;
    if (column < resolution) velocity += (Node(column + 1).y - node.y) * tension;
    velocity = Clamp(velocity * damp, -maxVelocity, maxVelocity);
    node.y += velocity;
}

float WaterBody::OverlapSin(float offset) const {
    const float phase = frequency * offset;
    return std::sin(phase) * std::sin(Time::Now() * speed + phase * overlapFrequency) * amplitude;
}

void WaterBody::GenPoly() {
    const Affine& toWorld = Object().ToWorld();
    asPoly.clear();
    asPoly.push_back(toWorld.Point({-kHalf, -kHalf}));
    for (int column = 0; column <= resolution; ++column) asPoly.push_back(toWorld.Point(Node(column)));
    asPoly.push_back(toWorld.Point({kHalf, -kHalf}));
}

float WaterBody::GetSubmerged(Vec2 point) const {
    const Vec2 scale = Object().Scale();
    const Vec2 offset = point - Position();
    const auto gap = [&](int column) { return std::abs(Node(column).x * scale.x - offset.x); };
    int nearest = 0;
    for (int column = 1; column <= resolution; ++column) {
        if (gap(column) < gap(nearest)) nearest = column;
    }
    return Node(nearest).y * scale.y - offset.y;
}

void WaterBody::AddImpact(float x, float radius, float force) {
    if (radius <= 0.0f) return;
    const float width = Object().Scale().x;
    for (int column = 0; column < std::ssize(vels); ++column) {
        const float distance = (Node(column).x * width + Position().x - x) / radius;
        const float falloff = std::max(1.0f - distance * distance, 0.0f);
        vels[column] += falloff * force / (nodeMass * nodeMass) * Time::kFixedStep;
    }
}
