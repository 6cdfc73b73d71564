/*
 * Owns the world that a script plays, replaces it on each start and gathers the errors it logs.
 * Frames run through RunFrames, which checks the log after each one, so a failure surfaces in the
 * frame that caused it. The options, errors and monkey's random numbers outlast the single worlds.
 */
#include "tools/play/playthrough.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/storage/storage.h"
#include "tools/play/words.h"

namespace fs = std::filesystem;

namespace {

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "corvane-play-XXXXXX";
    // Fills in the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw CheckFailed("cannot make a folder for the saves: " + path);
    return path;
}

}  // namespace

// Rounds to the nearest frame: 1.75 steps make 2 frames, where a bare cast would give 1.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kFixedStep)); }

// Inverting the seed gives the monkey other numbers than the game draws from the same seed. The
// listener captures this and writes to _errors, which is declared before it and so outlives it.
Playthrough::Playthrough(PlayOptions options, std::ostream& output)
    : _options(std::move(options)),
      _output(output),
      _monkeyRandom(~_options.world.seed),
      _listener([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) _errors.emplace_back(text);
      }) {}

Playthrough::~Playthrough() {
    // The world goes before the folder that it saves to. A folder chosen by the user is never
    // removed.
    _world.reset();
    std::error_code ignored;
    if (!_temporarySaveDir.empty()) fs::remove_all(_temporarySaveDir, ignored);
}

void Playthrough::Start(Opening opening) {
    _opening = std::move(opening);
    StartAgain();
}

void Playthrough::StartAgain() {
    End();
    // Happens once: the path is then kept in the options, so later starts find the same saves.
    if (_options.world.saveDir.empty()) _options.world.saveDir = _temporarySaveDir = MakeTemporaryFolder();
    _world = std::make_unique<World>(_options.world);
    _opening(*this);
}

void Playthrough::End() {
    // Goes first, so that errors logged during the teardown are checked as well.
    _world.reset();
    CheckLog();
}

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        if (_options.world.windowed) _pacer.WaitForFrame();
        _world->Frame();
        CheckLog();
    }
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: two frames allow three
    // tests, and zero seconds allow one.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0 || HasQuit()) return false;
        RunFrames();
    }
    return true;
}

// Errors are never cleared, so the first one goes on failing later checks.
void Playthrough::CheckLog() const {
    if (!_options.allowErrors && !_errors.empty()) throw CheckFailed("the game logged an error: " + _errors.front());
}

// Whoever reads the line may count on the saves made before it being on disk, as a script that is killed does.
void Playthrough::Print(std::string_view line) {
    if (_world) WaitForSaves();
    _output << line << std::endl;
}

std::string Playthrough::Situation() const {
    if (!_world) return "";
    std::string text =
        fmt::format("  in the scene \"{}\", {:.2f} s after the start", _world->SceneName(), Time::RealNow());
    if (Time::Scale() != 1.0f) text += fmt::format(", at time scale {}", Time::Scale());
    if (const SceneObject* heroine = _world->Find("Vessa")) {
        text += fmt::format(", with Vessa at ({:.2f}, {:.2f})", heroine->Position().x, heroine->Position().y);
    }
    return text + (HasQuit() ? "; the game has quit\n" : "\n");
}
