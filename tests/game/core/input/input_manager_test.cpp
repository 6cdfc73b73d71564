/*
 * Simulates keys and pad controls and reads what the manager's actions report to a Listener. Play
 * sets a control, runs a frame so that the input arrives, ticks the manager through its two update
 * calls and takes the notes made since. The tests on saved bindings go through Preferences and
 * Reload, which builds the manager anew.
 */
#include "game/core/input/input_manager.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "tests/support/test_scene.h"

namespace {

using testing::HasSubstr;
using Paths = std::vector<std::string>;

constexpr std::string_view kScene =
    R"([{"name": "Input", "components": {"InputManager": {"inputConfiguration": "input_actions"}}}])";
constexpr std::string_view kBindingsKey = "Config/InputConfig";

/// Notes what it is told: "P0 H1 R1" is a press, a hold and a release, each with its hold time in frames.
class Listener : public Entity {
public:
    void OnButton(const ButtonEventData& data) {
        _heard += fmt::format("{}{} ", EnumName(data.currentState)[0], std::lround(data.holdTime / Time::kFixedStep));
    }
    void OnAxis(const AxisEventData& data) { _heard += fmt::format("{} ", data.value); }
    std::string Take() { return std::exchange(_heard, ""); }

private:
    std::string _heard;
};

class InputManagerTest : public testing::Test {
protected:
    InputManagerTest() { Reload(); }

    InputManager& Manager() { return scene.Get<InputManager>("Input"); }
    // Looked up on each call, because Reload replaces the manager and its actions.
    ButtonAction& Jump() { return *Manager().GetInputAction(ButtonEventNames::JUMP); }

    void Reload() {
        scene.Load(kScene);
        scene.RunFrames();
        Manager().EnableInputs();
    }

    void ListenToJump() {
        Jump().Bind(&listener, &Listener::OnButton);
        Jump().SetEnabled(true);
    }

    /// Moves the control, and ticks as the two scenes without a director do.
    std::string Play(std::string_view path, float value, int frames = 1) {
        // The control keeps this value until it is simulated again, so later frames see a held
        // key.
        Input::Simulate(path, value);
        for (int frame = 0; frame < frames; ++frame) {
            scene.RunFrames();
            // Although both updates run, one frame gives one report: three frames of a held key
            // give "P0 H1 H2".
            Manager().UpdateDemoEnding();
            Manager().UpdatePrologueScene();
        }
        return listener.Take();
    }

