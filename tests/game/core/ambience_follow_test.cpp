/*
 * Moves a trigger box around the player and checks when the sound under it plays and where it
 * sits.
 */
#include "engine/audio/sound_emitter.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "tests/support/test_scene.h"

namespace {

TEST(AmbienceFollowPlayerPosition, KeepsBesideHerUntilHerClampedPlaceLeavesTheBox) {
    TestScene scene(R"([{"include": "scenes/Game"},
        {"name": "Shore", "position": [0, 500], "components": {
            "BoxCollider": {"isTrigger": true, "size": [4, 40]},
            "AmbienceFollowPlayerPosition": {"cc": ".", "objectToFollowPlayer": "Waves", "sfx_Ambience": "Waves",
                                             "_size": 2, "_sizeY": 100, "blockY": true}},
         "children": [{"name": "Waves", "components": {"SoundEmitter": {"event": "event:/water/lap"}}}]}])");
    scene.RunUntil([] { return LevelEditor::instance->IsPlayerReady() && !LevelEditor::instance->GetBlockPlayer(); });
    const auto& waves = scene.Get<SoundEmitter>("Waves");
    EXPECT_FALSE(waves.IsPlaying());

    struct Step {
        Vec2 her;  // from the middle of the box
        bool playing;
        float wavesX;
    };
    // Her offset is clamped to half of _size, so -9 becomes -1, inside the box's half width of 2,
    // and the sound plays on. Upwards the clamp is 50, so 30 stays 30, beyond the half height of
    // 20, and the sound stops.
    for (const Step step : {Step{{0.5f, 1.0f}, true, 0.5f},
                            {{-9.0f, 0.0f}, true, -1.0f},
                            {{0.0f, 30.0f}, false, 0.0f},
                            {{0.5f, 0.0f}, true, 0.5f}}) {
        // The box moves instead of her: taking the offset from her position puts her at that
        // offset from its middle.
        scene.Object("Shore").SetPosition(LevelEditor::instance->player->bodyPosition() - step.her);
        scene.RunFrames(4);
        EXPECT_EQ(waves.IsPlaying(), step.playing);
        EXPECT_NEAR(waves.Object().LocalPosition().x, step.wavesX, 0.05f);
        EXPECT_NEAR(waves.Object().LocalPosition().y, 0.0f, 0.001f);
    }
}

}  // namespace
