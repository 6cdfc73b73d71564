/*
 * Checks framework rules, each in a small scene of its own: which singleton survives, what a
 * component copy takes over, how a piece is resized and which fields a speed zone cannot do
 * without.
 */
#include <gmock/gmock.h>

#include "game/core/flow/loading_image_rotation.h"
#include "game/core/framework/runtime_component_copier.h"
#include "game/core/save/flag_camera.h"
#include "game/core/save/save_manager.h"
#include "tests/support/test_scene.h"

namespace {

TEST(Singleton, IsMadeOnDemandAndOutlivesTheCopyThatASceneBrings) {
    TestScene scene;
    const Ref<SaveManager> first = SaveManager::Instance();
    EXPECT_EQ(first->Name(), "[MAN] SaveManager");

    scene.Load(R"([{"name": "Copy", "components": {"SaveManager": {}}}])");
    scene.RunFrames();
    EXPECT_EQ(SaveManager::Instance(), first);
    // The copy's whole object is gone after the frame, not just its component.
    EXPECT_EQ(scene.GetWorld().Find("Copy"), nullptr);
}

TEST(RuntimeComponentCopier, CopiesFieldsOnlyBetweenComponentsOfOneType) {
    TestScene scene(
        R"([{"name": "A", "components": {"FlagCamera": {"OrthographicSize": 4}, "LoadingImageRotation": {}}},
                        {"name": "B"}])");
    const FlagCamera& source = scene.Get<FlagCamera>("A");
    EXPECT_EQ(RuntimeComponentCopier::AddComponent(scene.Object("B"), source)->OrthographicSize, 4.0f);
    // The types differ, so nothing is copied and null comes back.
    EXPECT_EQ(RuntimeComponentCopier::GetCopyOf(scene.Get<LoadingImageRotation>("A"), source), nullptr);
}

TEST(Objects, ResizesASlicedPieceWithItsColliderAndScalesAnyOther) {
    TestScene scene(R"([{"each": ["GATE", "BOX"], "name": "=item", "components": {
        "SpriteRenderer": {"size": [1, 2]}, "BoxCollider": {"size": [1, 2]},
        "Objects": {"objectType": "=item", "spriteRenderer": ".", "coll2D": "."}}}])");
    for (const char* piece : {"GATE", "BOX"}) scene.Call(piece, "Objects.SetScaleX", Value::List{3, false});
    // The gate's width of 1 becomes 3 in the collider itself while its scale stays 1; the box
    // keeps its size and takes the 3 as scale. Doing both to one piece would make it 9 wide.
    EXPECT_EQ(scene.Read("GATE", "BoxCollider.size").Dump(), "[3,2]");
    EXPECT_EQ(scene.Object("GATE").LocalScale(), Vec2(1.0f));
    EXPECT_EQ(scene.Read("BOX", "BoxCollider.size").Dump(), "[1,2]");
    EXPECT_EQ(scene.Object("BOX").LocalScale(), Vec2(3.0f, 1.0f));
}

TEST(SpeedZone, NeedsASpeedAndARampTime) {
    TestScene scene;
    // Each entry leaves one field out, and either gap must fail the load.
    for (const char* fields : {R"({"speed": 1})", R"({"fadeSpeedTime": 1})"}) {
        EXPECT_FALSE(scene.Load(fmt::format(R"([{{"components": {{"ChangeSpeedCollisor": {}}}}}])", fields)));
        EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("must be above 0"));
    }
}

}  // namespace
