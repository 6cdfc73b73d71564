/*
 * Builds small scenes from JSON, runs frames and checks three pieces that light or a call sets
 * off: a sensor measuring to the nearest light, barriers that dissolve together, and goop that
 * drops what it holds once its meter reads enough light. Later checks in a test build on the state
 * that earlier ones left. The goop test also switches the shared LevelEditor between pause and
 * play.
 */
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/framework/level_editor.h"
#include "game/puzzles/light_sensing/light_barrier.h"
#include "game/puzzles/light_sensing/light_collider_detection.h"
#include "game/puzzles/light_sensing/light_detection.h"
#include "tests/support/test_scene.h"

namespace {

TEST(LightSensor, IsOnWhileAnyLightIsInsideAndMeasuresToTheNearest) {
    // The untagged collider sits on the sensor's own centre and stays active to the end. If it
    // counted as a light, the sensor could not turn off and its distance would be 0.
    TestScene scene(R"([
        {"name": "Sensor", "components": {"CircleCollider": {"radius": 3, "isTrigger": true}, "LightColliderDetection": {}}},
        {"name": "Near", "tag": "Energy", "position": [0.5, 0], "components": {"CircleCollider": {"isTrigger": true}}},
        {"name": "Far", "tag": "LightCollider", "position": [2, 0], "components": {"CircleCollider": {"isTrigger": true}}},
        {"name": "Not a light", "components": {"CircleCollider": {"isTrigger": true}}}])");
    auto& sensor = scene.Get<LightColliderDetection>("Sensor");
    scene.RunFrames(2);
    EXPECT_TRUE(sensor.ReachedDistance());

    // Far is now the nearest, 2 units from centre to centre. That keeps the sensor on but is too
    // far for ReachedDistance, which Near's 0.5 satisfied.
    scene.Object("Near").SetActive(false);
    scene.RunFrames(2);
    EXPECT_TRUE(sensor.IsEnabled());
    EXPECT_FALSE(sensor.ReachedDistance());
    EXPECT_FLOAT_EQ(sensor.Distance, 2.0f);

    scene.Object("Far").SetActive(false);
    scene.RunFrames(2);
    EXPECT_FALSE(sensor.IsEnabled());
    EXPECT_EQ(sensor.GetLightSource(), nullptr);
}

TEST(ShadowBarrier, AllThatTouchDissolveOnceEachAndTheRestStay) {
    // A melt calls both counters. Tally needs four calls and Overflow five, so one on and the
    // other off means exactly four melts: B0 to B3 once each, although B0 is told twice.
    TestScene scene(R"([{"name": "Tally", "components": {"ActivatedObject": {"energyReceiverNum": 4}}},
        {"name": "Overflow", "components": {"ActivatedObject": {"energyReceiverNum": 5}}},
        {"each": [0, 0.2, 0.4, 0.9, 3], "name": "B${index}", "prefab": "puzzles/shadow_barrier", "position": ["=item", 0],
         "with": {"onMelt": [["Tally", "ActivatedObject.DoAction"], ["Overflow", "ActivatedObject.DoAction"]]}}])");
    scene.RunFrames();
    scene.Get<LightBarrier>("B0").DisableShadowBarrier(nullptr);
    scene.Get<LightBarrier>("B0").DisableShadowBarrier(nullptr);
    EXPECT_EQ(scene.Read("Tally", "ActivatedObject._activated"), Value(true));
    EXPECT_EQ(scene.Read("Overflow", "ActivatedObject._activated"), Value(false));
    // No frame has run since the call, so colliders must go at once. The slime may take until 1.5
    // s to vanish.
    EXPECT_FALSE(scene.Get<BoxCollider>("B3").IsEnabled());
    EXPECT_TRUE(scene.Get<BoxCollider>("B4").IsEnabled());

    scene.Run(1.5f);
    EXPECT_FALSE(scene.Object("B3/Slime").IsActive());
    EXPECT_TRUE(scene.Object("B4/Slime").IsActive());
}

TEST(Goop, HoldsItsLayersUntilTheMeterReadsLightInPlay) {
    TestScene scene(R"([{"prefab": "core/stage"}, {"name": "World", "children": [
        {"prefab": "level/terrain", "with": {"box": [-2, -2, 0, 0]}},
        {"name": "Sun", "components": {"Light": {"type": "Global", "intensity": 0.5}}},
        {"prefab": "puzzles/goop", "position": [3, 0]},
        {"name": "Held", "layer": "Block", "position": [3, 0], "components": {"RigidBody": {}, "BoxCollider": {}}},
        {"name": "Loose", "layer": "Debris", "position": [3, 0], "components": {"RigidBody": {}, "BoxCollider": {}}}]}])");
    const auto& meter = scene.Get<LightDetection>("Goop/Meter");
    scene.Run(1.5f);
    EXPECT_NEAR(meter.GetLightValue(), 0.2f, 0.02f) << "half the light on a grey of 0.4";
    EXPECT_NEAR(scene.Object("Held").Position().y, 0.0f, 0.02f);
    EXPECT_LT(scene.Object("Loose").Position().y, -5.0f);

    // The brighter light would read 1.5 * 0.4 = 0.6, enough to release the load, but the goop must
    // ignore it until play resumes.
    LevelEditor::instance->currentRuntimeMode = RuntimeMode::PAUSE_MODE;
    scene.Get<Light>("Sun").intensity = 1.5f;
    scene.Run(0.3f);
    EXPECT_TRUE(scene.Object("Goop/Hold").IsActive());

    LevelEditor::instance->currentRuntimeMode = RuntimeMode::PLAY_MODE;
    scene.Run(0.6f);
    EXPECT_LT(scene.Object("Held").Position().y, -0.5f);
    EXPECT_FALSE(scene.Object("Goop/Strand").IsActive());
    EXPECT_FALSE(meter.IsLive());
}

}  // namespace
