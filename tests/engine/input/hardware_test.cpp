/*
 * Pushes SDL events and a virtual gamepad into a windowed scene and checks what Input and an
 * action make of them. Events wait in SDL's queue until the scene runs a frame, so each step is
 * followed by one before anything is checked.
 */
#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "tests/support/test_scene.h"

namespace {

/// A world that listens to SDL, which is fed by hand.
class HardwareTest : public testing::Test {
protected:
    // SDL copies the event into its queue, so passing a local is fine. The frame is run here so
    // that Input has read the event on return.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        scene.RunFrames();
    }

    void SendKey(SDL_Scancode scancode, bool repeat = false) {
        Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.scancode = scancode}}});
    }

    TestScene scene{"[]", {.windowed = true}};
};

TEST_F(HardwareTest, ARepeatingKeyErasesAgainButIsNoNewPress) {
    SendKey(SDL_SCANCODE_BACKSPACE);
    EXPECT_TRUE(Input::WasPressed("<Keyboard>/backspace"));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Losing focus let go of the key, yet SDL still sends repeats while it is down. Such a repeat
    // types another "\b" without making the key pressed or held.
    SendKey(SDL_SCANCODE_BACKSPACE, /*repeat=*/true);
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_EQ(Input::TypedText(), "\b");
}

TEST_F(HardwareTest, PointersAreMeasuredFromTheBottomLeft) {
    Send(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 320, .y = 180}});
    EXPECT_TRUE(Input::PointerPressed());
    // SDL measures y from the top: in a 720 high window 180 becomes 720 - 180 = 540. Fingers come
    // as fractions, so 0.75 becomes 720 - 540 = 180.
    EXPECT_EQ(Input::PrimaryPointer().position, Vec2(320, 540));
    Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    EXPECT_EQ(Input::PrimaryPointer().position, Vec2(640, 180));
}

TEST_F(HardwareTest, APadComesIsReadAndGoes) {
    scene.RunFrames();
    if (Input::Gamepad()) GTEST_SKIP() << "a real pad is plugged in";
    int changes = 0;
    Entity owner;
    Input::OnDeviceChange().Add(&owner, [&] { ++changes; });
    InputAction climb("CLIMB");
    climb.AddBinding("<Gamepad>/leftStick/y");
    climb.Enable();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    scene.RunFrames();
    ASSERT_NE(Input::Gamepad(), nullptr);
    // Finds a joystick that is already open, so Input must have opened the pad in the frame above.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

    // SDL's y axis grows downwards and the action's upwards. 4000 of 32767 is about 0.12 and
    // counts as rest, while 31000, about 0.95, already counts as full.
    for (const auto& [raw, expected] : {std::pair<Sint16, float>{-32768, 1.0f}, {4000, 0.0f}, {31000, -1.0f}}) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, raw);
        scene.RunFrames();
        EXPECT_EQ(climb.ReadValue(), expected);
    }
    for (const auto& [button, path] : {std::pair{SDL_CONTROLLER_BUTTON_X, "<Gamepad>/buttonWest"},
                                       {SDL_CONTROLLER_BUTTON_START, "<Gamepad>/start"},
                                       {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "<Gamepad>/dpad/right"}}) {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        scene.RunFrames();
        EXPECT_TRUE(Input::WasPressed(path)) << path;
    }

    SDL_JoystickDetachVirtual(index);
    scene.RunFrames();
    EXPECT_EQ(Input::Gamepad(), nullptr);
    // The three buttons were never released, so unplugging the pad has to let go of them.
    EXPECT_FALSE(Input::AnyKeyHeld());
    // One change for plugging in and one for unplugging.
    EXPECT_EQ(changes, 2);
}

}  // namespace
