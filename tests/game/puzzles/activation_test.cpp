/*
 * Drives a dissolve and an animator trigger through the operations a scene would call, and reads
 * the outcome from the components they act on.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_scene.h"

namespace {

/// A dissolve whose two ends are the same amount still runs its course and tells the scene on its way.
TEST(ActiveAnim, ADissolveBetweenEqualEndsStaysANumberAndStillCallsBack) {
    // With both ends at 0.5, progress worked out as (amount - min) / (max - min) would be 0 / 0,
    // which is not a number.
    TestScene scene(R"([
        {"name": "Deck", "components": {
            "SpriteRenderer": {"sprite": "mechanisms/ghost_bridge", "material": "dissolve_sweep"},
            "Light": {"enabled": false}}},
        {"name": "Bridge", "components": {"ActiveAnim": {
            "spriteRenderer": "Deck", "timeToDoAnim": 0.4, "minDissolveAmount": 0.5, "maxDissolveAmount": 0.5,
            "timeToInvokeActionTrue": 0.1, "timeToInvokeActionFalse": 0.1,
            "DoActionOnFinish": [["Deck", "Light.enabled"]]}}}])");
    const auto& deck = scene.Get<SpriteRenderer>("Deck");
    for (const bool on : {true, false}) {
        scene.Call("Bridge", "ActiveAnim.DoAction", on);
        for (int frame = 0; frame < 30; ++frame) {
            scene.RunFrames();
            // Checked after each frame, since a bad value in the middle could be gone by the end.
            ASSERT_FALSE(std::isnan(deck.GetFloat("_DissolveAmount")));
        }
        EXPECT_EQ(deck.GetFloat("_DissolveAmount"), 0.5f);
        // The light starts disabled, so both rounds have to change it, and a callback that never
        // came would fail.
        EXPECT_EQ(scene.Read("Deck", "Light.enabled"), Value(on));
    }
}

/// A trigger that no state takes up in its frame is gone by the next, under either of the operation's names.
TEST(TriggerAnimation, ATriggerLastsUntilTheEndOfItsFrame) {
    // The way to Open needs both Go and Ready, so Go can be fired while the way is barred.
    TestScene scene(R"([{"name": "Lid", "components": {
        "SetTriggerAnimation": {"animator": "."},
        "Animator": {"controller": {"parameters": {"Go": "trigger", "Ready": false}, "states": {
            "Shut": {"to": [{"state": "Open", "when": ["Go", "Ready"]}]}, "Open": {}}}}}}])");
    auto& animator = scene.Get<Animator>("Lid");
    for (const char* operation : {"SetTriggerAnimation.SetStateTrigger", "SetTriggerAnimation.SetTriggerAnimState"}) {
        animator.SetBool("Ready", false);
        scene.Call("Lid", operation, "Go");
        scene.RunFrames(2);
        // Had the trigger outlived its frame, the lid would open now.
        animator.SetBool("Ready", true);
        scene.RunFrames(2);
        EXPECT_TRUE(animator.CurrentState().IsName("Shut")) << operation;

        // Ready is now set, so the same call must open the lid. This shows that the operation does
        // fire the trigger.
        scene.Call("Lid", operation, "Go");
        scene.RunFrames(2);
        EXPECT_TRUE(animator.CurrentState().IsName("Open")) << operation;
        // Shuts the lid again for the operation tried next.
        animator.Play("Shut", 0);
        scene.RunFrames();
    }
}

}  // namespace
