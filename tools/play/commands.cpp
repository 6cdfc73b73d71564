/*
 * Turns the words of a play script into commands, which are functions that act on a Playthrough
 * later. ParseCommand finds the name in kCommands and calls its parser, which takes the arguments
 * at once and captures them by value. Mistakes found while parsing are thrown as BadScript, and a
 * check that fails while playing as CheckFailed. Commands such as `down`, `axis` and `type` only
 * send input; one that runs frames must follow for the game to go on.
 */
#include "tools/play/commands.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "tools/play/condition.h"
#include "tools/play/monkey.h"
#include "tools/play/openings.h"
#include "tools/play/playthrough.h"
#include "tools/play/state_hash.h"

namespace {

using namespace device_event;

constexpr int kPressFrames = 2;
constexpr float kLongestWait = 86'400.0f;  // seconds

float TakeSeconds(Words& words) { return words.Number(0.0f, kLongestWait); }

std::string TakeControl(Words& words) {
    std::string path = words.Text();
    if (!ControlPath::Parse(path)) throw BadScript(fmt::format("\"{}\" is no control", path));
    return path;
}

/// Fractions of the screen from its top left, as one reads them off a shot.
Vec2 TakePlace(Words& words) { return {words.Number(0.0f, 1.0f), words.Number(0.0f, 1.0f)}; }

// Scripts count y down from the top, the screen up from the bottom: 0.25 0.25 on 1280 by 720 is
// (320, 540).
Vec2 OnScreen(Vec2 place) { return Vec2(place.x, 1.0f - place.y) * Vec2(Screen::Size()); }

// Runs no frame after the release: the caller must, or the game may not see the control up before
// the next press.
void PressAndRelease(Playthrough& playthrough, std::string_view path) {
    Input::Simulate(path, 1.0f);
    playthrough.RunFrames(kPressFrames);
    Input::Simulate(path, 0.0f);
}

Command Sending(const DeviceEvent& event) {
    return [event](Playthrough&) { Input::Simulate(event); };
}

Command Moving(const std::string& path, float value) {
    return [path, value](Playthrough&) { Input::Simulate(path, value); };
}

// Tries the word `flag` first, then a name ending in .json; anything else is a scene, and its name
// may be left out.
Playthrough::Opening TakeOpening(Words& words) {
    if (words.Accept("flag")) {
        return [flag = words.Integer()](Playthrough& playthrough) { OpenAtFlag(playthrough, flag); };
    }
    if (words.Peek().ends_with(".json")) {
        return [file = words.File()](Playthrough& playthrough) { OpenSceneFile(playthrough, file); };
    }
    return [name = words.AtEnd() ? "" : words.Text()](Playthrough& playthrough) { OpenScene(playthrough, name); };
}

Command Start(Words& words) {
    return [opening = TakeOpening(words)](Playthrough& playthrough) { playthrough.Start(opening); };
}

Command Down(Words& words) { return Moving(TakeControl(words), 1.0f); }

Command Up(Words& words) { return Moving(TakeControl(words), 0.0f); }

Command Press(Words& words) {
    return [path = TakeControl(words)](Playthrough& playthrough) { PressAndRelease(playthrough, path); };
}

Command Axis(Words& words) {
    // Read in a statement of its own: within one call the order of the two arguments would not be
    // fixed, and the control comes first.
    const std::string path = TakeControl(words);
    return Moving(path, words.Number(-1.0f, 1.0f));
}

Command Point(Words& words) {
    return [place = TakePlace(words)](Playthrough&) { Input::Simulate(MouseMoved{OnScreen(place)}); };
}

// Moves the mouse before it presses, so that the click lands on the place; the last frames show
// the game the release.
Command Tap(Words& words) {
    return [point = Point(words)](Playthrough& playthrough) {
        point(playthrough);
        PressAndRelease(playthrough, "<Mouse>/leftButton");
        playthrough.RunFrames();
    };
}

Command TouchScreen(Words& words) {
    const int finger = words.Integer();
    return [finger, place = TakePlace(words)](Playthrough& playthrough) {
        Input::Simulate(Touch{finger, OnScreen(place), true});
        playthrough.RunFrames();
    };
}

Command Lift(Words& words) {
    return [finger = words.Integer()](Playthrough& playthrough) {
        // Looked up while playing: the finger goes up where it then is, and the script need not
        // repeat the place.
        const auto pointers = Input::Pointers();
        const auto found = std::ranges::find_if(
            pointers, [&](const Pointer& pointer) { return pointer.isTouch && pointer.finger == finger; });
        if (found == pointers.end()) throw CheckFailed("that finger is not on the screen");
        Input::Simulate(Touch{finger, found->position, false});
        playthrough.RunFrames();
    };
}

Command Type(Words& words) { return Sending(Text{words.Text()}); }

Command Erase(Words& words) { return Sending(Text{std::string(static_cast<size_t>(words.Number(1, 1000)), '\b')}); }

Command Plug(Words& words) {
    // Plug and Unplug name the same simulated pad, so the second removes what the first added.
    return Sending(
        PadAdded{Input::kSimulatedPad, words.Accept("dualshock") ? PadFamily::DualShock : PadFamily::Standard});
}

Command Unplug(Words&) { return Sending(PadRemoved{Input::kSimulatedPad}); }

Command Unfocus(Words&) { return Sending(FocusLost{}); }

Command Wait(Words& words) {
    const float seconds = TakeSeconds(words);
    // A wait above 0 runs at least one frame, even if it is too short for one.
    const int frames = std::max(FramesIn(seconds), seconds > 0.0f ? 1 : 0);
    return [frames](Playthrough& playthrough) { playthrough.RunFrames(frames); };
}

float TakeTimeLimit(Words& words) {
    if (!words.Accept("within")) throw BadScript("it needs a time limit");
    return TakeSeconds(words);
}

CheckFailed TooLate(const Condition& condition, float seconds) {
    return CheckFailed(fmt::format("not within {} s: {}", seconds, condition.Seen()));
}

// Fails with what the condition saw if the time runs out first. The limit must be given, so a
// script cannot wait without end.
Command Until(Words& words) {
    Condition condition(words);
    return [condition, seconds = TakeTimeLimit(words)](Playthrough& playthrough) mutable {
        if (!playthrough.RunUntil([&] { return condition.Holds(playthrough); }, seconds))
            throw TooLate(condition, seconds);
    };
}

/// A control, or "touch FINGER X Y": a finger that taps there.
std::function<void(Playthrough&)> TakePress(Words& words) {
    if (!words.Accept("touch")) {
        return [path = TakeControl(words)](Playthrough& playthrough) { PressAndRelease(playthrough, path); };
    }
    const int finger = words.Integer();
    return [finger, place = TakePlace(words)](Playthrough& playthrough) {
        Input::Simulate(Touch{finger, OnScreen(place), true});
        playthrough.RunFrames(kPressFrames);
        Input::Simulate(Touch{finger, OnScreen(place), false});
    };
}

Command Mash(Words& words) {
    auto press = TakePress(words);
    if (!words.Accept("until")) throw BadScript("it needs a condition");
    Condition condition(words);
    return [press, condition, seconds = TakeTimeLimit(words)](Playthrough& playthrough) mutable {
        // Each round takes 4 frames, 2 down and 2 up. With a limit of 60 frames the condition is
        // tested at 0, 4 and so on up to 60, with 15 presses between.
        for (int frames = 0; !condition.Holds(playthrough); frames += 2 * kPressFrames) {
            // Comes after the test, so a condition that holds right at the limit still passes, and
            // a limit of 0 allows one test and no press.
            if (frames >= FramesIn(seconds)) throw TooLate(condition, seconds);
            press(playthrough);
            playthrough.RunFrames(kPressFrames);
        }
    };
}

Command Expect(Words& words) {
    // Tests once and runs no frame; `until` is the command that waits.
    return [condition = Condition(words)](Playthrough& playthrough) mutable {
        if (!condition.Holds(playthrough)) throw CheckFailed(condition.Seen());
    };
}

Command Print(Words& words) {
    std::vector<Probe> probes{Probe(words.Text())};
    while (!words.AtEnd()) probes.emplace_back(words.Text());
    return [probes](Playthrough& playthrough) mutable {
        std::string line;
        for (Probe& probe : probes) line += Show(probe.Read(playthrough)) + ' ';
        // Removes the space after the last value; the line cannot be empty, as there is at least
        // one probe.
        line.pop_back();
        playthrough.Print(line);
    };
}

Command Shot(Words& words) {
    return [file = words.Text()](Playthrough&) {
        if (!RenderSystem::Get().Capture().SavePng(file)) throw CheckFailed("cannot write " + file);
    };
}

Command Hash(Words&) {
    return [](Playthrough& playthrough) { playthrough.Print(fmt::format("{:016x}", HashState(World::Get()))); };
}

Command Monkey(Words& words) {
    return [seconds = TakeSeconds(words)](Playthrough& playthrough) { RunMonkey(playthrough, seconds); };
}

Command Call(Words& words) {
    Probe target(words.Text());
    return [target, argument = words.Literals()](Playthrough&) mutable { target.Apply(argument); };
}

Command Set(Words& words) {
    // A copy, so that looking for the value takes no words from Call, which reads them from the
    // start.
    Words ahead = words;
    ahead.Text();
    if (ahead.AtEnd()) throw BadScript("it needs a value");
    return Call(words);
}

// One row of the table: how the command is parsed, with the argument text that usage errors and
// the summary print.
struct CommandForm {
    std::string_view name;
    std::string_view arguments;
    Command (*parse)(Words&);
};

// Names must differ, since the first match wins; the summary follows this order.
constexpr CommandForm kCommands[] = {
    {"start", "[SCENE | FILE.json | flag N]", Start},
    {"down", "CONTROL", Down},
    {"up", "CONTROL", Up},
    {"press", "CONTROL", Press},
    {"axis", "CONTROL AMOUNT", Axis},
    {"tap", "X Y", Tap},
    {"point", "X Y", Point},
    {"touch", "FINGER X Y", TouchScreen},
    {"lift", "FINGER", Lift},
    {"type", "TEXT", Type},
    {"erase", "COUNT", Erase},
    {"plug", "[dualshock]", Plug},
    {"unplug", "", Unplug},
    {"unfocus", "", Unfocus},
    {"wait", "SECONDS", Wait},
    {"until", "VALUE OPERATOR LITERAL within SECONDS", Until},
    {"mash", "CONTROL|touch FINGER X Y until VALUE OPERATOR LITERAL within SECONDS", Mash},
    {"expect", "VALUE OPERATOR LITERAL", Expect},
    {"print", "VALUE...", Print},
    {"shot", "FILE.png", Shot},
    {"hash", "", Hash},
    {"monkey", "SECONDS", Monkey},
    {"set", "VALUE LITERAL...", Set},
    {"call", "OBJECT:Component.Operation [LITERAL...]", Call},
};

}  // namespace

Command ParseCommand(Words& words) {
    const std::string name = words.Text();
    const auto* form = std::ranges::find(kCommands, name, &CommandForm::name);
    // Thrown outside the try, as there is no usage to add yet.
    if (form == std::end(kCommands)) throw BadScript(fmt::format("\"{}\" is no command; --help lists them", name));
    try {
        Command command = form->parse(words);
        // `lift 1 2` ends here: Lift takes the 1 and leaves the 2.
        if (!words.AtEnd()) throw BadScript(fmt::format("\"{}\" is a word too many", words.Peek()));
        return command;
    } catch (const BadScript& error) {
        // Adds the usage to errors from the parser and to the one above.
        throw BadScript(fmt::format("{}\n  usage: {} {}", error.what(), form->name, form->arguments));
    }
}

std::string CommandSummary() {
    // `include` is no row of kCommands, so it is written out here.
    std::string summary = "Commands (see docs/play.md):\n  include FILE";
    for (const CommandForm& form : kCommands) summary += fmt::format("\n  {} {}", form.name, form.arguments);
    return summary;
}
