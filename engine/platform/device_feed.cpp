/*
 * Drains SDL's event queue on each poll and appends what it means to the caller's list, in the
 * order SDL reported it. Poll hands each event to Translate, whose helpers turn SDL's numbers into
 * control names and its coordinates into screen pixels. What lasts between calls is the list of
 * open pads, which makes sure that a PadRemoved follows a PadAdded for the same device. Quitting,
 * full screen and the cursor are dealt with here and not passed on as such.
 */
#include "engine/platform/device_feed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/cursor.h"
#include "engine/platform/keys.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

using namespace device_event;
using Events = std::vector<DeviceEvent>;

// Worn sticks neither rest at 0 nor reach 1.
constexpr float kStickRest = 0.2f;
constexpr float kStickFull = 0.9f;

// In the order of SDL's own numbers. The system keeps the guide button for itself.
constexpr std::string_view kPadButtons[] = {
    "buttonSouth", "buttonEast",     "buttonWest",      "buttonNorth",  "select",        "",
    "start",       "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "dpad/up",
    "dpad/down",   "dpad/left",      "dpad/right"};
constexpr std::string_view kPadAxes[] = {"leftStick/x",  "leftStick/y", "rightStick/x",
                                         "rightStick/y", "leftTrigger", "rightTrigger"};
// SDL counts mouse buttons from 1, so entry 0 is a nameless filler.
constexpr std::string_view kMouseButtons[] = {"", "leftButton", "middleButton", "rightButton"};

// Drops numbers past the end of the table and those with an empty name, so mouse button 4 or the
// guide button yields no event.
void AddControl(Events& events, int device, std::span<const std::string_view> names, std::size_t index, float value) {
    if (index < names.size() && !names[index].empty()) events.emplace_back(Control{device, names[index], value});
}

/// From fractions of the window, measured from its top left.
glm::vec2 ToScreen(glm::vec2 fraction) {
    // In a 1280x800 window the picture starts at (0, 40), so the centre (0.5, 0.5) gives (640,
    // 400) - (0, 40) = (640, 360). A point on the bars comes out negative or beyond the picture's
    // size.
    return glm::vec2(fraction.x, 1.0f - fraction.y) * glm::vec2(Window::Size()) -
           glm::vec2(Window::PictureArea().origin);
}

MouseMoved MouseAt(int x, int y) {
    glm::ivec2 points = Screen::kDefaultSize;
    // SDL gives the mouse in window points, which can be fewer than the pixels on a dense display.
    // Dividing by the size in points leaves a fraction that ToScreen can scale to pixels.
    if (SDL_Window* window = VisibleWindow()) SDL_GetWindowSize(window, &points.x, &points.y);
    return {ToScreen(glm::vec2(x, y) / glm::vec2(points))};
}

float AxisValue(const SDL_ControllerAxisEvent& motion) {
    const float raw = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
    // Stretches the range between rest and full over 0 to 1, so there is no jump at the edge of
    // the rest zone: 0.55 gives 0.35 / 0.7 = 0.5.
    const float strength = std::clamp((std::abs(raw) - kStickRest) / (kStickFull - kStickRest), 0.0f, 1.0f);
    // SDL's stick y grows downwards; negating it makes up positive.
    const bool growsDownwards = motion.axis == SDL_CONTROLLER_AXIS_LEFTY || motion.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    return std::copysign(strength, growsDownwards ? -raw : raw);
}

void AddKey(const SDL_KeyboardEvent& event, Events& events) {
    const bool down = event.state == SDL_PRESSED;
    const int scancode = event.keysym.scancode;
    if (scancode == SDL_SCANCODE_F11) {
        if (down && event.repeat == 0) Screen::SetFullScreen(!Screen::IsFullScreen());
        return;
    }
    // Stands before the repeat check, so a held backspace sends one '\b' per repeat, while the key
    // itself is reported once as a control.
    if (down && scancode == SDL_SCANCODE_BACKSPACE) events.emplace_back(Text{"\b"});
    const auto key = std::ranges::find(Keys(), scancode, &Key::scancode);
    if (event.repeat == 0 && key != Keys().end())
        events.emplace_back(Control{kKeyboard, key->name, down ? 1.0f : 0.0f});
}

PadFamily FamilyOf(SDL_GameController* pad) {
    const SDL_GameControllerType type = SDL_GameControllerGetType(pad);
    const bool dualShock =
        type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    return dualShock ? PadFamily::DualShock : PadFamily::Standard;
}

}  // namespace

// Starting the subsystem announces the pads that are already plugged in. If it fails, the keyboard still works.
DeviceFeed::DeviceFeed() {
    // Buttons are then numbered by place and not by the letter printed on them, as names like
    // buttonSouth need.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DeviceFeed::~DeviceFeed() {
    for (const SDL_JoystickID instance : _openPads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceFeed::Poll(Events& events) {
    bool mouseWasUsed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        mouseWasUsed |= event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN;
        Translate(event, events);
    }
    // Runs even when no event came, or the cursor's lingering would not end while the devices are
    // still.
    UpdateCursor(mouseWasUsed);
}

void DeviceFeed::SetTyping(bool typing) {
    if (!VisibleWindow() || typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void DeviceFeed::Translate(const SDL_Event& event, Events& events) {
    switch (event.type) {
        case SDL_QUIT: World::Get().Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.emplace_back(FocusLost{});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: AddKey(event.key, events); break;
        case SDL_TEXTINPUT: events.emplace_back(Text{event.text.text}); break;
        case SDL_MOUSEMOTION: events.emplace_back(MouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so the list says where a press happened before the press
            // itself.
            events.emplace_back(MouseAt(event.button.x, event.button.y));
            AddControl(events, kMouse, kMouseButtons, event.button.button, event.button.state);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A laptop's touchpad reports fingers too, but they are not on the picture.
            if (VisibleWindow() && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
            events.emplace_back(Touch{static_cast<int>(event.tfinger.fingerId),
                                      ToScreen({event.tfinger.x, event.tfinger.y}), event.type != SDL_FINGERUP});
            break;
        // `which` is a device index here, but an instance id in the other pad events.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which, events); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which, events); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            AddControl(events, kFirstPad + event.cbutton.which, kPadButtons, event.cbutton.button, event.cbutton.state);
            break;
        case SDL_CONTROLLERAXISMOTION:
            AddControl(events, kFirstPad + event.caxis.which, kPadAxes, event.caxis.axis, AxisValue(event.caxis));
            break;
        default: break;
    }
}

void DeviceFeed::OpenPad(int index, Events& events) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    // A pad that is announced twice is opened and reported once.
    if (std::ranges::count(_openPads, instance) > 0) return;
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) return;
    _openPads.push_back(instance);
    events.emplace_back(PadAdded{kFirstPad + instance, FamilyOf(pad)});
}

void DeviceFeed::ClosePad(std::int32_t instance, Events& events) {
    // A pad that failed to open was not reported, so its removal is not either.
    if (std::erase(_openPads, instance) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    events.emplace_back(PadRemoved{kFirstPad + instance});
}

}  // namespace platform
