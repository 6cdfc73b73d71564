/*
 * Drives the heroine's animation controller by hand and checks which state it settles in, what it
 * plays, and what that does to her bones, facing and sounds. Most tests build a Heroine, put her
 * in a known state with SetStateImmediately, then make requests through SetState, which may
 * redirect or refuse them. Frames are run in between, because follow-up states, turns and
 * footsteps come with time. The last test loads broken content instead and reads the errors.
 */
#include "game/heroine/vessa_animation_controller.h"

#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/spirits/spirits_manager.h"
#include "tests/support/test_scene.h"

using enum StateAnimation;

namespace {

/// Her body and her train under a controller that is switched off, so that only the test asks for
/// animations.
struct Heroine : TestScene {
    // The base class loads the scene first, then the animator member is bound, and only then does
    // this body run, so the animator can be used here. The player, the spirits and the sounds are
    // linked before Initialize is called, and one frame is run so that every test starts from a
    // pose already applied.
    Heroine()
        : TestScene(R"([{"name": "Vessa", "children": [{"name": "Body", "prefab": "heroine/vessa_body"},
                                                       {"name": "Sounds", "prefab": "heroine/vessa_sounds"},
                                                       {"prefab": "heroine/train"}]}])") {
        Object("Vessa").Add<PlayerController>([this](PlayerController& player) {
            player.SetEnabled(false);
            player.animator = &animator;
            player.spiritManager = &Get<SpiritsManager>("Train");
        });
        animator.audioController = &Get<PlayerAudioController>("Sounds");
        animator.Initialize();
        RunFrames();
    }

    // Looked up on each call, as the component is added only in the constructor's body, after the
    // members are set up.
    PlayerController& Player() { return Get<PlayerController>("Vessa"); }
    Vec2 Place(std::string_view follower) { return Object(follower).Position(); }
    // Seconds that one pass of the state's animation takes.
    float Length(StateAnimation state) { return animator.GetAnimationSet(state)->duration; }

    /// Which way she is seen to face: her carrying bone is always in front of her.
    bool LooksLeft() { return Place("HoldBone").x < 0.0f; }

    VessaAnimationController& animator = Get<VessaAnimationController>("Skeleton");
};

TEST(VessaAnimation, EveryStateHasAnAnimationOfItsOwn) {
    Heroine vessa;
    // The loop ends at AGGRO_DEAD_FRONT, so a state declared after it would go untested.
    for (int i = 0; i <= static_cast<int>(AGGRO_DEAD_FRONT); ++i) {
        const auto state = static_cast<StateAnimation>(i);
        // Going through IDLE first matters for AGGRO_DEAD, which gives way to IDLE but not to
        // other states. Without this step the states after it could not be entered.
        vessa.animator.SetStateImmediately(IDLE);
        vessa.animator.SetStateImmediately(state);
        std::string name(EnumName(state));
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return std::tolower(c); });
        // Content has to name each animation after its state in lower case: START_WALK must play
        // "start_walk".
        EXPECT_EQ(vessa.animator.skeletonAnimation->Track().Name(), name);
    }
}

TEST(VessaAnimation, RequestsAreRedirectedRefusedOrLetThrough) {
    const struct {
        StateAnimation current, requested, result;
    } cases[] = {
        {IDLE, WALK, START_WALK},
        {JOGGING, WALK, WALK},
        {END_WALK, WALK, START_WALK},
        {IDLE, JOGGING, START_JOGGING},
        {START_JOGGING, JOGGING, START_JOGGING},
        {START_JOGGING, JUMP_ASCENDING_TRANSITION, JUMP_ASCENDING_TRANSITION},
        {JUMP_ASCENDING_TRANSITION, JUMP_FALL_TRANSITION, JUMP_ASCENDING_TRANSITION},
        {JUMP_ASCENDING_TRANSITION, FALL, FALL},
        {FALL_HARD, IDLE, FALL_HARD},
        {FALL_HARD, ON_ROPE_TRANSITION, ON_ROPE_TRANSITION},
        {WALK_SAND, EDGE_HOLD_TRASITION, WALK_SAND},
        {WALK_SAND, GASPING_SAND, GASPING_SAND},
        {HIGH_FALLING, JUMPING_FALL, HIGH_FALLING},
        {FLIP_TO_LEFT, FLIP_TO_LEFT_JOGGING, FLIP_TO_LEFT_JOGGING},
        {FLIP_TO_LEFT_JOGGING, FLIP_TO_RIGHT, FLIP_TO_LEFT_JOGGING},
    };
    Heroine vessa;
    for (const auto& [current, requested, result] : cases) {
        // Sets the starting point without redirection. By SetState, WALK_SAND or FALL_HARD could
        // be refused because of what the case before left behind.
        vessa.animator.SetStateImmediately(current);
        vessa.animator.SetState(requested);
        // Names are compared instead of values so that a failure can be read. For example, WALK
        // asked for from IDLE becomes START_WALK, from JOGGING it is taken as it is, and FALL_HARD
        // refuses IDLE but lets the rope through.
        EXPECT_EQ(EnumName(vessa.animator.currentState), EnumName(result)) << EnumName(current);
    }
}

