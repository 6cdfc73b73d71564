/*
 * Runs coroutine routines on a component that counts its ticks, and compares that count with the
 * number of frames the scene was made to run. The fixture gives each test a fresh scene and one
 * Runner on an object of its own. A test starts a routine or a delayed call, advances the scene,
 * and reads the count, so any lost or extra resumption shows up as a wrong number.
 */
#include <gmock/gmock.h>

#include "tests/support/test_scene.h"

namespace {

class Runner : public Component {
public:
    // CallEvery, CallAfter and CancelCalls take names, so Tick has to be registered here for them
    // to find it.
    static void Describe(Schema<Runner>& schema) { schema.Operation("Tick", &Runner::Tick); }

    void Tick() { ++ticks; }

    Routine TickAfter(RoutineWait wait) {
        co_await wait;
        Tick();
    }

    // The callback is taken by value so that it lives in the coroutine's own frame across the
    // waits. It runs after Tick and therefore sees the new count.
    Routine TickForEver(std::function<void()> eachFrame = [] {}) {
        while (true) {
            Tick();
            eachFrame();
            co_await NextFrame();
        }
    }

    Routine TickAfterOther(RoutineHandle other) {
        co_await other;
        Tick();
    }

    // The inner routine has no end of its own, so -1 can only appear if stopping it wrongly let
    // the outer one go on.
    Routine Nest(std::function<void()> eachFrame) {
        co_await TickForEver(eachFrame);
        ticks = -1;
    }

    int ticks = 0;
};

class Routines : public testing::Test {
protected:
    TestScene scene;
    Runner& runner = scene.GetWorld().CreateObject("Runner").Add<Runner>();
};

TEST_F(Routines, EachWaitLastsItsTime) {
    scene.SetTimeScale(0.5f);
    // At half time scale one scaled second takes 120 frames and one real second 60. A wait of zero
    // seconds still costs a frame.
    const std::pair<RoutineWait, int> framesByWait[] = {{NextFrame(), 1},        {EndOfFrame(), 1},
                                                        {Seconds(1.0f), 120},    {NextFixedStep(), 2},
                                                        {RealSeconds(1.0f), 60}, {Seconds(0.0f), 1}};
    for (const auto& [wait, frames] : framesByWait) {
        runner.ticks = 0;
        runner.StartRoutine(runner.TickAfter(wait));
        EXPECT_EQ(std::lround(scene.RunUntil([&] { return runner.ticks == 1; }) * 60), frames);
    }
}

TEST_F(Routines, ARampStartsAtOnceAndEndsExactly) {
    std::vector<float> shares;
    runner.StartRoutine(Over(0.0f, [&](float t) { shares.push_back(t); }));
    // With 2.5 frames to fill, each frame adds 0.4: the shares are 0, 0.4, 0.8, and then 1 in
    // place of 1.2.
    runner.StartRoutine(Over(2.5f / 60, [&](float t) { shares.push_back(t); }));
    scene.RunFrames(9);
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(1e-5f), {1.0f, 0.0f, 0.4f, 0.8f, 1.0f}));
}

TEST_F(Routines, TheyEndWithTheObjectButNotWithTheComponent) {
    const RoutineHandle handle = runner.StartRoutine(runner.TickForEver());
    runner.SetEnabled(false);
    scene.RunFrames(2);
    // One tick came from the start itself, which runs up to the first wait, and two from the
    // frames.
    EXPECT_EQ(runner.ticks, 3);

    runner.Object().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(runner.StartRoutine(runner.TickForEver()).IsRunning());
    EXPECT_THAT(scene.TakeWarnings(), testing::HasSubstr("inactive"));
    EXPECT_EQ(runner.ticks, 3);
}

TEST_F(Routines, OneMayBeStoppedByWhatItCalls) {
    RoutineHandle handle;
    const std::function<void()> stoppers[] = {[&] { handle.Stop(); }, [&] { runner.StopAllRoutines(); },
                                              [&] { runner.Object().SetActive(false); }};
    // Deactivating the object must be the last of the stoppers, because no routine starts on an
    // inactive object.
    for (const auto& stop : stoppers) {
        runner.ticks = 0;
        // Stopping waits for the second tick because the first happens inside StartRoutine, before
        // the handle is assigned.
        handle = runner.StartRoutine(runner.Nest([&] {
            if (runner.ticks == 2) stop();
        }));
        scene.RunFrames(5);
        EXPECT_EQ(runner.ticks, 2);
    }
}

TEST_F(Routines, AWaiterGoesOnWhenTheOtherEndsOrIsStopped) {
    runner.StartRoutine(runner.TickAfterOther(runner.StartRoutine(runner.TickAfter(NextFrame()))));
    scene.RunFrames();
    EXPECT_EQ(runner.ticks, 2);

    RoutineHandle endless = runner.StartRoutine(runner.TickAfter(Seconds(100.0f)));
    runner.StartRoutine(runner.TickAfterOther(endless));
    endless.Stop();
    scene.RunFrames(2);
    EXPECT_EQ(runner.ticks, 3);
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveUntilCancelled) {
    runner.CallEvery(0.5f, 0.1f, "Tick");
    runner.Object().SetActive(false);
    scene.Run(1.0f);
    // Calls fall at 0.5, 0.6, 0.7, 0.8, 0.9 and 1.0 seconds, which makes six.
    EXPECT_EQ(runner.ticks, 6);
    runner.CancelCalls("Tick");
    scene.Run(1.0f);
    EXPECT_EQ(runner.ticks, 6);

    runner.CallAfter(0.0f, "Tock");
    // No frame has run since the call, so an unknown name is reported at once and not when the
    // delay is over.
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("no operation \"Tock\""));
}

}  // namespace
