/*
 * Feeds random input to the game frame by frame and watches for states that must not arise. For
 * each frame the input is simulated first, then the game runs, is restarted if it has quit, and is
 * checked. The random numbers come from the playthrough's own stream, so the order in which they
 * are drawn is part of what a seed reproduces.
 */
#include "tools/play/monkey.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "game/heroine/player_controller.h"
#include "tools/play/playthrough.h"
#include "tools/play/words.h"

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
    {"<Keyboard>/d", 1.0f, 3.0f},
    {"<Keyboard>/a", 4.0f, 1.5f},
    {"<Keyboard>/w", 3.0f, 2.0f},
    {"<Keyboard>/s", 5.0f, 1.0f},
    {"<Keyboard>/space", 0.7f, 0.5f},
    {"<Keyboard>/e", 2.0f, 1.5f},
    {"<Keyboard>/f", 2.0f, 1.5f},
    {"<Keyboard>/q", 4.0f, 0.2f},
    {"<Keyboard>/enter", 2.0f, 0.2f},
    {"<Keyboard>/escape", 12.0f, 0.2f},
    {"<Gamepad>/buttonSouth", 6.0f, 0.4f},
    {"<Gamepad>/buttonEast", 6.0f, 0.4f},
    {"<Gamepad>/buttonWest", 8.0f, 1.0f},
    {"<Gamepad>/start", 40.0f, 0.2f},
    {"<Gamepad>/leftStick/left", 10.0f, 1.0f},
    {"<Gamepad>/leftStick/right", 8.0f, 1.0f},
    {"<Gamepad>/leftStick/up", 10.0f, 1.0f},
    {"<Gamepad>/leftStick/down", 10.0f, 1.0f},
    {"<Mouse>/leftButton", 4.0f, 0.2f},
};

// Seconds between one and the next, on average.
constexpr float kMouseMoveRest = 1.0f;
constexpr float kTouchRest = 15.0f;
constexpr float kUnplugRest = 20.0f;
constexpr float kFocusLossRest = 40.0f;

class Monkey {
public:
    // Keeps a reference, so the stream runs on from one monkey to the next and must outlive them.
    explicit Monkey(RandomStream& random) : _random(random) {}

    // Each idle control and each rarer event draws a number per frame, so adding, removing or
    // reordering any of them changes the play that a seed gives.
    void PlayFrame() {
        for (size_t index = 0; index < std::size(kHabits); ++index) Play(kHabits[index], _framesLeft[index]);
        if (Chance(kMouseMoveRest)) Input::Simulate(MouseMoved{Somewhere()});
        if (Chance(kTouchRest)) Tap(Somewhere());
        if (Chance(kUnplugRest)) Input::Simulate(PadRemoved{Input::kSimulatedPad});
        if (Chance(kFocusLossRest)) Input::Simulate(FocusLost{});
    }

private:
    // A rest of 50 steps gives a chance of 1 in 50 per frame, hence one event in about that time.
    bool Chance(float rest) { return _random.Unit() < Time::kFixedStep / rest; }
    // Braces evaluate from left to right, so the horizontal part is drawn first whatever the
    // compiler.
    Vec2 Somewhere() { return Vec2{_random.Unit(), _random.Unit()} * Vec2(Screen::Size()); }

    static void Tap(Vec2 position) {
        // Finger 0 goes down and up before the next frame runs.
        for (const bool held : {true, false}) Input::Simulate(Touch{0, position, held});
    }

    // Zero frames left means that the control is up. A release uses up its frame without a draw,
    // so the next press comes a frame later at the earliest.
    void Play(const Habit& habit, int& framesLeft) {
        if (framesLeft > 0) {
            if (--framesLeft == 0) Input::Simulate(habit.path, 0.0f);
        } else if (Chance(habit.rest)) {
            // The 1 keeps a press from being stored as zero, which would read as idle and never be
            // released. With 1, the game runs one frame before the next call lets go.
            framesLeft = 1 + _random.Range(0, FramesIn(habit.longestHold));
            Input::Simulate(habit.path, 1.0f);
        }
    }

    RandomStream& _random;
    // Runs parallel to kHabits, one counter for each entry, and starts with nothing held.
    std::array<int, std::size(kHabits)> _framesLeft{};
};

