/*
 * Drives one camera with a brain and two virtual cameras, and reads the outcome from the camera's
 * position, size and bounds. Near starts with the higher priority and follows Target at the
 * origin, while Far waits at x = 10. SetUp runs a few frames so that the rig has settled; a test
 * then writes a field or moves an object and runs frames before it checks.
 */
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "tests/support/test_scene.h"

namespace {

class CameraRig : public testing::Test {
protected:
    void SetUp() override { scene.RunFrames(3); }
    float X() const { return camera.Position().x; }

    TestScene scene{R"([
        {"name": "Camera", "components": {"Camera": {}, "CameraBrain": {"defaultBlendTime": 1}}},
        {"name": "Target"},
        {"name": "Near", "components": {"VirtualCamera": {"priority": 1, "follow": "Target"}}},
        {"name": "Far", "position": [10, 0], "components": {"VirtualCamera": {"orthographicSize": 5}}}])"};
    // These references are looked up in the scene, so they must be declared after it: members are
    // initialized in order of declaration.
    Camera& camera = scene.Get<Camera>("Camera");
    CameraBrain& brain = scene.Get<CameraBrain>("Camera");
    VirtualCamera& near = scene.Get<VirtualCamera>("Near");
    VirtualCamera& far = scene.Get<VirtualCamera>("Far");
};

TEST_F(CameraRig, BlendsToTheHighestPriorityAndCutsAtZero) {
    far.priority = 2;
    scene.Run(0.5f);
    EXPECT_EQ(brain.ActiveCamera(), &far);
    EXPECT_TRUE(brain.IsLive(near));
    // Half of the one-second blend has passed, so the camera is midway between 0 and 10, and Near
    // stays live until the blend is over.
    EXPECT_NEAR(X(), 5, 0.3f);
    EXPECT_NEAR(camera.orthographicSize, 4, 0.1f);
    EXPECT_NEAR(scene.RunUntil([&] { return !brain.IsBlending(); }), 0.5f, 0.04f);
    EXPECT_FALSE(brain.IsLive(near));

    brain.defaultBlendTime = 0;
    near.priority = 2;
    scene.RunFrames();
    EXPECT_EQ(X(), 0) << "of equals, the one raised last";
    // Far is now the last one raised, yet when it drops back to a tie at 2, Near wins.
    far.priority = 3;
    scene.RunFrames();
    far.priority = 2;
    scene.RunFrames();
    EXPECT_EQ(X(), 0) << "lowering one is no claim";
}

TEST_F(CameraRig, ABlendEndsThoughItsTimeIsRewrittenEveryFrame) {
    far.priority = 2;
    scene.RunFrames();
    const float took = scene.RunUntil([&] {
        brain.RetimeBlend(2);
        return !brain.IsBlending();
    });
    EXPECT_NEAR(took, 2, 0.1f);
}

TEST_F(CameraRig, NeverJumpsWhenABlendIsInterruptedOrItsCameraIsDestroyed) {
    far.priority = 2;
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 30) far.Object().Destroy();
        const float before = X();
        scene.RunFrames();
        // Ten units in a second average 0.17 a frame at 60 frames a second; 0.3 leaves room for
        // easing but not for a jump.
        ASSERT_NEAR(X(), before, 0.3f) << frame;
    }
    EXPECT_EQ(X(), 0);
}

TEST_F(CameraRig, FollowsWithLagWithinItsDeadZoneAndConfines) {
    near.deadZone = {2, 0};
    scene.Object("Target").SetPosition({3, 0});
    scene.Run(0.1f);
    EXPECT_GT(X(), 0.1f);
    EXPECT_LT(X(), 1);
    scene.Run(3);
    // The dead zone is 2 wide, so the camera stops 1 short of the target at 3.
    EXPECT_NEAR(X(), 2, 0.01f);

    near.confines = Rect{{-20, 0}, {20, 4}};
    scene.Object("Target").SetPosition({100, 0});
    scene.RunFrames();
    EXPECT_NEAR(camera.Bounds().max.x, 20, 0.01f) << "it cuts to a target that was put elsewhere";
    // The view is taller than the confines' 4 units, so it is centred on them instead.
    EXPECT_EQ(camera.Position().y, 2);
}

TEST_F(CameraRig, NoiseShakesByItsGainAndLeavesNoTrace) {
    near.amplitudeGain = 2;
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        scene.RunFrames();
        farthest = std::max(farthest, std::abs(X()));
    }
    EXPECT_GT(farthest, 0.08f);
    EXPECT_LE(farthest, 0.2f);
    near.amplitudeGain = 0;
    scene.RunFrames();
    // Exactly zero after one frame, so the shake must not build up in the camera's own position.
    EXPECT_EQ(camera.Position(), Vec2(0));
}

}  // namespace
