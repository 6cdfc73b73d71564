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
    int seamVertices = 0;
    for (const Vertex& vertex : TerrainMesh::Build(*theme, Box({0, -8}, {8, 0}), neighbours).fill.vertices) {
        if (vertex.position.y == 0) EXPECT_LT(Length(vertex.color - kWhite), 1e-3f);
        if (vertex.position.x != 8 || std::abs(vertex.position.y + 4) > 2) continue;
        EXPECT_EQ(vertex.color, theme->depthColor);
        ++seamVertices;
    }
    EXPECT_GT(seamVertices, 0);
}

// The ground is cut into slices, and the light from the open top reaches down through several of them.
TEST(Terrain, TheFillFadesOverTheWholeReachOfTheLight) {
    TestScene scene;
    const auto theme = Asset<TerrainTheme>::Load("terrain/heart");
    const float reach = theme->fade;
    int halfLit = 0;
    int dark = 0;
    for (const Vertex& vertex : TerrainMesh::Build(*theme, Box({0, -8}, {8, 0}), {}).fill.vertices) {
        // Far from the sides and from the underside, only the top lights it.
        const float depth = -vertex.position.y;
        if (std::abs(vertex.position.x - 4) > 2 || depth > 6) continue;
        if (depth > reach * 0.3f && depth < reach * 0.8f) {
            EXPECT_NE(vertex.color, theme->depthColor) << depth;
            EXPECT_GT(Length(vertex.color - kWhite), 1e-3f) << depth;
            ++halfLit;
        } else if (depth > reach) {
            EXPECT_EQ(vertex.color, theme->depthColor) << depth;
            ++dark;
        }
    }
    EXPECT_GT(halfLit, 2);
    EXPECT_GT(dark, 0);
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
