/*
 * Sets up small scenes for the boss and its lair and checks their geometry and their switches. The
 * Darurur tests share one prefab with a path for the body and a rail above it for the claws; the
 * Lair tests build their own scenes. Most move an object or switch the power, run frames so the
 * components can react, and then compare positions, shader values or active states. The expected
 * numbers follow from the layouts given in the JSON.
 */
#include "engine/render/shader_values.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/objects.h"
#include "game/creatures/boss/darurur_cables_grab_points.h"
#include "game/creatures/boss/screens_off.h"
#include "game/creatures/boss/tv_creature.h"
#include "game/creatures/boss/tv_creature_points.h"
#include "tests/support/test_scene.h"

namespace {

constexpr auto kDarurur = R"([{"prefab": "creatures/darurur",
                               "with": {"path": [[0, 3], [10, 3]], "rail": [[-5, 6], [5, 6], [15, 8]]}}])";

TEST(Darurur, GrabLineIsHeldAtItsEndsAndExactOnItsPoints) {
    TestScene scene(kDarurur);
    const auto& line = scene.Get<DarururCablesGrabPoints>("Rail");
    // Left of the first point and right of the last, the line holds its end. At x 10, halfway from
    // (5, 6) to (15, 8), it gives y 7.
    for (auto [x, expected] : {std::pair{-9.0f, Vec2(-5, 6)},
                               {-5.0f, Vec2(-5, 6)},
                               {5.0f, Vec2(5, 6)},
                               {10.0f, Vec2(10, 7)},
                               {15.0f, Vec2(15, 8)},
                               {40.0f, Vec2(15, 8)}}) {
        EXPECT_EQ(line.GetPosition(x), expected) << x;
    }
}

TEST(Darurur, APathOfFewerThanTwoPointsIsAContentError) {
    TestScene scene;
    // With none at all, the prefab's own placing of the claws already fails.
    for (const auto [path, expected] : {std::pair{"[[0, 3]]", "at least two points"}, {"[]", "\"path.0.0"}}) {
        // The load itself must fail, and the text of the error tells which check caught the path.
        EXPECT_FALSE(scene.Load(fmt::format(R"([{{"prefab": "creatures/darurur", "with": {{"path": {}}}}}])", path)));
        EXPECT_NE(scene.TakeErrors().find(expected), std::string::npos) << path;
    }
}

TEST(Darurur, AClawStaysPutWithinItsLimitsAndStepsToTheOtherLimitBeyondThem) {
    // A step time of zero must lead to the same places as a normal step.
    for (const float stepTime : {0.3f, 0.0f}) {
        TestScene scene(kDarurur);
        scene.Call("Claw 0", "DarururCablesIK.animDuration", stepTime);
        // It wakes above the body, which is too near. Its limits are 1.7 and 3.6, on the left.
        for (auto [body, claw] : {std::pair{0.0f, -3.6f}, {-1.0f, -3.6f}, {0.1f, -1.6f}, {1.9f, -1.6f}}) {
            // The first step goes to the far limit, 0 - 3.6 = -3.6. With the body at -1 the
            // distance is 2.6, within the limits, so the claw stays. At 0.1 it is 3.7, too far, so
            // the claw steps to the near limit, 0.1 - 1.7 = -1.6. At 1.9 it is 3.5 and the claw
            // stays again.
            scene.Object("Creature").SetPosition({body, 3.0f});
            // One second is longer than the longest step, so the claw has landed when it is
            // measured.
            scene.Run(1.0f);
            EXPECT_NEAR(Distance(scene.Object("Claw 0").Position(), {claw, 6.0f}), 0.0f, 1e-3f) << body;
        }
    }
}

TEST(Darurur, ItsPathGrowsAndShrinksButKeepsTwoPoints) {
    TestScene scene(kDarurur);
    auto& creature = scene.Get<TVCreature>("Creature");
    creature.SetStopCreaturePoints({false, false, false});
    creature.AddPoint();
    // After a point is added, the two ends are stops again and the middle one keeps its false.
    EXPECT_EQ(creature.GetPointsStopCreatures(), (std::vector{true, false, true}));
    // There are three points, so 9 is held at the last one. That is the added point, one unit to
    // the right of the old end at (10, 3).
    creature.ChangeStartPosition(9);
    EXPECT_EQ(creature.Position(), Vec2(11, 3));

    // A list longer than the path makes new point objects. Names count from zero, so the fourth is
    // "Point 3", and its Objects entry must refer to the component on that same object.
    creature.SetAllPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    const SceneObject& added = *scene.Object("Path").Children().back();
    EXPECT_EQ(added.Position(), Vec2(3, 1));
    EXPECT_EQ(added.Get<Objects>()->idName, "Point 3");
    EXPECT_EQ(added.Get<Objects>()->tvCreaturePoint.Get(), added.Get<TVCreaturePoints>());

    // Four removals from four points would leave none, but the last two have no effect.
    for (int i = 0; i < 4; ++i) creature.RemovePoint();
    scene.RunFrames();
    EXPECT_EQ(scene.Object("Path").Children().size(), 2u);
}

