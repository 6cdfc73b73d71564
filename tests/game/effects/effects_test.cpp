/*
 * Checks the effects that write shader values, colours and sounds over time, each in a small scene
 * built from JSON. The tests start an effect by a direct call or by a component's method name, let
 * frames pass, and read the result from the global shader values, the sprite, the sound emitter or
 * the shared material. Exact comparisons are used where a value has to land on its end, and
 * tolerances where it depends on how many frames have run.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/set_global_shader_variable.h"
#include "game/effects/set_global_shader_variable_animation.h"
#include "tests/support/test_scene.h"

namespace {

// Global values belong to no object in the scene, so they are read by name from the one shared
// set.
float Global(std::string_view name) { return ShaderValues::Globals().GetFloat(name); }

}  // namespace

TEST(GlobalShaderRamps, RunSideBySideAndEndExactly) {
    TestScene scene(R"([{"name": "G", "components": {"SetGlobalShaderVariable": {}}}])");
    int completed = 0;
    auto& ramps = scene.Get<SetGlobalShaderVariable>("G");
    // The numbers are start, end and seconds: from 2 to 3 in two seconds.
    ramps.DoAnimLerpShaderFloat(2.0f, 3.0f, 2.0f, "_Slow", [&] { ++completed; });
    // With a length of zero the end value is there as soon as the call returns, since no frame
    // runs before the checks below.
    ramps.DoAnimLerpShaderFloat(0.0f, 5.0f, 0.0f, "_Instant");
    EXPECT_EQ(Global("_Slow"), 2.0f);
    EXPECT_EQ(Global("_Instant"), 5.0f);

    // The callback has to come once, when the two seconds are over. A second call would take the
    // count past 1.
    EXPECT_NEAR(scene.RunUntil([&] { return completed == 1; }), 2.0f, 0.05f);
    EXPECT_EQ(Global("_Slow"), 3.0f);
}

TEST(GlobalShaderRamps, ARestartedOneNeverReachesItsOldEnd) {
    TestScene scene(
        R"([{"name": "G", "components": {"SetGlobalShaderVariableAnimation": {"shaderVariableName": "_V"}}}])");
    auto& ramp = scene.Get<SetGlobalShaderVariableAnimation>("G");
    ramp.SetFloatVariableAnim(0.0f, 9.0f, 1.0f);
    scene.Run(0.5f);
    // The first ramp is halfway when this one replaces it. Had it lived on, it would have reached
    // 9 within the second that is run below, well after the new ramp's end at 0.1 seconds.
    ramp.SetFloatVariableAnim(-1.0f, -2.0f, 0.1f);
    EXPECT_EQ(Global("_V"), -1.0f);
    scene.Run(1.0f);
    EXPECT_EQ(Global("_V"), -2.0f);
}

TEST(SpriteShaderValues, StayOnTheirOwnSpritesAndTheHueDriftsOncePerStart) {
    TestScene scene(R"([
        {"name": "A", "components": {
            "SpriteRenderer": {"material": "aurora"},
            "SetSpriteMaterial": {"variableAndValue": [{"variable": "_Hue", "value": 0.5}]},
            "SetMaterialVariables": {"spriteRernderer": ["."]},
            "ChangeAuroraHueAnim": {"sprites": ["."], "_speed": 1}}},
        {"name": "B", "components": {"SpriteRenderer": {"material": "aurora"}}}])");
    scene.Call("A", "SetMaterialVariables.TurnBoolOn", "_Lit");
    scene.Call("A", "ChangeAuroraHueAnim.StartChange");
    // Each start adds a drift of its own: 0.5 to begin with, plus two drifts of 1 a second for one
    // second, gives 2.5.
    scene.Call("A", "ChangeAuroraHueAnim.StartChange");
    scene.Run(1.0f);

    EXPECT_NEAR(scene.Get<SpriteRenderer>("A").GetFloat("_Hue"), 2.5f, 0.05f);
    EXPECT_EQ(scene.Get<SpriteRenderer>("A").GetFloat("_Lit"), 1.0f);
    // B uses the same material as A, so a value written to the material instead of the sprite
    // would show up here.
    EXPECT_EQ(scene.Get<SpriteRenderer>("B").GetFloat("_Hue"), 0.0f);
    EXPECT_EQ(scene.Get<SpriteRenderer>("B").GetFloat("_Lit"), 0.0f);
}

TEST(ChangeColor, FadesOneSpriteAFrameAndEndsOnAll) {
    TestScene scene(R"([
        {"name": "A", "components": {"SpriteRenderer": {}, "ChangeColor": {"spritesList": ["A", "B"], "colorToChange": "#000000"}}},
        {"name": "B", "components": {"SpriteRenderer": {}}}])");
    const auto red = [&](std::string_view name) { return scene.Get<SpriteRenderer>(name).color.r; };
    scene.RunFrames();
    scene.Call("A", "ChangeColor.SetColor");
    scene.RunFrames();
    // After the first frame only B has changed. A is written on the next one, when the fade is
    // further along, and so comes out darker than B.
    EXPECT_EQ(red("A"), 1.0f);
    EXPECT_LT(red("B"), 1.0f);
    scene.RunFrames();
    EXPECT_LT(red("A"), red("B"));
    scene.Run(0.6f);
    EXPECT_EQ(red("A") + red("B"), 0.0f);
}

TEST(ParticleAudio, AnswersARisingCountOnly) {
    // Nothing is emitted by itself and particles live for 100 seconds, so the count rises only at
    // the call to Emit.
    TestScene scene(R"([{"name": "P", "components": {
        "ParticleSystem": {"emissionRate": 0, "startLifetime": 100}, "SoundEmitter": {"event": "event:/zizare/wake"},
        "ParticleAudio": {"particles": ".", "sfx": "."}}}])");
    auto& sound = scene.Get<SoundEmitter>("P");
    scene.RunFrames(3);
    EXPECT_FALSE(sound.IsPlaying());
    scene.Get<ParticleSystem>("P").Emit(2);
    scene.RunFrames();
    EXPECT_TRUE(sound.IsPlaying());
    scene.RunUntil([&] { return !sound.IsPlaying(); });
}

TEST(BlurCameraFollowPlayer, SlidesThePictureAndSurvivesATilingOfZero) {
    // The vertical tiling is 3 in both rounds, so the vertical offset stays the same and only the
    // horizontal one follows the tiling under test.
    for (auto [tiling, expected] : {std::pair{2.0f, 1.5f}, {0.0f, 0.5f}}) {
        TestScene scene(fmt::format(R"([
            {{"name": "Walker", "position": [4, 1]}},
            {{"name": "Pane", "components": {{
                "BoxCollider": {{"isTrigger": true}}, "SpriteRenderer": {{"material": "blur"}},
                "BlurBehavior": {{"spriteRenderer": ".", "_Tilling": [{}, 3]}},
                "BlurCameraFollowPlayer": {{"objectToFollowPlayer": "Walker", "cc": ".",
                    "blurClasses": [{{"blurBehavior": ".", "initialOffset": [1, 0], "speed": [0.5, 1]}}]}}}}}}])",
                                    tiling));
        scene.RunFrames(2);
        const Vec4 offset = scene.Get<SpriteRenderer>("Pane").GetVector("_Offset");
        EXPECT_NEAR(offset.x, expected, 1e-4f);
        EXPECT_NEAR(offset.y, -3.0f, 1e-4f);
    }
}

// The blur material outlives the scene: the texture that the camera drew into goes with the camera's owner.
TEST(BlurCameraBehavior, HandsTheMaterialATextureOnlyWhileItLives) {
    TestScene scene(R"([{"name": "Blur", "components": {"Camera": {},
        "BlurCameraBehavior": {"blurCamera": ".", "blurMaterial": "blur"}}}])");
    scene.RunFrames(1);
    // Asks the material and not the scene, so it still works once the camera's owner is destroyed.
    // A missing entry counts as not held.
    const auto held = [] {
        const ShaderValues::Entry* entry = Asset<Material>::Load("blur")->values.Find("_RenTex");
        return entry && entry->owned;
    };
    EXPECT_TRUE(held());
    scene.Object("Blur").Destroy();
    scene.RunFrames(1);
    EXPECT_FALSE(held());
}
