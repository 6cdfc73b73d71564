/*
 * Plays out three mechanisms in simulated time: a wall that one object breaks, a room that flings
 * its pieces away and a lift that loops. The tests move objects or call the component, let the
 * scene run and compare positions and times with the settings in the scene text.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzles/breakables/broken_behavior.h"
#include "game/puzzles/breakables/broken_room_l_factory.h"
#include "game/puzzles/mechanisms/elevator_behavior.h"
#include "tests/support/test_scene.h"

namespace {

TEST(Breakable, GivesOnlyToItsObjectAndIsMadeWholeByAReset) {
    TestScene scene(R"([
        {"name": "Wall", "prefab": "puzzles/breakable", "with": {"by": "Ram", "delay": 1},
         "overrides": {"Slab": {"components": {"BrokenBehavior": {"DoActionOnr": [["Chips", "RocksBreakReset.Spawn"]]}}}}},
        {"each": ["Ram", "Other"], "name": "=item", "position": [5, 0],
         "components": {"Objects": {}, "RigidBody": {"bodyType": "Kinematic"}, "BoxCollider": {}}}])");
    auto& breakable = scene.Get<BrokenBehavior>("Wall/Slab");
    // A disabled collider is what counts as broken here.
    const auto isBroken = [&] { return !breakable.boxColl->IsEnabled(); };
    SceneObject& shard = scene.Object("Shard 3");
    const Vec2 home = shard.Position();

    // The wrong object stands there for 2 s, twice the delay, so a wait it had begun would have
    // run out.
    scene.Object("Other").SetPosition({0.7f, 0.0f});
    scene.Run(2.0f);
    EXPECT_FALSE(isBroken());

    scene.Object("Ram").SetPosition({0.7f, 0.0f});
    // RunUntil gives the time that passed, which should be the wall's delay of 1 s.
    EXPECT_NEAR(scene.RunUntil(isBroken), 1.0f, 0.05f);
    scene.Run(0.2f);
    EXPECT_TRUE(scene.Object("Chip 0").IsActive());
    EXPECT_LT(shard.Position().y, home.y);

    // The ram is still there, so the reset also begins a new wait, which a second one calls off.
    breakable.ResetObject();
    scene.Run(0.5f);
    breakable.ResetObject();
    scene.Run(2.0f);
    EXPECT_FALSE(isBroken());
    EXPECT_LT(Distance(shard.Position(), home), 1e-4f);
    EXPECT_EQ(shard.Get<SpriteRenderer>()->color, kWhite);
    EXPECT_FALSE(scene.Object("Chip 0").IsActive());
}

TEST(CollapsingRoom, FlingsItsPiecesAwayFromTheMiddleAfterTheirDelay) {
    TestScene scene(R"([{"name": "Near"}, {"name": "Far", "position": [-20, 0]},
        {"name": "Room", "components": {"BrokenRoomLFactory": {
          "fallObjects": ["Near", "Far"], "minMaxDelay": [1, 1], "minMaxGravityMult": [1, 1], "maxTime": 3,
          "finalAnim": true, "middlePosition": ".", "minXVelocity": 1, "maxXVelocity": 4}}}])");
    // Equal minimum and maximum delays leave nothing to chance: both pieces start after 1 s.
    scene.Get<BrokenRoomLFactory>("Room").PlayAnim();
    scene.Run(0.9f);
    EXPECT_EQ(scene.Object("Near").Position(), Vec2(0.0f));

    scene.RunUntil([&] { return !scene.Object("Near").IsActive(); });
    // From the delay of 1 s to the maxTime of 3 s a piece flies for 2 s. Near, at the middle, gets
    // the largest speed, 4 * 2 = 8; Far gets the smallest, 1 * 2 = 2, to the left, from -20 to
    // -22.
    EXPECT_NEAR(scene.Object("Near").Position().x, 8.0f, 0.2f);
    EXPECT_NEAR(scene.Object("Far").Position().x, -22.0f, 0.1f);
}

TEST(Elevator, FinishesItsLoopWhenSwitchedOffAndFallsSilentAtHome) {
    TestScene scene(R"([{"name": "Lift", "prefab": "puzzles/elevator", "with": {"time": 2, "rest": 1, "needs": 2}}])");
    auto& lift = scene.Get<ElevatorBehavior>("Lift");
    const auto height = [&] { return scene.Object("Deck").Position().y; };

    // The lift needs 2 calls, so the first one alone must not move it.
    lift.DoAction(true);
    scene.Run(3.0f);
    EXPECT_EQ(height(), 0.0f);

    // Twenty loops, and then half of a return.
    lift.DoAction(true);
    scene.Run(104.5f);
    lift.DoAction(false);
    // It is still off the ground when switched off, so the height of 0 below means that it
    // travelled home.
    EXPECT_GT(height(), 0.5f);
    scene.Run(10.0f);
    EXPECT_NEAR(height(), 0.0f, 0.02f);
    EXPECT_FALSE(scene.Get<SoundEmitter>("Deck").IsPlaying());
}

}  // namespace