TEST(VessaAnimation, WhatHasPlayedOutIsFollowedUp) {
    const std::pair<StateAnimation, StateAnimation> cases[] = {
        {START_JOGGING, JOGGING},
        {JUMP_ASCENDING_TRANSITION, JUMPING},
        {EDGE_HOLD_TRASITION, EDGE_HOLD_IDLE},
        {OBJECT_PICKUP, IDLE_HOLDOBJECT},
        {GASPING_SAND, CLEANING},
        {MEMORY_STONE_IN, MEMORY_STONE_MOTION},
    };
    Heroine vessa;
    for (const auto [state, next] : cases) {
        vessa.animator.SetStateImmediately(state);
        // The follow-up must come when the animation ends, neither early nor late by more than
        // 0.04 seconds, a little over two frames.
        EXPECT_NEAR(vessa.RunUntil([&] { return vessa.animator.currentState == next; }), vessa.Length(state), 0.04f);
    }
    // Relies on the last case having left her in MEMORY_STONE_MOTION. That state has no follow-up
    // within ten seconds and refuses IDLE, so a new case should go above that one.
    vessa.Run(10.0f);
    vessa.animator.SetState(IDLE);
    EXPECT_EQ(vessa.animator.currentState, MEMORY_STONE_MOTION);
}

TEST(VessaAnimation, OnlyIdleReplacesTheMinionsKill) {
    Heroine vessa;
    vessa.animator.SetState(AGGRO_DEAD);
    vessa.Run(2.0f);
    vessa.animator.SetState(RUN);
    // Even the immediate way, which skips the redirections, must not end this state.
    vessa.animator.SetStateImmediately(RUN);
    EXPECT_EQ(vessa.animator.currentState, AGGRO_DEAD);
    vessa.animator.SetState(IDLE);
    EXPECT_EQ(vessa.animator.currentState, IDLE);
}

TEST(VessaAnimation, ARepeatedRequestOnlyChangesTheSpeed) {
    Heroine vessa;
    vessa.animator.SetState(PUSH_LIGHT);
    vessa.RunFrames(30);
    vessa.animator.SetState(PUSH_LIGHT, 0.5f);
    vessa.RunFrames(30);
    // Thirty frames at full speed are 0.5 seconds, and thirty at half speed add 0.25. A restart on
    // the second request would have given 0.25 in all.
    EXPECT_NEAR(vessa.animator.GetAnimationTime(), 0.75f, 1e-3f);
    EXPECT_EQ(vessa.Get<Renderer>("Back").sortingOrder, -1);
    EXPECT_EQ(vessa.Get<Renderer>("Front").sortingOrder, 4);
}

TEST(VessaAnimation, ATurnNeverShowsHerFacingBackAgain) {
    const std::pair<StateAnimation, StateAnimation> cases[] = {{FLIP_TO_LEFT, IDLE},
                                                               {FLIP_TO_LEFT_JOGGING, JOGGING},
                                                               {CROUCHED_TURN_TO_LEFT, CROUCHED},
                                                               {ROPE_OUT_BACK, JUMPING_FALL}};
    for (const auto [turn, after] : cases) {
        // A new heroine for each turn, since the one before ends up facing left and her next turn
        // would change nothing.
        Heroine vessa;
        vessa.animator.SetState(turn);
        int changes = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const bool before = vessa.LooksLeft();
            vessa.RunFrames();
            // The next state is asked for on every frame, as a controller would, so that the
            // handover happens as soon as the turn allows it.
            vessa.animator.SetState(after);
            // Counts each change of facing. One is the turn itself; a flash of the old side at the
            // handover would add two more.
            changes += vessa.LooksLeft() != before;
        }
        EXPECT_EQ(changes, 1) << EnumName(turn);
        EXPECT_TRUE(vessa.Player().GetFlipX());
        EXPECT_LT(vessa.Object("Skeleton").LocalScale().x, 0.0f);
        EXPECT_LT(vessa.Object("Places").LocalScale().x, 0.0f) << "her train stays behind her";
        // For ROPE_OUT_BACK only the bone and the scales are checked, not the skin.
        if (turn != ROPE_OUT_BACK) EXPECT_EQ(vessa.animator.currentSkin, "left");
    }
}

