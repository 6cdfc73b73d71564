/*
 * Moves a camera and a visitor around one trigger area and checks where the parallax layer ends up
 * and how the overlay fades. Both tests load the same scene, so the layer starts at (3, 4, 5) in
 * each.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/save/save_manager.h"
#include "tests/support/test_scene.h"

namespace {

constexpr std::string_view kScene = R"([
    {"name": "Camera", "components": {"Camera": {}}},
    {"name": "Visitor", "tag": "Player", "position": [10, 0], "components": {"CircleCollider": {}}},
    {"name": "Layer", "position": [3, 4, 5]},
    {"name": "Overlay", "components": {"SpriteRenderer": {"color": "#000000"}}},
    {"name": "Area", "position": [10, 0], "components": {
        "BoxCollider": {"size": [8, 4], "isTrigger": true},
        "ParallaxWithCollision": {"coll2D": ".", "lightScript": "Overlay", "_colorInitial": [0, 0, 0, 0],
            "objectsParallax": [{"objectTrasform": "Layer", "maxX": 2, "maxY": -1}]}}}])";

TEST(Parallax, LayersFollowTheCameraWithinTheAreaWhileSheIsInIt) {
    TestScene scene(kScene);
    // The area's half size is 4 by 2 around (10, 0). Camera (12, 1) is half of that off centre, so
    // the layer moves by -0.5 * (2, -1) to (2, 4.5). Camera (90, 90) is clamped to the edge.
    const std::pair<Vec2, Vec3> cases[] = {
        {{10, 0}, {3, 4, 5}}, {{12, 1}, {2, 4.5f, 5}}, {{6, -2}, {5, 3, 5}}, {{90, 90}, {1, 5, 5}}};
    for (const auto& [camera, layer] : cases) {
        scene.Object("Camera").SetPosition(camera);
        scene.RunFrames();
        EXPECT_EQ(scene.Object("Layer").Position3(), layer);
    }
    EXPECT_NEAR(scene.RunUntil([&] { return scene.Get<SpriteRenderer>("Overlay").color.a == 0; }), 0.45f, 0.05f);

    // A camera back at the centre would put the layer at (3, 4). It stays at (1, 5) because she
    // has left.
    scene.Object("Visitor").SetPosition({50, 0});
    scene.Object("Camera").SetPosition({10, 0});
    scene.RunFrames(2);
    EXPECT_EQ(scene.Object("Layer").Position(), Vec2(1, 5));
}

TEST(Parallax, ARespawnPlacesTheLayersAtOnceWhereverSheIs) {
    TestScene scene(kScene);
    scene.Object("Visitor").SetPosition({50, 0});
    // No frame runs after the event, so the handler itself must place the layer and clear the
    // overlay.
    SaveManager::Instance()->OnSetPlayerOnLoad.Raise();
    EXPECT_EQ(scene.Object("Layer").Position(), Vec2(5, 4));
    EXPECT_EQ(scene.Get<SpriteRenderer>("Overlay").color.a, 0);
}

}  // namespace
