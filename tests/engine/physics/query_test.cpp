/*
 * Checks what rays, casts and overlaps report, and how a polygon is filled. Each test builds a
 * PhysicsScene, asks through the static Physics calls and often joins the names of the colliders
 * found, with NamesOf, into one string. The order in that string counts: casts list the nearest
 * first, while the overlaps here are expected in the order the colliders were created. Results
 * land in a buffer that the test owns, so a later query into the same buffer replaces them.
 */
#include "tests/engine/physics/physics_scene.h"

namespace {

std::string NamesOf(Physics::Hits hits) {
    std::string names;
    for (const RaycastHit& hit : hits) names += hit.collider->Name();
    return names;
}

std::string NamesOf(Physics::Colliders colliders) {
    std::string names;
    for (const Collider* collider : colliders) names += collider->Name();
    return names;
}

// The probe runs 0.01 below the feet, so it meets the floor only while the walker stays less than
// 0.01 above it. With the feet at 0.005 the ray starts at y = -0.005, already inside the floor,
// hence the distance of exactly 0.
TEST(Queries, ALevelProbeJustUnderHerFeetFindsTheFloorOnEveryStepOfALanding) {
    for (const float height : {0.0f, 0.3f, 1.1f, 4.0f}) {
        PhysicsScene scene;
        BoxCollider& floor = scene.Floor();
        RigidBody& walker = scene.Walker({0.0f, height});
        scene.RunUntil([&] { return FeetOf(walker) < 0.01f; });
        // The first pass checks the very step on which the walker landed, since the scene advances
        // only after the body of the loop.
        for (int step = 0; step < 60; ++step, scene.RunFrames()) {
            const RaycastHit hit = Physics::Raycast({-0.04f, FeetOf(walker) - 0.01f}, kRight, 0.08f);
            ASSERT_EQ(hit.collider, &floor) << "from " << height << ", step " << step;
            EXPECT_EQ(hit.distance, 0.0f);
        }
    }
}

TEST(Queries, RaysMeetEveryKindOfShapeAtItsSurface) {
    struct Case {
        const char* collider;
        Vec2 point;
        Vec2 normal;
    };
    // Boxes and polygons are met 0.01 outside their outline, round shapes right on it. The rounded
    // box gives 1 + 0.5 + 0.2 + 0.01 = 1.71. The circle gives sqrt(0.25 - 0.09) = 0.4, with the
    // normal (0.3, 0.4) / 0.5. The capsule's upper cap is centred at y = 1 with the same radius,
    // hence 1.4.
    const Case cases[] = {
        {R"("BoxCollider": {"size": [2, 1]})", {0.3f, 0.51f}, kUp},
        {R"("BoxCollider": {"size": [2, 1], "edgeRadius": 0.2, "offset": [0, 1]})", {0.3f, 1.71f}, kUp},
        {R"("CircleCollider": {"radius": 0.5})", {0.3f, 0.4f}, {0.6f, 0.8f}},
        {R"("CapsuleCollider": {"size": [1, 3]})", {0.3f, 1.4f}, {0.6f, 0.8f}},
        // A cup, wound clockwise: the ray falls to the bottom of the hollow.
        {R"("PolygonCollider": {"points": [[-2,0], [-2,2], [-1,2], [-1,1], [1,1], [1,2], [2,2], [2,0]]})",
         {0.3f, 1.01f},
         kUp},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.collider);
        PhysicsScene scene(fmt::format(R"([{{"scale": [-1, 1], "components": {{{}}}}}])", test.collider));
        // The direction is 7 long, yet the distance is expected in world units: from y = 5 to the
        // plain box it is 4.49, not a seventh of that.
        const RaycastHit hit = Physics::Raycast({0.3f, 5.0f}, {0.0f, -7.0f}, kInfinity);
        EXPECT_THAT(hit.point, IsNear(test.point, 1e-4f));
        EXPECT_THAT(hit.normal, IsNear(test.normal, 1e-4f));
        EXPECT_NEAR(hit.distance, 5.0f - test.point.y, 1e-4f);

        // Ending the ray 0.001 before the surface must miss, and a miss still has a defined point,
        // zero.
        const RaycastHit tooShort = Physics::Raycast({0.3f, 5.0f}, kDown, hit.distance - 0.001f);
        EXPECT_FALSE(tooShort);
        EXPECT_EQ(tooShort.point, Vec2(0.0f));
    }
}