TEST(VessaAnimation, ClimbsCarryHerBodyToJustAboveTheFloor) {
    constexpr float kScale = 0.085f;
    constexpr float kHalfHeight = 4.125f;
    // Lengths divided by kScale are brought to the units of the bones here: 0.03 becomes about
    // 0.353, and 0.1 about 1.176.
    const struct {
        StateAnimation climb;
        float floor, liftAtTheEnd;
    } cases[] = {{EDGE_HOLD_UP, 1.2f * kHalfHeight, 0.03f / kScale},
                 {LADDER_UP_OUT, kHalfHeight + 0.1f / kScale, 0.02f / kScale}};
    Heroine vessa;
    for (const auto& [climb, floor, liftAtTheEnd] : cases) {
        vessa.animator.SetStateImmediately(climb);
        vessa.Run(vessa.Length(climb) + 0.02f);
        // Half her height below the lifted bone are her feet, which must end between the floor and
        // 0.1 above it. For EDGE_HOLD_UP the floor is at 4.95, so the bone has to be near 4.95 +
        // 0.05 + 4.125 - 0.353 = 8.772.
        EXPECT_NEAR(vessa.Place("BodyBone").y + liftAtTheEnd - kHalfHeight, floor + 0.05f, 0.05f);
    }
}

TEST(VessaAnimation, TheFootstepClockSoundsEachStepOnceALoop) {
    Heroine vessa;
    PlayerAudioController& audio = *vessa.animator.audioController;
    int steps = 0;
    vessa.animator.onVessaStep.Add(&audio, [&] { ++steps; });

    for (const StateAnimation state :
         {WALK, JOGGING, RUN, RUN_HOLDOBJECT, CROUCHED_WALK, WALK_SAND, WALK_SCARED_LOOKING, PUSH_LIGHT, PULL_HEAVY}) {
        steps = 0;
        vessa.animator.SetStateImmediately(state);
        // The animation time keeps growing past the end of a loop, so this runs three loops. At
        // two steps a loop that makes six.
        while (vessa.animator.GetAnimationTime() < 3.0f * vessa.Length(state)) {
            vessa.RunFrames();
            vessa.animator.PlaySFXRun(GroundType::WOOD);
        }
        // The scared walk's counter names the step that sounded last, and starts at the first.
        EXPECT_EQ(steps, state == WALK_SCARED_LOOKING ? 5 : 6) << EnumName(state);
    }
}

TEST(VessaAnimation, ALadderPinsThePoseAndCountsRungsBothWays) {
    Heroine vessa;
    PlayerAudioController& audio = *vessa.animator.audioController;
    // Times of the test's own, so that the counts below do not depend on the prefab's table.
    audio.timesToSFXOnLadderClimb = {0.1f, 0.4f, 0.7f};
    vessa.animator.SetState(CLIMBING_LADDER_UP);

    vessa.animator.ClimbingLadder(0.38f, CLIMBING_LADDER_UP, true);
    vessa.RunFrames(5);
    vessa.animator.ClimbingLadder(0.38f, CLIMBING_LADDER_UP, false);
    // The time can be compared exactly because it is handed in by the caller and not added up from
    // frames.
    EXPECT_EQ(vessa.animator.GetAnimationTime(), 0.38f);
    EXPECT_EQ(audio.currentStepLadderClimbUp, 0);
    // Climbing from 0.38 to 0.42 passes the entry at 0.4, which moves the upward counter from 0 to
    // 1. Turning back to 0.41, still above that entry, puts the downward counter at 1.
    vessa.animator.ClimbingLadder(0.42f, CLIMBING_LADDER_UP, false);
    EXPECT_EQ(audio.currentStepLadderClimbUp, 1);
    vessa.animator.ClimbingLadder(0.41f, CLIMBING_LADDER_UP, false);
    EXPECT_EQ(audio.currentStepLadderClimbDown, 1);
}

TEST(VessaAnimation, AMissingRowOrAnimationIsAContentError) {
    TestScene scene;
    // The override leaves a table with a single row, for IDLE. With a known animation the load
    // fails on the first state without a row; with an unknown one it fails on the row itself.
    for (const auto [animation, expected] :
         {std::pair{"idle", "no row for WALK"}, {"nap", "unknown animation \"nap\""}}) {
        EXPECT_FALSE(
            scene.Load(fmt::format(R"([{{"prefab": "heroine/vessa_body", "overrides": {{"Skeleton": {{"components":
            {{"VessaAnimationController": {{"animations": [{{"state": "IDLE", "animation": "{}"}}]}}}}}}}}}}])",
                                   animation)));
        EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr(expected));
    }
}

}  // namespace
