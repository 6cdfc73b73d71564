/*
 * Checks the polygon functions on small shapes whose answers can be worked out by hand: hulls,
 * areas, centroids, corner removal, clipping and crossings. Many cases are degenerate on purpose,
 * with empty, repeated or collinear points, since these must give empty or zero results and not
 * fail.
 */
#include "game/puzzles/water/geometry.h"

#include <algorithm>

#include "tests/support/test_scene.h"

namespace {

using namespace Geometry;

const Polygon kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(Geometry, WrapsHullsEvenRoundRepeatsAndLines) {
    // Hulls start at the leftmost point and run clockwise, with y up. For points on one line the
    // corners kept depend on the input order, as the third and fourth cases show.
    const std::pair<Polygon, Polygon> cases[] = {
        {kSquare, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{{1, 1}, {0, 0}, {0, 0}, {1, 3}, {1, 3}, {3, 0}}, {{0, 0}, {1, 3}, {3, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}}},
        {{{1, 0}, {2, 0}, {0, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {{{2, 2}, {2, 2}}, {{2, 2}}},
        {{}, {}},
    };
    for (const auto& [points, hull] : cases) EXPECT_EQ(ConvexHull(points), hull) << points.size() << " points";
}

TEST(Geometry, APointOnAnEdgeCostsTheHullNoCornerInAnyOrder) {
    // Has to start sorted, or next_permutation would not visit all 720 orders.
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    // Four corners of a 2 by 2 square and two points on its edges, so the area must be 4 whatever
    // the order.
    const Polygon all{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 2}, {0, 1}};
    do {
        Polygon points;
        for (int i : order) points.push_back(all[i]);
        ASSERT_EQ(PolyArea(ConvexHull(points)), 4.0f) << testing::PrintToString(order);
    } while (std::ranges::next_permutation(order).found);
}

TEST(Geometry, NothingFlatOrEmptyHasAnAreaOrStopsAnything) {
    const Polygon flat[] = {{}, {{1, 1}}, {{1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}};
    for (const Polygon& points : flat) {
        // Starts at 1 so that the 0 expected below must have been written by the call.
        float area = 1.0f;
        EXPECT_EQ(PolyCentroid(points, area), Vec2(0.0f)) << points.size() << " points";
        EXPECT_EQ(area, 0.0f);
        EXPECT_EQ(PolyArea(points), 0.0f);
        EXPECT_LE(DissolveClose(points, 0.001f).size(), points.size());
        EXPECT_LE(DissolveColinear(points, 0.001f).size(), points.size());
        EXPECT_EQ(PolyArea(ClipPoly(kSquare, points)), 0.0f);
        EXPECT_LE(ClipPoly(points, kSquare).size(), 2 * kSquare.size());
    }
    // An empty first polygon does not clip: the second comes back whole.
    EXPECT_EQ(ClipPoly({}, kSquare), kSquare);
    EXPECT_EQ(GetLeftIndex(Polygon{}), -1);
}

TEST(Geometry, DissolvesSpareCorners) {
    // The limit acts on the squared distance: 0.02 squared is 0.0004, below 0.001, so that corner
    // goes, while 0.04 squared is 0.0016 and stays.
    EXPECT_EQ(DissolveClose(Polygon{{0, 0}, {0.02f, 0}, {0.04f, 0}, {0, 1}}, 0.001f),
              (Polygon{{0, 0}, {0.04f, 0}, {0, 1}}));
    // When fewer than three corners would remain, the result is empty.
    EXPECT_EQ(DissolveClose(Polygon{{0, 0}, {0.01f, 0}}, 0.001f), Polygon{});
    EXPECT_EQ(DissolveColinear(Polygon{{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 0.001f), (Polygon{{0, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(DissolveColinear(Polygon{{0, 0}, {1, 0}, {2, 0}}, 0.001f), Polygon{});
}

TEST(Geometry, ClipsByAMaskOfEitherWindingFarFromTheOrigin) {
    // Products of such coordinates reach 75000, where floats are about 0.008 apart, coarser than
    // the 0.001 allowed below.
    const Vec2 far(150.0f, 500.0f);
    Polygon mask = kSquare;
    Polygon water{{-5, -5}, {-5, 0.1f}, {5, 0.1f}, {5, -5}};
    for (Vec2& corner : mask) corner += far;
    for (Vec2& corner : water) corner += far;
    for (int turn = 0; turn < 2; ++turn) {
        float area = 0.0f;
        // The overlap is a strip 1 wide and 0.1 high, hence the centre at (0.5, 0.05). The signed
        // area stays negative whichever way the mask winds.
        EXPECT_LT(Distance(PolyCentroid(ClipPoly(mask, water), area), far + Vec2(0.5f, 0.05f)), 0.001f);
        EXPECT_NEAR(area, -0.1f, 0.001f);
        std::ranges::reverse(mask);
    }
    EXPECT_EQ(ClipPoly(kSquare, water), Polygon{});
}

TEST(Geometry, FindsWhereLinesSegmentsAndBoxesMeet) {
    Vec2 point;
    // A line is given as a point and a direction: from (0, 0) along x and from (3, 1) along y,
    // which meet at (3, 0). Taken as segments of that length they do not reach each other.
    EXPECT_TRUE(LLInt({0, 0}, {1, 0}, {3, 1}, {0, 1}, point));
    EXPECT_EQ(point, Vec2(3, 0));
    EXPECT_FALSE(SSInt({0, 0}, {1, 0}, {3, 1}, {0, 1}));
    // Directions (1, 1) and (2, 2) are parallel, so there is no meeting point.
    EXPECT_FALSE(LLInt({0, 0}, {1, 1}, {3, 1}, {2, 2}));

    const Rect box{{0, 0}, {1, 1}};
    EXPECT_TRUE(LineAABB(box, {-1, 0.5f}, {2, 0.6f}));
    EXPECT_FALSE(LineAABB(box, {-1, 0.5f}, {0.5f, 2}));
}

}  // namespace
