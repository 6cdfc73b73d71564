/*
 * Queues simulated device events, runs frames and checks how actions, pointers, pads and rebinding
 * respond. The fixture's jump action writes '+' when it starts and '-' when it is cancelled, and
 * Run adds a dot per frame, so a string like "+.-." tells what happened in which frame. Several
 * events queued before one Run arrive together, which is how the tests imitate a slow frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_action.h"
#include "engine/input/input_rebinding.h"
#include "tests/support/test_scene.h"

namespace {

using namespace device_event;

class InputTest : public testing::Test {
protected:
    InputTest() {
        jump.AddBinding("<Keyboard>/space");
        jump.AddBinding("<Gamepad>/buttonSouth");
        jump.AddBinding("<Gamepad>/leftStick/up");
        jump.onStarted = [this] { heard += '+'; };
        jump.onCanceled = [this] { heard += '-'; };
        jump.Enable();
    }

    /// What the action reported, with a dot for the end of each frame.
    std::string Run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.RunFrames(1);
            heard += '.';
        }
        // Hands over the record and empties it, so each expectation covers the frames since the
        // last one.
        return std::exchange(heard, "");
    }

    std::string RunAfter(std::string_view path, float value) {
        Input::Simulate(path, value);
        return Run();
    }

    void Listen(DeviceKind device) {
        const auto finish = [this](const std::string& result) {
            // Destroys the rebinding from within its own callback, so InputRebinding has to allow
            // for that.
            rebinding.reset();
            heard += result;
        };
        // The two paths cancel the search. They apply across devices: Escape also ends a search
        // for a gamepad control.
        rebinding = std::make_unique<InputRebinding>(InputRebinding::Options{
            device, {"<Keyboard>/Escape", "<Gamepad>/Start"}, finish, [finish] { finish("cancelled"); }});
    }

    TestScene scene{"[]"};
    InputAction jump{"JUMP"};
    std::unique_ptr<InputRebinding> rebinding;
    std::string heard;
};

TEST(DeviceLayout, PathsIgnoreCaseAndNameOnlyControlsWithAValue) {
    EXPECT_EQ(ControlPath::Parse("<gamepad>/LEFTSTICK/Up")->ToString(), "<Gamepad>/leftStick/up");
    // Refused are a path without a device, a device without a control, a control of another
    // device, and "dpad", which has no value of its own while "dpad/right" has one.
    for (const char* path : {"", "space", "<Keyboard>", "<Keyboard>/", "<Keyboard>/buttonSouth", "<Gamepad>/dpad"}) {
        EXPECT_FALSE(ControlPath::Parse(path)) << path;
    }
    const DeviceLayout& keyboard = DeviceLayout::Of(DeviceKind::Keyboard);
    EXPECT_EQ(keyboard.Find("leftshift")->displayName, "Left Shift");
    EXPECT_EQ(keyboard.Find("numpad1")->displayName, "Numpad 1");
    EXPECT_EQ(keyboard.Find("f10")->displayName, "F10");
}

TEST_F(InputTest, TapsWithinOneSlowFrameAreAllSeen) {
    for (const float value : {1.0f, 0.0f, 1.0f, 0.0f}) Input::Simulate("<Keyboard>/space", value);
    // One frame takes one change of a key and leaves the rest for the next, so four changes need
    // four frames and the fifth stays silent.
    EXPECT_EQ(Run(5), "+.-.+.-..");
}

TEST_F(InputTest, AnActionLastsUntilItsLastControlIsLetGo) {
    EXPECT_EQ(RunAfter("<Keyboard>/space", 1), "+.");
    EXPECT_EQ(RunAfter("<Gamepad>/buttonSouth", 1), ".");
    EXPECT_EQ(RunAfter("<Keyboard>/space", 0), ".");
    EXPECT_EQ(RunAfter("<Gamepad>/buttonSouth", 0), "-.");
}

TEST_F(InputTest, AStickNeitherLagsBehindItsEventsNorChatters) {
    // Unlike the taps of a key, a hundred movements of a stick are taken in a single frame.
    // Otherwise the action would trail far behind the thumb.
    for (int step = 1; step <= 100; ++step) Input::Simulate("<Gamepad>/leftStick/y", static_cast<float>(step) / 100);
    EXPECT_EQ(Run(), "+.");
    EXPECT_EQ(jump.ReadValue(), 1.0f);
    EXPECT_FALSE(Input::AnyKeyHeld());
    // 0.45 keeps a started action going but, in the last line, is too little to start one. The gap
    // between these two thresholds stops a stick near the limit from flickering.
    EXPECT_EQ(RunAfter("<Gamepad>/leftStick/y", 0.45f), ".");
    EXPECT_EQ(RunAfter("<Gamepad>/leftStick/y", -1.0f), "-.");
    EXPECT_EQ(RunAfter("<Gamepad>/leftStick/y", 0.45f), ".");
}

TEST_F(InputTest, AnAxisIsItsStrongestPairAndOpposedKeysCancel) {
    InputAction move("MOVE");
    move.AddAxis("<Keyboard>/d", "<Keyboard>/a");
    move.AddAxis("<Gamepad>/leftStick/right", "<Gamepad>/leftStick/left");
    move.Enable();
    // With d and a both down the keyboard pair gives 1 - 1 = 0, so the stick's -0.25 wins. Once
    // the stick rests and d is let go, a alone gives -1.
    const std::tuple<const char*, float, float> steps[] = {{"<Gamepad>/leftStick/x", -0.25f, -0.25f},
                                                           {"<Keyboard>/d", 1.0f, 1.0f},
                                                           {"<Keyboard>/a", 1.0f, -0.25f},
                                                           {"<Gamepad>/leftStick/x", 0.0f, 0.0f},
                                                           {"<Keyboard>/d", 0.0f, -1.0f}};
    for (const auto& [path, value, expected] : steps) {
        RunAfter(path, value);
        EXPECT_EQ(move.ReadValue(), expected) << path << ' ' << value;
    }
}

TEST_F(InputTest, SwitchingOffCancelsAndAHeldKeyDoesNotStartItAgain) {
    RunAfter("<Keyboard>/space", 1);
    jump.Disable();
    // Index 1 is the second binding added, so j takes the place of the gamepad button, which then
    // does nothing below.
    jump.OverrideBinding(1, "<Keyboard>/j");
    jump.Enable();
    // The '-' comes from Disable. Space is still down, but the action waits for a new press after
    // it is enabled.
    EXPECT_EQ(Run(2), "-..");
    EXPECT_EQ(RunAfter("<Gamepad>/buttonSouth", 1), ".");
    EXPECT_EQ(RunAfter("<Keyboard>/j", 1), "+.");
}

TEST_F(InputTest, ACallbackMayDestroyAnotherAction) {
    auto other = std::make_unique<InputAction>("OTHER");
    other->AddBinding("<Keyboard>/space");
    other->onStarted = [this] { heard += "other"; };
    other->Enable();
    // Both actions wait for the same key and jump is told first. The other one is gone by the time
    // its turn comes and must be skipped.
    jump.onStarted = [&] { other.reset(); };
    EXPECT_EQ(RunAfter("<Keyboard>/space", 1), ".");
}

TEST_F(InputTest, LosingFocusOrThePadLeavesNothingHeld) {
    Input::Simulate("<Keyboard>/space", 1);
    Input::Simulate(Touch{3, {5, 5}, true});
    Input::Simulate(FocusLost{});
    // The press is still reported in the first frame, and the loss of focus releases it in the
    // second.
    EXPECT_EQ(Run(2), "+.-.");
    EXPECT_FALSE(Input::AnyKeyHeld());

    Input::SetVirtualPad("<Gamepad>/buttonSouth", 1);
    Input::UnplugVirtualPad();
    EXPECT_EQ(Run(2), "+.-.");
    EXPECT_EQ(Input::Gamepad(), nullptr);
}

TEST_F(InputTest, ThePadInUseIsTheCurrentOneAndNamesTheButtons) {
    const auto southButton = [] { return Input::GamepadLayout().Find("buttonSouth")->displayName; };
    Input::Simulate(PadAdded{kFirstPad, PadFamily::DualShock});
    Input::Simulate(PadAdded{kFirstPad + 1, PadFamily::Standard});
    Run();
    // Before either pad is used, the one added last is current.
    EXPECT_EQ(southButton(), "A");
    Input::Simulate(Control{kFirstPad, "buttonSouth", 1});
    EXPECT_EQ(Run(), "+.");
    // A press on the first pad makes it current, and the button takes its name from that pad's
    // family.
    EXPECT_EQ(southButton(), "Cross");
    Input::Simulate(PadRemoved{kFirstPad});
    // Removing the pad releases the button it held, and the remaining pad takes over.
    EXPECT_EQ(Run(), "-.");
    EXPECT_EQ(Input::Gamepad()->Id(), kFirstPad + 1);
}

TEST_F(InputTest, AQuickClickIsSeenWhereItWasMade) {
    Input::Simulate(MouseMoved{{10, 20}});
    Input::Simulate("<Mouse>/leftButton", 1);
    Input::Simulate(MouseMoved{{500, 500}});
    Input::Simulate("<Mouse>/leftButton", 0);
    Run();
    EXPECT_TRUE(Input::PrimaryPointer().pressed);
    // The later movement waits until the press has been seen for one frame, so the click lands at
    // (10, 20) and not where the mouse ended up.
    EXPECT_EQ(Input::PrimaryPointer().position, glm::vec2(10, 20));
    Run();
    EXPECT_TRUE(Input::PrimaryPointer().released);
    EXPECT_EQ(Input::PrimaryPointer().position, glm::vec2(500, 500));
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndEveryFingerIsAPress) {
    Input::Simulate(Touch{7, {1, 1}, true});
    Run();
    Input::Simulate(Touch{8, {2, 2}, true});
    // Finger 8 goes down and up within one frame. Its press shows in that frame and its release in
    // the next.
    Input::Simulate(Touch{8, {2, 2}, false});
    Run();
    EXPECT_TRUE(Input::PointerPressed() && Input::AnyKeyPressed());
    EXPECT_EQ(Input::PrimaryPointer().finger, 7);
    Run();
    EXPECT_TRUE(Input::Pointers().back().released);
    Run();
    EXPECT_EQ(Input::Pointers().size(), 2u);
    EXPECT_FALSE(Input::PointerPressed());
}

TEST_F(InputTest, RebindingProposesTheNextPressOfItsDeviceAndHidesItFromActions) {
    // Enter is already down when listening starts, so it must not be proposed.
    RunAfter("<Keyboard>/enter", 1);
    Listen(DeviceKind::Keyboard);
    EXPECT_EQ(RunAfter("<Mouse>/leftButton", 1), ".");
    EXPECT_EQ(RunAfter("<Gamepad>/buttonSouth", 1), ".");
    Input::Simulate("<Keyboard>/space", 1);
    // The action is bound to space too, yet no '+' appears: the press goes to the rebinding alone.
    EXPECT_EQ(Run(2), "<Keyboard>/space..");

    Listen(DeviceKind::Gamepad);
    Input::Simulate("<Gamepad>/leftStick/y", 0.6f);
    // Both directions move in one frame and the stronger one, 0.8 to the left, is proposed. The
    // south button, held since before this search, is passed over.
    EXPECT_EQ(RunAfter("<Gamepad>/leftStick/x", -0.8f), "<Gamepad>/leftStick/left.");

    Listen(DeviceKind::Gamepad);
    EXPECT_EQ(RunAfter("<Keyboard>/escape", 1), "cancelled.");
}

}  // namespace
