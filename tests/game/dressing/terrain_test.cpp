#include "engine/render/render_system.h"
#include "game/dressing/terrain_mesh.h"
#include "tests/support/test_scene.h"

namespace {

Outline Box(Vec2 min, Vec2 max) { return Outline({min, {max.x, min.y}, max, {min.x, max.y}}); }

float ExposedLength(const Outline& outline, const std::vector<Outline>& others) {
    float length = 0;
    for (const Outline::Edge& edge : outline.ExposedEdges(others)) length += Distance(edge.from, edge.to);
    return length;
}

/// As the fill is drawn at that point: its vertices' colours blended across the triangle that holds it.
Color ShadeAt(const Mesh& mesh, Vec2 point) {
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.triangles[i]];
        const Vertex& b = mesh.vertices[mesh.triangles[i + 1]];
        const Vertex& c = mesh.vertices[mesh.triangles[i + 2]];
        const float area = Cross(b.position - a.position, c.position - a.position);
        if (area == 0) continue;
        const float u = Cross(c.position - b.position, point - b.position) / area;
        const float v = Cross(a.position - c.position, point - c.position) / area;
        if (u < 0 || v < 0 || u + v > 1) continue;
        return a.color * u + b.color * v + c.color * (1 - u - v);
    }
    ADD_FAILURE() << "nothing is drawn at " << point.x << ", " << point.y;
    return kClear;
}

float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.triangles[i + offset]].position; };
        area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST(Terrain, OnlyWhatTouchesANeighbourLosesItsEdge) {
    const Outline floor = Box({0, 0}, {4, 2});
    const std::pair<Outline, float> cases[] = {
        {Box({5, 0}, {6, 2}), 12},   // apart
        {Box({4, 0}, {6, 2}), 10},   // flush
        {Box({4, -1}, {6, 1}), 11},  // a step down
        {Box({1, 1}, {2, 5}), 11},   // sunk into the top
        {Box({3, 0}, {6, 2}), 10},   // overlapping, level with the top and the bottom
        {Box({-1, -1}, {5, 3}), 0},  // all round it
    };
    for (const auto& [neighbour, length] : cases) EXPECT_NEAR(ExposedLength(floor, {neighbour}), length, 1e-4f);
}

TEST(Terrain, TheFillCoversAConcaveOutlineExactlyWhicheverWayItRuns) {
    TestScene scene;
    // Ground, which fades, and a back wall, which does not.
    for (const char* name : {"terrain/heart", "terrain/heart_wall"}) {
        const auto theme = Asset<TerrainTheme>::Load(name);
        std::vector<Vec2> points{{-9, -9}, {9, -9}, {9, 3}, {5, 3}, {2, 0}, {-4, 0}, {-4, 0}, {-4, 2}, {0, 3}, {-9, 3}};
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_NEAR(AreaOf(TerrainMesh::Build(*theme, Outline(points), {}).fill), 18 * 9 + 16.5f + 17, 0.01f)
                << name;
            std::reverse(points.begin(), points.end());
        }
    }
}

// So that a wall which fills the view hides all behind it.
TEST(Terrain, AWallThatDoesNotFadeIsFilledInOnePiece) {
    TestScene scene;
    const auto theme = Asset<TerrainTheme>::Load("terrain/heart_wall");
    const Mesh fill = TerrainMesh::Build(*theme, Box({3, -1}, {40, 30}), {}).fill;
    EXPECT_EQ(fill.triangles.size(), 6u);
    EXPECT_NEAR(AreaOf(fill), 37 * 31, 0.01f);
}

TEST(Terrain, TheFillDarkensInwardsAndNotTowardsANeighbour) {
    TestScene scene;
    const auto theme = Asset<TerrainTheme>::Load("terrain/heart");
    const std::vector<Outline> neighbours{Box({8, -8}, {16, 0})};
    const Mesh fill = TerrainMesh::Build(*theme, Box({0, -8}, {8, 0}), neighbours).fill;
    for (const float x : {2.0f, 4.0f, 7.99f}) EXPECT_LT(Length(ShadeAt(fill, {x, -0.01f}) - kWhite), 0.02f) << x;
    for (const float y : {-2.0f, -4.0f, -6.0f}) {
        EXPECT_LT(Length(ShadeAt(fill, {7.99f, y}) - theme->depthColor), 1e-4f) << y;
    }
}

// The ground is cut into slices, and the light from the open top reaches down through several of them. Where it
// changes only with the depth, the pieces reach across the whole floor, and down through the dark below.
TEST(Terrain, TheFillFadesOverTheWholeReachOfTheLightInFewPieces) {
    TestScene scene;
    const auto theme = Asset<TerrainTheme>::Load("terrain/heart");
    const float reach = theme->fade;
    const Mesh fill = TerrainMesh::Build(*theme, Box({0, -8}, {40, 0}), {}).fill;
    // Far from the sides and from the underside, only the top lights it, evenly along the floor.
    for (const float depth : {0.2f, 0.5f, 0.9f, 1.3f, 2.0f, 5.0f}) {
        const Color shade = ShadeAt(fill, {20, -depth});
        const float light = 1 - std::min(depth / reach, 1.0f);
        // The shade between the corners of a slice is drawn evenly, a little above the square.
        const Color expected = Lerp(theme->depthColor, kWhite, light * light);
        EXPECT_LT(Length(shade - expected), 0.02f) << depth;
        for (const float x : {3.0f, 8.0f, 31.0f, 36.5f})
            EXPECT_LT(Length(ShadeAt(fill, {x, -depth}) - shade), 1e-3f) << x;
    }
    EXPECT_LT(fill.triangles.size() / 3, 100u);
}

TEST(Terrain, APieceLeftFarBehindIsDrawnTheSameOnComingBack) {
    TestScene scene(R"([
        {"name": "camera", "components": {"Camera": {}}},
        {"position": [-3, -2], "components": {"Terrain": {"theme": "terrain/heart", "points": [[0, 0], [6, 0], [6, 2], [0, 2]]}}},
        {"position": [997, -2], "components": {"Terrain": {"theme": "terrain/heart", "points": [[0, 0], [6, 0], [6, 3], [0, 2]]}}}
    ])");
    const auto shoot = [&](float x) {
        scene.Object("camera").SetPosition({x, 0});
        scene.RunFrames();
        return RenderSystem::Get().Capture({160, 90});
    };
    const Picture first = shoot(0);
    // Long enough for the first piece's mesh to go once the second one is built.
    scene.RunFrames(4000);
    shoot(1000);
    EXPECT_EQ(shoot(0).pixels, first.pixels);
}

}  // namespace