/// A member that is not a finite number, as "field.0", or nothing.
std::optional<std::string> FindNonFinite(const Value& value) {
    // An empty string means that this value itself is the culprit; the callers put the names in
    // front. For {"v": [1, NaN]} the result grows from "" to "1" to "v.1".
    if (value.IsNumber()) return std::isfinite(value.AsNumber()) ? std::nullopt : std::optional<std::string>("");
    const auto within = [](std::string_view name, const std::optional<std::string>& inner) {
        return inner
                   ? std::optional<std::string>(inner->empty() ? std::string(name) : fmt::format("{}.{}", name, *inner))
                   : std::nullopt;
    };
    if (value.IsList()) {
        for (size_t index = 0; index < value.AsList().size(); ++index) {
            if (auto found = within(std::to_string(index), FindNonFinite(value.AsList()[index]))) return found;
        }
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            if (auto found = within(name, FindNonFinite(member))) return found;
        }
    }
    return std::nullopt;
}

// Looks at what each component's type writes out, then goes down into the children. The first bad
// field ends the walk by throwing.
void CheckNumbers(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto field = FindNonFinite(component->Type().Write(*component))) {
            throw CheckFailed(fmt::format("{}:{}.{} is not a number", object.Path(), component->Type().name, *field));
        }
    }
    for (const SceneObject* child : object.Children()) CheckNumbers(*child);
}

/// What random play must never bring about, beyond an error in the log: a field that is not a number, or the
/// heroine alive outside every level of "Game". A level is a child of its "World", and reaches as far as its
/// colliders, switched on or not, and a jump beyond.
class Watch {
public:
    void Check(int frame) {
        const World& world = World::Get();
        // Writing out the whole tree is much work, so it is done on frames 0, 60, 120 and so on,
        // while her place is checked on each frame.
        if (frame % kFramesBetweenNumberChecks == 0) {
            for (const SceneObject* root : world.Roots()) CheckNumbers(*root);
        }
        const SceneObject* heroine = world.Find("Vessa");
        const PlayerController* controller = heroine ? heroine->Get<PlayerController>() : nullptr;
        if (!controller || controller->IsDead()) return;
        SceneObject* levels = world.SceneName() == "Game" ? world.Find("World") : nullptr;
        // Another "World" object, or none, makes the old bounds worthless; otherwise they are kept
        // and not measured again.
        if (levels != _levels.Get()) Measure(levels);
        // Without this, none_of over no bounds would be true and fail her wherever she stood.
        if (_bounds.empty()) return;
        const Vec2 place = heroine->Position();
        if (std::ranges::none_of(_bounds, [&](const Rect& bounds) { return bounds.Contains(place); })) {
            throw CheckFailed(fmt::format("she is alive at ({:.2f}, {:.2f}), outside every level", place.x, place.y));
        }
    }

private:
    static constexpr int kFramesBetweenNumberChecks = 60;
    static constexpr float kMargin = 2.0f;

    void Measure(SceneObject* levels) {
        _levels = levels;
        _bounds.clear();
        if (!levels) return;
        for (const SceneObject* level : levels->Children()) {
            std::optional<Rect> bounds;
            for (const Collider* collider : level->GetAllInChildren<Collider>(/*includeInactive=*/true)) {
                const Rect piece = collider->Bounds();
                // The box spans its pieces and the gaps between them: pieces from 0 to 4 and from
                // 6 to 9 give 0 to 9, so 5 counts as inside. A level without colliders gets no
                // box.
                bounds = bounds ? bounds->Including(piece.min).Including(piece.max) : piece;
            }
            if (bounds) _bounds.push_back(bounds->Grown(kMargin));
        }
    }

    Ref<SceneObject> _levels;
    std::vector<Rect> _bounds;
};

}  // namespace

void RunMonkey(Playthrough& playthrough, float seconds) {
    Monkey monkey(playthrough.MonkeyRandom());
    Watch watch;
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        monkey.PlayFrame();
        playthrough.RunFrames();
        // Comes before the check, which then looks at the new world and not at the one that has
        // quit.
        if (playthrough.HasQuit()) playthrough.StartAgain();
        watch.Check(frame);
    }
    // The counters of held controls vanish with the monkey, so nothing later would release them
    // one by one.
    Input::Simulate(PadRemoved{Input::kSimulatedPad});
    Input::Simulate(FocusLost{});
}
