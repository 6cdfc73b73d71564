#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/frame_pacer.h"
#include "engine/scene/world.h"

struct PlayOptions {
    WorldOptions world;
    bool allowErrors = false;
    bool verbose = false;
};

/// The game that a script plays, over all of its starts. Whatever goes wrong throws CheckFailed.
class Playthrough {
public:
    /// Loads the first scene of a fresh world.
    using Opening = std::function<void(Playthrough&)>;

    Playthrough(PlayOptions options, std::ostream& output);
    ~Playthrough();

    /// Ends the running world, if any, and begins another on the same saves.
    void Start(Opening opening);
    void StartAgain();
    void End();

    /// Once the game has quit, no more frames run.
    void RunFrames(int count = 1);
    /// False if the seconds ran out, or the game quit, before the condition held.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    bool HasQuit() const { return _world->QuitRequested(); }

    /// Fails if the game has logged an error that is not allowed.
    void CheckLog() const;
    const std::vector<std::string>& Errors() const { return _errors; }

    void Print(std::string_view line);
    RandomStream& MonkeyRandom() { return _monkeyRandom; }
    /// Where the game stands, for the report of a failure.
    std::string Situation() const;

private:
    PlayOptions _options;
    std::ostream& _output;
    std::string _temporarySaveDir;
    RandomStream _monkeyRandom;
    std::vector<std::string> _errors;
    LogListener _listener;
    Opening _opening;
    FramePacer _pacer;
    std::unique_ptr<World> _world;
};

/// How many frames make that many real seconds.
int FramesIn(float seconds);