// The boxes are created as C, A, B but stand in the order A, B, C along the ray, so sorted hits
// cannot be mistaken for creation order. With room for two, the nearest two must be kept, not the
// first two found.
TEST(Queries, HitsComeNearestFirstAndObeyTheFilterAndTheBuffer) {
    PhysicsScene scene;
    scene.Box("C", {6.0f, 0.0f}, Vec2(1.0f));
    scene.Box("A", {2.0f, 0.0f}, Vec2(1.0f)).SetTrigger(true);
    scene.Box("B", {4.0f, 0.0f}, Vec2(1.0f)).Object().SetLayer(Layers::Find("Ground"));

    RaycastHit buffer[4];
    const auto cast = [&](ContactFilter filter, size_t room) {
        return NamesOf(Physics::RaycastAll(Vec2(0.0f), kRight, 10.0f, filter, {buffer, room}));
    };
    EXPECT_EQ(cast({}, 4), "ABC");
    EXPECT_EQ(cast({}, 2), "AB");
    // Solids leaves out A, which is a trigger; the empty filter above lets it through.
    EXPECT_EQ(cast(ContactFilter::Solids(), 4), "BC");
    EXPECT_EQ(cast(LayerMask::Of({"Ground"}), 4), "B");
}

TEST(Queries, ACastWithNoDirectionOrNoDistanceIsAnOverlap) {
    PhysicsScene scene;
    scene.Floor();
    // Either a zero direction or a zero distance keeps the circle where it is. From y = 0.05 its
    // radius of 0.07 reaches the floor's surface at 0.01; from 0.09 it ends at 0.02 and misses,
    // though a real cast downwards would hit.
    for (const auto& [direction, distance] : {std::pair{Vec2(0.0f), 5.0f}, {kDown, 0.0f}}) {
        EXPECT_THAT(Physics::CircleCast({1.0f, 0.05f}, 0.07f, direction, distance).point,
                    IsNear(Vec2(1.0f, 0.01f), 1e-4f));
        EXPECT_FALSE(Physics::CircleCast({1.0f, 0.09f}, 0.07f, direction, distance));
    }
}

// The one frame is run before the changes. After it, each query must see a new transform, scale or
// enabled state without another step.
TEST(Queries, SeeWhatWasWrittenEarlierInTheSameFrame) {
    PhysicsScene scene;
    RigidBody& crate = scene.Crate("Crate", Vec2(0.0f));
    BoxCollider& arm = scene.Box("Arm", {2.0f, 0.0f}, Vec2(0.2f), &crate.Object());
    BoxCollider& wall = scene.Box("Wall", {-9.0f, 0.0f}, Vec2(1.0f));
    scene.RunFrames();

    // A quarter turn carries the arm's local (2, 0) to (0, 2), so it now lies at (10, 2) although
    // only its parent was written.
    crate.Object().SetPositionAndRotation({10.0f, 0.0f}, 90.0f);
    EXPECT_EQ(Physics::OverlapCircle({10.0f, 2.0f}, 0.01f), &arm);
    wall.Object().SetLocalScale({1.0f, 10.0f});
    // Turned by 90 degrees the box spans x from -9 to -5 at y = 4. It meets the wall, whose right
    // side is at -8.5, only if both the angle and the new height of 10 are taken into account.
    EXPECT_EQ(Physics::OverlapBox({-7.0f, 4.0f}, {0.1f, 4.0f}, 90.0f), &wall);
    wall.SetEnabled(false);
    Collider* buffer[2];
    // The corners are given from upper right to lower left, so the area must be put in order
    // first. The crate reaches up to y = 0.25 and stays below it.
    EXPECT_THAT(Physics::OverlapAreaAll({20.0f, 5.0f}, {-20.0f, 1.0f}, {}, buffer), testing::ElementsAre(&arm));
}

TEST(Queries, ACastOfAColliderSkipsItsOwnBodyAndFindsACornerAgainstItsFace) {
    PhysicsScene scene;
    RigidBody& gate = scene.Crate("Gate", Vec2(0.0f), {4.0f, 1.0f});
    scene.Box("Trim", {0.0f, -0.5f}, Vec2(0.3f), &gate.Object());
    // A square of side sqrt(0.5) has a half diagonal of 0.5, so its upper corner is at y = -1.5.
    scene.Box("Spike", {1.0f, -2.0f}, Vec2(std::sqrt(0.5f))).Object().SetRotation(45.0f);

    RaycastHit buffer[4];
    ASSERT_EQ(NamesOf(Physics::CastAll(*gate.Get<Collider>(), kDown, 5.0f, {}, buffer)), "Spike");
    EXPECT_THAT(buffer[0].point, IsNear(Vec2(1.0f, -1.49f), 1e-3f));
    EXPECT_THAT(buffer[0].normal, IsNear(kUp, 1e-3f));
    // Both surfaces count 0.01 outwards: the gate's underside at -0.51 and the corner at -1.49 are
    // 0.98 apart.
    EXPECT_NEAR(buffer[0].distance, 0.98f, 1e-3f);
    EXPECT_EQ(NamesOf(Physics::CastAll(gate, kDown, 5.0f, {}, buffer)), "Spike");

    // An overlap, unlike a cast, does report another collider of the same body.
    Collider* overlaps[4];
    EXPECT_THAT(Physics::OverlapAll(*gate.Get<Collider>(), {}, overlaps),
                testing::ElementsAre(&scene.Get<Collider>("Trim")));
}

