/*
 * Counts footsteps as changes from silence to sound on one emitter, while the figure is held in a
 * single gait. The test compares a table with one time in it against a table with none, for
 * running and walking alike.
 */
#include "engine/audio/sound_emitter.h"
#include "game/creatures/minion/big_minion.h"
#include "game/creatures/minion/minion_animator_controller.h"
#include "tests/support/test_scene.h"

namespace {

using enum BigMinionAnimationState;

/// Runs or walks the minion's figure for two seconds, and counts the footsteps that it sounds.
int Steps(std::string_view table, BigMinionAnimationState gait) {
    TestScene scene(fmt::format(R"([{{"prefab": "creatures/minion", "overrides": {{"Voice": {{"components":
        {{"AggroAudioController": {{"timesToSFXOnRun": {0}, "timesToSFXOnWalk": {0}}}}}}}}}}}])",
                                table));
    // With the minion itself switched off, the gait stays the one that the test sets on the
    // figure.
    scene.Get<BigMinion>("Minion").SetEnabled(false);
    auto& figure = scene.Get<MinionAnimatorController>("Figure");
    const SoundEmitter& step = scene.Get<SoundEmitter>("Voice/step");
    figure.Initialize();
    figure.SetState(gait);
    int steps = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Read before the frame runs, so that a step still sounding from earlier is not counted
        // twice.
        const bool before = step.IsPlaying();
        scene.RunFrames();
        figure.PlaySFXRun();
        steps += step.IsPlaying() && !before;
    }
    return steps;
}

TEST(MinionFootsteps, FollowTheTableAndAnEmptyOneSoundsNone) {
    for (const BigMinionAnimationState gait : {RUN, WALK}) {
        EXPECT_GT(Steps("[0.1]", gait), 0) << EnumName(gait);
        EXPECT_EQ(Steps("[]", gait), 0) << EnumName(gait);
    }
}

}  // namespace
