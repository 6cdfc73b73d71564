#include "tools/play/monkey.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "tools/play/playthrough.h"

namespace {

using namespace device_event;

/// How a control is played: held for up to `longestHold` seconds, about once in `rest` seconds.
struct Habit {
    std::string_view path;
    float rest;
    float longestHold;
};

// It leans to the right, and pauses seldom, so that it gets somewhere.
constexpr Habit kHabits[] = {
    {"<Keyboard>/d", 1.0f, 3.0f},           {"<Keyboard>/a", 4.0f, 1.5f},
    {"<Keyboard>/w", 3.0f, 2.0f},           {"<Keyboard>/s", 5.0f, 1.0f},
    {"<Keyboard>/space", 0.7f, 0.5f},       {"<Keyboard>/e", 2.0f, 1.5f},
    {"<Keyboard>/f", 2.0f, 1.5f},           {"<Keyboard>/q", 4.0f, 0.2f},
    {"<Keyboard>/enter", 2.0f, 0.2f},       {"<Keyboard>/escape", 12.0f, 0.2f},
    {"<Gamepad>/buttonSouth", 6.0f, 0.4f},  {"<Gamepad>/buttonEast", 6.0f, 0.4f},
    {"<Gamepad>/buttonWest", 8.0f, 1.0f},   {"<Gamepad>/start", 40.0f, 0.2f},
    {"<Gamepad>/leftStick/left", 10.0f, 1.0f}, {"<Gamepad>/leftStick/right", 8.0f, 1.0f},
    {"<Gamepad>/leftStick/up", 10.0f, 1.0f},   {"<Gamepad>/leftStick/down", 10.0f, 1.0f},
    {"<Mouse>/leftButton", 4.0f, 0.2f},
};

// Seconds between one and the next, on average.
constexpr float kMouseMoveRest = 1.0f;
constexpr float kTouchRest = 15.0f;
constexpr float kUnplugRest = 20.0f;
constexpr float kFocusLossRest = 40.0f;

class Monkey {
public:
    explicit Monkey(RandomStream& random) : _random(random) {}

    void PlayFrame() {
        for (size_t index = 0; index < std::size(kHabits); ++index) Play(kHabits[index], _framesLeft[index]);
        if (Chance(kMouseMoveRest)) Input::Simulate(MouseMoved{Somewhere()});
        if (Chance(kTouchRest)) Tap(Somewhere());
        if (Chance(kUnplugRest)) Input::Simulate(PadRemoved{Input::kSimulatedPad});
        if (Chance(kFocusLossRest)) Input::Simulate(FocusLost{});
    }

private:
    bool Chance(float rest) { return _random.Unit() < Time::kFixedStep / rest; }
    Vec2 Somewhere() { return Vec2{_random.Unit(), _random.Unit()} * Vec2(Screen::Size()); }

    static void Tap(Vec2 position) {
        for (const bool held : {true, false}) Input::Simulate(Touch{0, position, held});
    }

    void Play(const Habit& habit, int& framesLeft) {
        if (framesLeft > 0) {
            if (--framesLeft == 0) Input::Simulate(habit.path, 0.0f);
        } else if (Chance(habit.rest)) {
            framesLeft = 1 + _random.Range(0, FramesIn(habit.longestHold));
            Input::Simulate(habit.path, 1.0f);
        }
    }

    RandomStream& _random;
    std::array<int, std::size(kHabits)> _framesLeft{};
};

}  // namespace

void RunMonkey(Playthrough& playthrough, float seconds) {
    Monkey monkey(playthrough.MonkeyRandom());
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        monkey.PlayFrame();
        playthrough.RunFrames();
        if (playthrough.HasQuit()) playthrough.StartAgain();
    }
    Input::Simulate(PadRemoved{Input::kSimulatedPad});
    Input::Simulate(FocusLost{});
}
