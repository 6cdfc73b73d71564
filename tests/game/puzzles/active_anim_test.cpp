/*
 * Runs a dissolve with both ends at 0.5 on and then off, watching the amount in each frame and, at
 * the end, the light that its callback switches.
 */
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "tests/support/test_scene.h"

namespace {

/// A dissolve whose two ends are the same amount still runs its course and tells the scene on its way.
TEST(ActiveAnim, ADissolveBetweenEqualEndsStaysANumberAndStillCallsBack) {
    TestScene scene(R"([
        {"name": "Deck", "components": {
            "SpriteRenderer": {"sprite": "mechanisms/ghost_bridge", "material": "dissolve_sweep"},
            "Light": {"enabled": false}}},
        {"name": "Bridge", "components": {"ActiveAnim": {
            "spriteRenderer": "Deck", "timeToDoAnim": 0.4, "minDissolveAmount": 0.5, "maxDissolveAmount": 0.5,
            "timeToInvokeActionTrue": 0.1, "timeToInvokeActionFalse": 0.1,
            "DoActionOnFinish": [["Deck", "Light.enabled"]]}}}])");
    const auto& deck = scene.Get<SpriteRenderer>("Deck");
    // On comes first because the light starts disabled: each round must then flip it, so a missing
    // callback cannot go unnoticed.
    for (const bool on : {true, false}) {
        scene.Call("Bridge", "ActiveAnim.DoAction", on);
        for (int frame = 0; frame < 30; ++frame) {
            scene.RunFrames();
            // Stops at the first bad frame, even if the amount would recover later.
            ASSERT_FALSE(std::isnan(deck.GetFloat("_DissolveAmount")));
        }
        EXPECT_EQ(deck.GetFloat("_DissolveAmount"), 0.5f);
        EXPECT_EQ(scene.Read("Deck", "Light.enabled"), Value(on));
    }
}

}  // namespace