TEST(Queries, FindAColliderFromEveryPartOfItHoweverLongAndAfterEveryMove) {
    PhysicsScene scene;
    scene.Floor(-100.0f, 100.0f);
    scene.Box("Post", {4.0f, 4.0f}, Vec2(1.0f));
    scene.Box("Pole", {-3.0f, 20.0f}, {0.5f, 40.0f});
    BoxCollider& lamp = scene.Box("Lamp", {1.0f, 2.0f}, Vec2(0.5f));
    lamp.SetTrigger(true);
    BoxCollider& outpost = scene.Box("Outpost", {1e5f, 0.0f}, Vec2(1.0f));
    scene.RunFrames();

    Collider* buffer[8];
    // A probe of 0.1 by 0.1 around the point. Near x = 1e5 floats are 1/128 apart, so its margins
    // of 0.05 survive the rounding there.
    const auto at = [&](Vec2 point) {
        return NamesOf(Physics::OverlapAreaAll(point - Vec2(0.05f), point + Vec2(0.05f), {}, buffer));
    };
    for (const Vec2 corner : {Vec2(-1.0f), {-1.0f, 1.0f}, {1.0f, -1.0f}, Vec2(1.0f)}) {
        EXPECT_EQ(at(Vec2(4.0f) + corner * 0.4f), "Post") << corner.x << ", " << corner.y;
    }
    // An area that holds the whole post must still list it once.
    EXPECT_EQ(NamesOf(Physics::OverlapAreaAll(Vec2(3.0f), Vec2(5.0f), {}, buffer)), "Post");
    EXPECT_EQ(at({-95.0f, -0.1f}), "Floor");
    EXPECT_EQ(at({-3.0f, 39.9f}), "Pole");
    EXPECT_EQ(at({1e5f, 0.4f}), "Outpost");
    outpost.SetEnabled(false);
    EXPECT_EQ(at({1e5f, 0.4f}), "");
    EXPECT_EQ(NamesOf(Physics::OverlapAreaAll({-100.0f, -1.0f}, {100.0f, 40.0f}, {}, buffer)), "FloorPostPoleLamp");

    // A short way, and then a long one.
    lamp.Object().SetPosition({1.5f, 2.0f});
    // The lamp is 0.5 wide, so its move from 1.0 to 1.5 makes it cover 1.25 to 1.75: the new place
    // is found and the old centre is free.
    EXPECT_EQ(at({1.7f, 2.0f}), "Lamp");
    EXPECT_EQ(at({1.0f, 2.0f}), "");
    lamp.Object().SetPosition({30.0f, 2.0f});
    EXPECT_EQ(at({30.2f, 2.0f}), "Lamp");
    EXPECT_EQ(at({1.7f, 2.0f}), "");
    lamp.SetEnabled(false);
    EXPECT_EQ(at({30.2f, 2.0f}), "");
}

TEST(Queries, FindEachOfManySmallCollidersCloseTogetherAsTheyComeAndGo) {
    PhysicsScene scene;
    std::vector<BoxCollider*> boxes;
    for (const char name : std::string_view("ABCDEF")) {
        // Centres run from 0.5 to 3.5 in steps of 0.6 with sides of 0.2, so the small probe can
        // meet only one box at a time.
        const float x = 0.5f + 0.6f * static_cast<float>(boxes.size());
        boxes.push_back(&scene.Box(std::string(1, name), {x, 2.0f}, Vec2(0.2f)));
    }
    scene.RunFrames();

    Collider* buffer[8];
    const auto at = [&](Vec2 point) {
        return NamesOf(Physics::OverlapAreaAll(point - Vec2(0.05f), point + Vec2(0.05f), {}, buffer));
    };
    const auto all = [&] { return NamesOf(Physics::OverlapAreaAll({0.1f, 1.5f}, {3.9f, 2.5f}, {}, buffer)); };
    const auto centre = [&](int i) { return boxes[i]->Object().Position(); };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(at(centre(i)), boxes[i]->Name());
    EXPECT_EQ(all(), "ABCDEF");

    boxes[1]->SetEnabled(false);
    boxes[3]->SetEnabled(false);
    EXPECT_EQ(all(), "ACEF");
    for (const int i : {0, 2, 4, 5}) EXPECT_EQ(at(centre(i)), boxes[i]->Name());
    EXPECT_EQ(at(centre(1)), "");

    // A little way, then into the next column of the level and back.
    boxes[4]->Object().SetPosition({2.9f, 2.3f});
    EXPECT_EQ(at({2.9f, 2.3f}), "E");
    EXPECT_EQ(at({2.9f, 2.0f}), "");
    boxes[4]->Object().SetPosition({6.0f, 2.0f});
    EXPECT_EQ(all(), "ACF");
    boxes[4]->Object().SetPosition({2.9f, 2.0f});
    boxes[1]->SetEnabled(true);
    // The box that was enabled again takes its old place in the order rather than the end; D is
    // still disabled.
    EXPECT_EQ(all(), "ABCEF");
    EXPECT_EQ(at(centre(5)), "F");
}