    TestScene scene;
    Listener listener;
};

TEST_F(InputManagerTest, AButtonReportsItsPressItsHoldInRealTimeAndItsRelease) {
    // Game time stands still, yet the hold time has to grow.
    scene.SetTimeScale(0.0f);
    ListenToJump();
    EXPECT_EQ(Play("<Keyboard>/space", 1, 3), "P0 H1 H2 ");
    EXPECT_EQ(Play("<Keyboard>/space", 0, 3), "R2 ");

    // Pressed and let go before a single tick, the key still gives both a press and a release.
    Input::Simulate("<Keyboard>/space", 1);
    EXPECT_EQ(Play("<Keyboard>/space", 0, 3), "P0 R0 ");
}

TEST_F(InputManagerTest, APressThatNoTickSawIsReportedAsAHold) {
    ListenToJump();
    Input::Simulate("<Keyboard>/space", 1);
    // This frame passes without a tick of the manager, so the press goes by unseen.
    scene.RunFrames();
    EXPECT_EQ(Play("<Keyboard>/space", 1), "H1 ");
}

TEST_F(InputManagerTest, ClosingTheGateReleasesAtOnceAndAHeldKeyStaysReleased) {
    ListenToJump();
    Play("<Keyboard>/space", 1, 2);
    // The release comes at once, without a tick, and carries the hold time so far.
    Jump().SetEnabled(false);
    EXPECT_EQ(listener.Take(), "R1 ");
    Jump().SetEnabled(true);
    // The key is still down from before, so it stays silent until it is let go and pressed again.
    EXPECT_EQ(Play("<Keyboard>/space", 1, 2), "");
    EXPECT_EQ(Jump().currentState(), InputState::RELEASED);
    Play("<Keyboard>/space", 0);
    EXPECT_EQ(Play("<Keyboard>/space", 1), "P0 ");
}

TEST_F(InputManagerTest, AnAxisReportsAtEveryTickAndZeroWhenClosed) {
    AxisAction& axis = *Manager().GetAxisUIAction(AxisUIEventNames::HORIZONTAL);
    axis.Bind(&listener, &Listener::OnAxis);
    EXPECT_EQ(Play("<Gamepad>/leftStick/x", -0.5f), "");
    axis.SetEnabled(true);
    EXPECT_EQ(Play("<Gamepad>/leftStick/x", -0.5f, 2), "-0.5 -0.5 ");
    axis.inverted = true;
    EXPECT_EQ(Play("<Gamepad>/leftStick/x", 1.0f), "-1 ");
    // Closing sends a last 0, so a listener does not keep the old value.
    axis.SetEnabled(false);
    EXPECT_EQ(listener.Take(), "0 ");
}

TEST_F(InputManagerTest, EscapePausesOrGoesBackButNeverBoth) {
    ButtonAction& pause = *Manager().GetUIInputAction(UIButtonEventNames::MENU_PAUSE);
    Manager().GetUIInputAction(UIButtonEventNames::MENU_BACK)->Bind(&listener, &Listener::OnButton);
    EXPECT_EQ(Play("<Keyboard>/escape", 1), "P0 ");
    Play("<Keyboard>/escape", 0);

    Listener game;
    pause.Bind(&game, &Listener::OnButton);
    // Once the game listens to pause, that action takes the press; going back hears only the hold,
    // so listeners that act on presses do one or the other.
    EXPECT_EQ(Play("<Keyboard>/escape", 1, 2), "H1 ");
    EXPECT_EQ(game.Take(), "P0 H1 ");
}

TEST_F(InputManagerTest, TheCurrentDeviceIsThePadAtFirstAndThenTheLastOneUsed) {
    // The pad is added before the Reload, so that the new manager starts with it connected.
    Input::Simulate(device_event::PadAdded{Input::kSimulatedPad});
    Reload();
    EXPECT_EQ(Manager().currentDevice(), Input::Gamepad());

    std::vector<DeviceKind> changes;
    Manager().onChangedCurrentDevice.Add(&listener,
                                         [&](const InputDevice* device) { changes.push_back(device->Kind()); });
    for (const char* path : {"<Gamepad>/buttonSouth", "<Keyboard>/d", "<Keyboard>/e", "<Gamepad>/start"}) Play(path, 1);
    // Four presses make two changes: the pad is already current at the first, and e follows d on
    // the same device.
    EXPECT_EQ(changes, (std::vector{DeviceKind::Keyboard, DeviceKind::Gamepad}));
}

TEST_F(InputManagerTest, LookupsKeepToTheirOwnTables) {
    EXPECT_NE(Manager().GetInputAction("UP"), Manager().GetUIInputAction("UP"));
    EXPECT_EQ(Manager().GetButtonAction("<Keyboard>/space"), &Jump());
    EXPECT_EQ(Manager().GetButtonAction("<Keyboard>/numpadEnter"), nullptr);
    EXPECT_EQ(Manager().GetUIInputAction(UIButtonEventNames::PAUSE), nullptr);
    EXPECT_EQ(Manager().GetAxisAction(AxisUIEventNames::VERTICAL), nullptr);
    // An unknown name is logged, while a path that no action uses, like numpadEnter, just gives
    // null.
    EXPECT_EQ(scene.TakeErrors(), "UNCONFIGURED UI INPUT EVENT: GAME_PAUSE\nUNCONFIGURED AXIS EVENT: VERTICAL\n");
}

TEST_F(InputManagerTest, ASavedBindingHoldsInTheNextSceneUntilItIsReset) {
    Jump().paths[0] = "<Keyboard>/j";
    Manager().SaveCurrentInputConfig();
    const std::string stored = Preferences().Get(kBindingsKey, "");
    EXPECT_THAT(stored, testing::StartsWith(
                            R"({"buttonActions":[{"actionName":"JUMP","displayName":"Jump","paths":["<Keyboard>/j",)"));
    EXPECT_THAT(stored, HasSubstr(R"("deadZone":0.05}],"inverted":false})"));

    Reload();
    ListenToJump();
    EXPECT_EQ(Play("<Keyboard>/space", 1), "");
    EXPECT_EQ(Play("<Keyboard>/j", 1), "P0 ");
    Manager().ResetBindings();
    EXPECT_EQ(Jump().paths[0], "<Keyboard>/space");
}

TEST_F(InputManagerTest, OnlySoundStoredPathsReplaceTheAuthoredOnes) {
    const auto jumpWith = [](std::string_view paths) {
        // An entry without paths stands before JUMP, so reading has to get past it.
        return fmt::format(R"({{"buttonActions":[{{"actionName":"FLY"}},{{"actionName":"JUMP","paths":{}}}]}})", paths);
    };
    const Paths authored = Jump().paths;
    // Paths are taken slot by slot: a refused one leaves the authored path of its slot, a short
    // list leaves the rest, and a path beyond the authored two is ignored. Text that is cut off,
    // empty or of the wrong kind changes nothing.
    const std::pair<std::string, Paths> cases[] = {
        {jumpWith(R"(["<Gamepad>/select","<Gamepad>/leftTrigger"])"), {authored[0], "<Gamepad>/leftTrigger"}},
        {jumpWith(R"(["<Keyboard>/j"])"), {"<Keyboard>/j", authored[1]}},
        {jumpWith(R"(["<Keyboard>/nothing","<Gamepad>/dpad","<Keyboard>/k"])"), authored},
        {jumpWith("7"), authored},
        {R"({"buttonActions":[{"actionName":"JU)", authored},
        {"{}", authored},
        {"", authored},
    };
    for (const auto& [stored, expected] : cases) {
        Preferences().Set(kBindingsKey, stored);
        Reload();
        EXPECT_EQ(Jump().paths, expected) << stored;
    }
}

TEST_F(InputManagerTest, EveryActionHasAPadControl) {
    const auto onPad = testing::StartsWith("<Gamepad>/");
    const InputConfigurationSO& configuration = Manager().GetCurrentInputConfig();
    for (const auto* buttons : {&configuration.buttonActions, &configuration.uiActions}) {
        EXPECT_THAT(*buttons, Each(Field(&ButtonAction::paths, Contains(onPad))));
    }
    for (const auto* axes : {&configuration.axisActions, &configuration.axisUIActions}) {
        EXPECT_THAT(*axes, Each(Field(&AxisAction::axis, Contains(Field(&AxisConfig::positivePath, onPad)))));
    }
}

TEST_F(InputManagerTest, AWrongAssetIsAContentError) {
    // The first asset uses one name twice, the second a path that is no control; the error has to
    // quote the culprit.
    for (const std::string_view actions : {R"([{"actionName": "A"}, {"actionName": "A"}])", R"([{"paths": ["A"]}])"}) {
        EXPECT_FALSE(scene.Load(fmt::format(
            R"([{{"components": {{"InputManager": {{"inputConfiguration": {{"uiActions": {}}}}}}}}}])", actions)));
        EXPECT_THAT(scene.TakeErrors(), HasSubstr("\"A\""));
    }
}

}  // namespace