TEST(Lair, OnlyTheSheltersInViewAreShownNearestFirst) {
    // The view is about 7 by 4 around the camera, and grows by 2 for a camera that moves before it draws.
    TestScene scene(R"([
        {"name": "Camera", "components": {"Camera": {"orthographicSize": 2}}},
        {"name": "Right", "position": [4.5, 0], "components": {"BoxCollider": {"size": [1, 1], "isTrigger": true}}},
        {"name": "Left", "position": [-1, 0], "components": {"BoxCollider": {"size": [1, 1], "isTrigger": true}}},
        {"name": "Far", "position": [20, 0], "components": {"BoxCollider": {"size": [2, 1], "isTrigger": true}}},
        {"name": "Shelters", "components": {"SetGlobalFactoryProtectos": {
            "protectors": ["Right", "Left", "Far"], "_position": [0, 0, 0], "_size": [0, 0, 0], "oo": 0, "oee": 1, "mu": 1, "mu2": 1
        }}}])");
    // Reads the x of the slots in the order the shaders get them. A slot without a shelter reads
    // 0, and no shelter stands at x 0, so the two can't be confused.
    const auto shown = [&] {
        std::vector<float> xs;
        for (const Vec4& slot : ShaderValues::Globals().Find("_ProtectorsPosition")->array) xs.push_back(slot.x);
        return xs;
    };
    for (auto [camera, expected] : {std::pair{0.0f, std::vector<float>{-1, 4.5f, 0}},
                                    {3.0f, std::vector<float>{4.5f, -1, 0}},
                                    {16.0f, std::vector<float>{20, 0, 0}},
                                    {40.0f, std::vector<float>{0, 0, 0}}}) {
        // From 0, Left is 1 away and Right 4.5, so Left comes first; Right, which starts at x 4,
        // is in view only thanks to the margin. From 3, Right is 1.5 away and Left 4, which turns
        // the order round. From 40, none is near enough.
        scene.Object("Camera").SetPosition({camera, 0.0f});
        scene.RunFrames();
        EXPECT_EQ(shown(), expected) << camera;
        // The radius slot goes with the position slot: the first now holds Far, whose box is 2 by
        // 1.
        if (camera == 16.0f) EXPECT_EQ(ShaderValues::Globals().Find("_ProtectorsRadius")->array[0], Vec4(2, 1, 0, 0));
    }

    // With more in view than there are slots, those nearest the middle keep theirs.
    scene.Call("Shelters", "SetGlobalFactoryProtectos._position", Value::Parse("[0]"));
    // One entry in each list leaves one slot. From 3, Right is the nearer and takes it, though
    // Left is in view as well.
    scene.Call("Shelters", "SetGlobalFactoryProtectos._size", Value::Parse("[0]"));
    scene.Object("Camera").SetPosition({3.0f, 0.0f});
    scene.RunFrames();
    EXPECT_EQ(shown(), std::vector<float>{4.5f});
}

TEST(Lair, PowerComesBackAsItWas) {
    TestScene scene(R"([
        {"name": "Coil", "components": {"SpriteRenderer": {"material": "lair_transformer"}}},
        {"name": "Wheel", "components": {"SpriteRenderer": {"material": "lair_gear", "values": {"_Speed": 2}}}},
        {"name": "Lamp"}, {"name": "Sparks", "active": false},
        {"name": "Power", "components": {"ScreensOff":
            {"transformers": ["Coil"], "gears": ["Wheel"], "lights": ["Lamp"], "sparks": ["Sparks"]}}}])");
    scene.RunFrames();
    // Gathers the four things the power changes, so that one comparison covers them.
    const auto look = [&] {
        return std::tuple(scene.Get<SpriteRenderer>("Coil").GetColor("_PulseColor"),
                          scene.Get<SpriteRenderer>("Wheel").GetFloat("_Speed"), scene.Object("Lamp").IsActive(),
                          scene.Object("Sparks").IsActive());
    };
    const auto powered = look();
    scene.Get<ScreensOff>("Power").EnableEffect();
    // Without power the sparks go on while the rest goes dark or stops. The reset has to bring
    // back the wheel's own speed of 2 and the sparks' inactive state.
    EXPECT_EQ(look(), std::tuple(kBlack, 0.0f, false, true));
    scene.Get<ScreensOff>("Power").ResetEffect();
    EXPECT_EQ(look(), powered);
}

TEST(Lair, WheelsTurnWhilePoweredAndStillFallWithTheRoom) {
    // At -0.2 turns a second it goes anticlockwise, 72 degrees a second.
    TestScene scene(R"([
        {"name": "Wheel", "rotation": 30, "components": {
          "SpriteRenderer": {"material": "lair_gear", "values": {"_Speed": -0.2}}, "Gear": {}}},
        {"name": "Power", "components": {"ScreensOff": {"gears": ["Wheel"]}}}])");
    SceneObject& wheel = scene.Object("Wheel");
    // Measured from the 30 degrees the wheel was laid at, and wrapped, so whole turns drop out.
    const auto turnedBy = [&] { return DeltaAngle(30.0f, wheel.LocalRotation()); };
    // The angle depends on the clock and not on a sum of frames: at 1.3 seconds it is 93.6
    // degrees.
    const auto turnedByNow = [] { return DeltaAngle(0.0f, 72.0f * Time::Now()); };

    scene.Run(1.3f);
    EXPECT_NEAR(turnedBy(), turnedByNow(), 0.01f);
    // Rules out a pass in which the wheel stands still and the expected angle happens to be near
    // zero.
    EXPECT_GT(std::abs(turnedBy()), 1.0f);

    // Out of power it stands as it was laid, and whatever else turns it still does.
    scene.Get<ScreensOff>("Power").EnableEffect();
    scene.RunFrames();
    EXPECT_NEAR(turnedBy(), 0.0f, 0.01f);
    // Stands in for other code that turns the wheel while the power is off.
    wheel.SetLocalRotation(wheel.LocalRotation() + 50.0f);
    scene.Get<ScreensOff>("Power").ResetEffect();
    scene.Run(0.5f);
    // The 50 degrees are kept and the clock's angle is added on top. The wheel therefore goes on
    // as if it had been turning all along, and not from where it stopped.
    EXPECT_NEAR(DeltaAngle(50.0f, turnedBy()), turnedByNow(), 0.01f);
}

}  // namespace