TEST(Queries, FindTheCollidersOfALayerAsItFillsAndEmpties) {
    PhysicsScene scene;
    scene.Floor();
    std::vector<BoxCollider*> boxes;
    for (const char name : std::string_view("abcdefghijklmnopqrst")) {
        BoxCollider& box = scene.Box(std::string(1, name), {static_cast<float>(boxes.size()), 1.0f}, Vec2(0.5f));
        box.Object().SetLayer(Layers::Find("Player"));
        boxes.push_back(&box);
    }
    scene.RunFrames();

    Collider* buffer[32];
    RaycastHit hits[32];
    const auto in = [&](Vec2 corner, Vec2 opposite, const char* layer = "Player") {
        return NamesOf(Physics::OverlapAreaAll(corner, opposite, LayerMask::Of({layer}), buffer));
    };
    const auto row = [&] { return in({-1.0f, 0.5f}, {30.0f, 1.5f}); };
    const auto ray = [&] {
        return NamesOf(Physics::RaycastAll({-5.0f, 1.0f}, kRight, 40.0f, LayerMask::Of({"Player"}), hits));
    };
    EXPECT_EQ(row(), "abcdefghijklmnopqrst");

    // Many leave, from the middle and both ends, until a few are left.
    for (const int i : {3, 0, 19, 7, 8, 9, 10, 11, 12, 13, 14}) boxes[i]->SetEnabled(false);
    scene.RunFrames();
    // Eleven of the twenty have left, and the nine that remain keep their order for both the area
    // and the ray.
    EXPECT_EQ(row(), "bcefgpqrs");
    EXPECT_EQ(ray(), "bcefgpqrs");
    EXPECT_EQ(in({4.5f, 0.5f}, {5.5f, 1.5f}), "f");
    EXPECT_EQ(in({-1.0f, -1.0f}, {30.0f, 0.0f}), "");

    // One moves to another layer, and some come back.
    boxes[2]->Object().SetLayer(Layers::Find("Ground"));
    for (const int i : {0, 19}) boxes[i]->SetEnabled(true);
    scene.RunFrames();
    // The layer loses c to Ground and gains a and t, which return to the two ends of the row.
    EXPECT_EQ(row(), "abefgpqrst");
    EXPECT_EQ(in({1.5f, 0.5f}, {2.5f, 1.5f}, "Ground"), "c");
    EXPECT_EQ(in({1.5f, 0.5f}, {2.5f, 1.5f}), "");
    for (BoxCollider* box : boxes) box->SetEnabled(false);
    scene.RunFrames();
    EXPECT_EQ(row(), "");
}

TEST(Queries, AJaggedOutlineIsFilledExactly) {
    constexpr int kTeeth = 12;
    // Starts with a doubled point and has one in the middle of the straight bottom edge, so the
    // fill has to cope with edges of no length and corners of no angle.
    std::vector<Vec2> outline{{kTeeth, -1.0f}, {kTeeth, -1.0f}, {5.0f, -1.0f}, {0.0f, -1.0f}};
    // Squares modulo 5 repeat 0, 1, 4, 4, 1, which gives peaks, valleys and flat stretches.
    const auto heightAt = [](int x) { return static_cast<float>(x * x % 5); };
    for (int x = 0; x <= kTeeth; ++x) outline.emplace_back(x, heightAt(x));

    PhysicsScene scene;
    PolygonCollider& hills = scene.Add("Hills", Vec2(0.0f)).Add<PolygonCollider>();
    hills.SetPoints(outline);
    for (int x = 0; x < kTeeth; ++x) {
        // Halfway between two points the edge lies at the mean of their heights: between x = 1 and
        // 2 that is (1 + 4) / 2 = 2.5.
        const float surface = (heightAt(x) + heightAt(x + 1)) / 2.0f;
        const float middle = static_cast<float>(x) + 0.5f;
        EXPECT_FALSE(hills.Contains({middle, surface + 0.02f})) << x;
        for (float y = surface - 0.02f; y > -1.0f; y -= 0.1f) EXPECT_TRUE(hills.Contains({middle, y})) << x;
    }
    EXPECT_THAT(hills.ClosestPoint({3.0f, -4.0f}), IsNear(Vec2(3.0f, -1.0f), 1e-4f));
}

}  // namespace
