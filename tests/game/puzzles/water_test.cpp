/*
 * Checks floating bodies, surface waves and rising water on one small pool built by Pool. Bodies
 * find water through the static list WaterBody::waterBodies, which outlives a scene, so one test
 * loads a second scene to see that the list is renewed. GetSubmerged tells how deep a point lies
 * under the surface, so at the rest level a negative value means the surface has dipped.
 */
#include "engine/physics/physics.h"
#include "game/puzzles/water/buoyant_body.h"
#include "game/puzzles/water/water_behavior.h"
#include "game/puzzles/water/water_body.h"
#include "tests/support/test_scene.h"

namespace {

/// Still water of density 1, 8 wide and 2 deep around the origin, and a unit box of mass 0.5 above it.
std::string Pool(std::string_view floating = "{}", bool takesImpacts = true) {
    // The water is 2 high around y = 0, so its surface is at 1 and its bottom at -1. The box
    // starts with its lower edge at 1.7 - 0.5 = 1.2, clear of the water.
    return fmt::format(R"([{{"name": "Marker"}},
        {{"name": "Water", "scale": [8, 2], "components": {{"MeshRenderer": {{}}, "Objects": {{"objectType": "WATER"}},
            "WaterBody": {{"amplitude": 0, "density": 1, "dontReceiveImpact": {}}},
            "WaterBehavior": {{"thisObject": ".", "debugFinalLevel": "Marker", "energyReceiverNum": 2}}}}}},
        {{"name": "Box", "position": [0, 1.7], "components": {{"BoxCollider": {{}}, "BuoyantBody": {},
            "RigidBody": {{"mass": 0.5, "drag": 1, "constraints": "FreezeRotation"}}}}}}])",
                       !takesImpacts, floating);
}

constexpr std::string_view kExact = R"({"buoyancyMethod": "Exact"})";
/// The circle has the box's area.
constexpr std::string_view kCircle = R"({"pts": [{"rad": 0.5642}]})";

TEST(Buoyancy, ABoxOfHalfTheDensitySplashesOnceAndFloatsHalfSunk) {
    for (std::string_view method : {kExact, kCircle}) {
        TestScene scene(Pool(method));
        int splashes = 0;
        auto& floating = scene.Get<BuoyantBody>("Box");
        floating.onSplash.Add(&floating, [&] { ++splashes; });
        scene.RunFrames();
        scene.RunUntil([&] { return scene.Get<WaterBody>("Water").GetSubmerged({0, 1}) < -0.02f; }, 1.0f);
        scene.Run(15.0f);
        // The box has density 0.5 and displaces half its area, so its centre comes to rest level
        // with the surface at y = 1.
        EXPECT_NEAR(scene.Object("Box").Position().y, 1.0f, 0.02f) << method;
        EXPECT_EQ(splashes, 1) << method;
    }
}

TEST(Buoyancy, TheWaterLendsItsDragOnlyWhileCirclesAreWet) {
    TestScene scene(Pool(kCircle));
    scene.Run(1.0f);
    EXPECT_EQ(scene.Get<RigidBody>("Box").Drag(), 2.0f);
    // The pool ends at x = 4. Out here the body must get its own drag of 1 back and not keep the 2
    // it had in the water.
    scene.Object("Box").SetPosition({20, 0});
    scene.RunFrames();
    EXPECT_EQ(scene.Get<RigidBody>("Box").Drag(), 1.0f);
}

TEST(Buoyancy, NothingFloatsInWaterThatTakesNoImpactsNorInThatOfAnEarlierScene) {
    TestScene scene(Pool(kExact));
    scene.RunFrames();
    // The first pool did take impacts and was in the list. If it stayed there after the load, the
    // box could float on water that no longer exists.
    scene.Load(Pool(kExact, false));
    scene.Run(2.0f);
    EXPECT_TRUE(WaterBody::waterBodies.empty());
    EXPECT_LT(scene.Object("Box").Position().y, -3.0f);
}

TEST(WaterSurface, AnImpactIsLocalLimitedAndSpreads) {
    TestScene scene(Pool(kExact));
    scene.Object("Box").SetActive(false);
    scene.RunFrames();
    auto& water = scene.Get<WaterBody>("Water");
    // However hard the push, the surface dips by no more than 0.04 in the first frame. The point
    // 0.4 to the side is still untouched then and sinks later, as the wave arrives.
    water.AddImpact(0.0f, 0.3f, -1e6f);
    scene.RunFrames();
    EXPECT_NEAR(water.GetSubmerged({0, 1}), -0.04f, 1e-4f);
    EXPECT_EQ(water.GetSubmerged({-0.4f, 1}), 0.0f);
    scene.Run(0.3f);
    EXPECT_LT(water.GetSubmerged({-0.4f, 1}), -0.01f);
}

TEST(RisingWater, FollowsEachSwitchFromWhereItIsAndKeepsItsBottom) {
    TestScene scene(Pool());
    const SceneObject& water = scene.Object("Water");
    auto& level = scene.Get<WaterBehavior>("Water");
    EXPECT_EQ(scene.Object("Marker").Position().y, 3.0f);

    level.DoAction(true);
    scene.Run(2.0f);
    // Height 3 is midway between the starting 2 and the final 4. Scaling alone would also push the
    // bottom down, so the position must rise by half of the growth.
    EXPECT_NEAR(water.Scale().y, 3.0f, 0.06f);
    EXPECT_NEAR(water.Position().y - water.Scale().y / 2.0f, -1.0f, 1e-4f);

    level.DoAction(false);
    scene.Run(2.0f);
    // Switching off turns the water back from 3 and not from the full 4, so 2 s later it is midway
    // between 3 and 2.
    EXPECT_NEAR(water.Scale().y, 2.5f, 0.06f);

    level.DoAction(true);
    scene.Run(3.1f);
    // The end is exact: 4 high around y = 1 puts the bottom at -1 and the surface at 3, where the
    // marker is.
    EXPECT_EQ(water.Scale(), Vec2(8, 4));
    EXPECT_EQ(water.Position(), Vec2(0, 1));
}

}  // namespace
