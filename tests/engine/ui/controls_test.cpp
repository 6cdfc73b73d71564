/*
 * Drives buttons, a slider, a text field and an on-screen gamepad through simulated input, the
 * same way a player would reach them. The fixture builds one scene with all of them, and its
 * helpers queue device events and then run frames so that the controls can react. Tests read the
 * result from a click counter, the controls' values or the input state. Positions are in canvas
 * units with the origin in the middle.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "tests/support/test_scene.h"

namespace {

class Controls : public testing::Test {
protected:
    void SetUp() override {
        scene.Get<Button>("Button").onClick.Add(&listener, [this] { ++clicks; });
        // Game time stands still in all these tests, so the controls have to work in a paused
        // game.
        scene.SetTimeScale(0);
        scene.RunFrames();
    }

    /// At a point of the canvas.
    void Touch(int finger, Vec2 point, bool held) {
        Input::Simulate(device_event::Touch{finger, scene.Object("Panel").PointToWorld(point), held});
        scene.RunFrames(2);
    }

    // One finger goes down, moves while held, and lifts at the end point. With both points equal
    // it is a tap.
    void Drag(Vec2 from, Vec2 to) {
        Touch(0, from, true);
        Touch(0, to, true);
        Touch(0, to, false);
    }

    // Press and release are both queued before a frame runs, so even a key that is down for less
    // than a frame must count.
    void Press(std::string_view path) {
        Input::Simulate(path, 1);
        Input::Simulate(path, 0);
        scene.RunFrames(2);
    }

    TestScene scene{R"([
        {"name": "Panel", "components": {"Canvas": {}, "CanvasGroup": {}, "KeyNavigation": {"first": "Field"}},
         "children": [
            {"name": "Field", "position": [0, 200],
             "components": {"RectTransform": {"size": [120, 60]}, "Text": {},
                            "TextField": {"label": ".", "characterLimit": 8}}},
            {"name": "Slider", "position": [0, 100],
             "components": {"RectTransform": {"size": [400, 60]}, "Slider": {"minValue": -1, "maxValue": 3}}},
            {"name": "Disabled", "position": [0, 50], "components": {"RectTransform": {}, "Button": {"interactable": false}}},
            {"name": "Button", "components": {"RectTransform": {"size": [200, 60]}, "Button": {}}}]},
        {"name": "Cover", "active": false,
         "components": {"Canvas": {"sortingOrder": 1}, "Image": {"raycastTarget": true}}},
        {"components": {"Canvas": {}, "OnScreenControls": {"controls": "Pad"}}, "children": [
            {"name": "Pad", "active": false, "children": [
                {"position": [-700, -300], "components": {"RectTransform": {"size": 200}, "OnScreenStick": {}}},
                {"name": "Fire", "position": [700, -300],
                 "components": {"RectTransform": {"size": 200},
                                "OnScreenButton": {"controlPath": "<Gamepad>/buttonWest"}}}]}]}])"};
    Entity listener;
    int clicks = 0;
};

TEST_F(Controls, AClickBeginsAndEndsOnAButtonThatNothingShields) {
    // The button reaches from -100 to 100 across and -30 to 30 up, so {90, 20} is still on it and
    // {300, 0} is not.
    Drag({0, 0}, {90, 20});
    EXPECT_EQ(clicks, 1);
    Drag({0, 0}, {300, 0});
    Drag({300, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);

    auto& group = scene.Get<CanvasGroup>("Panel");
    // Each flag is switched off alone and then restored, so every one of them has to stop the
    // click by itself.
    for (bool* flag : {&group.interactable, &group.blocksRaycasts, &scene.Get<Button>("Button").interactable}) {
        *flag = false;
        Drag({0, 0}, {0, 0});
        *flag = true;
    }
    // The cover belongs to a canvas with a higher sorting order and takes the touch before the
    // button can.
    scene.Object("Cover").SetActive(true);
    Drag({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);

    scene.Object("Cover").SetActive(false);
    Input::Simulate(device_event::MouseMoved{{640, 360}});
    Press("<Mouse>/leftButton");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ASliderFollowsADragAndStopsAtItsEnds) {
    auto& slider = scene.Get<Slider>("Slider");
    std::vector<float> reported;
    slider.onValueChanged.Add(&listener, [&](float value) { reported.push_back(std::round(value)); });
    // The slider spans -200 to 200 for values from -1 to 3, so x = 100 is three quarters along and
    // gives 2. The drag then leaves it on the left and above, and still counts, held at -1.
    Drag({100, 100}, {-900, 400});
    // This is limited to -1, which the slider already has, so nothing is reported. The NaN is not
    // reported either.
    slider.SetValue(-5);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(reported, (std::vector{2.0f, -1.0f}));
}

TEST_F(Controls, KeysTypeByCodePointAndMovePastDisabledControls) {
    auto& field = scene.Get<TextField>("Field");
    // The backspace removes the whole third character, not one byte of it, and the line break is
    // dropped. That leaves five code points, so only three of the six m fit into the limit of 8.
    Input::Simulate(device_event::Text{"薇莎塔\b<b>\nmmmmmm"});
    scene.RunFrames();
    EXPECT_EQ(field.text, "薇莎<b>mmm");
    EXPECT_EQ(scene.Get<Text>("Field").text, ">mmm") << "the end that fits";

    Press("<Keyboard>/downArrow");
    Press("<Gamepad>/dpad/right");
    EXPECT_FLOAT_EQ(scene.Get<Slider>("Slider").GetValue(), 0.4f);
    // The slider is selected now, so this backspace must not reach the field. The last check finds
    // its text unchanged.
    Input::Simulate(device_event::Text{"\b"});
    // The disabled button lies between the slider and the enabled one and is skipped.
    Press("<Keyboard>/downArrow");
    Press("<Keyboard>/enter");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field.text, "薇莎<b>mmm");
}

TEST_F(Controls, TheOnScreenPadComesWithATouchTakesTwoFingersAndLeavesNothingHeld) {
    // This touch lands where the fire button will be, but the pad is still hidden and only appears
    // because of it.
    Drag({700, -300}, {700, -300});
    EXPECT_TRUE(scene.Object("Pad").IsActive());

    Touch(0, {-700, -300}, true);
    Touch(1, {700, -300}, true);
    // The finger ends far outside the stick and slightly above it, and the stick must still follow
    // it to the right.
    Touch(0, {-200, -290}, true);
    EXPECT_TRUE(Input::IsHeld("<Gamepad>/leftStick/right"));
    EXPECT_TRUE(Input::IsHeld("<Gamepad>/buttonWest"));

    // Finger 1 is still down. A button that disappears has to let go of its control, while the
    // stick under finger 0 keeps its own.
    scene.Object("Fire").SetActive(false);
    scene.RunFrames();
    EXPECT_FALSE(Input::IsHeld("<Gamepad>/buttonWest"));
    EXPECT_TRUE(Input::IsHeld("<Gamepad>/leftStick/right"));

    // A key press puts the pad away together with the gamepad it stood for, even though both
    // fingers are still held.
    Press("<Keyboard>/a");
    EXPECT_FALSE(scene.Object("Pad").IsActive());
    EXPECT_EQ(Input::Gamepad(), nullptr);
}

}  // namespace
