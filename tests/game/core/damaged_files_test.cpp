/*
 * Damages copies of real save and content files at random and lets the game read them, to check
 * that it gets through without a crash or a hang. A round writes whole saves, picks an original,
 * damages its text, reads it with ReadThrough and puts a content link back, so only one file is
 * damaged at a time. The choices come from one seeded generator, so a seed repeats them. A
 * separate test reads the undamaged files and expects no logged error, which makes them a fair
 * starting point.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/scene/files.h"
#include "engine/scene/scene_builder.h"
#include "game/core/framework/level_editor.h"
#include "tests/support/flags_scene.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

namespace fs = std::filesystem;

namespace {

using Random = std::mt19937;

/// Real files, as a player's saves and our content have them, each read through the path that the game reads it by.
enum class Reader { Saves, Scene, Room, Prefab };

struct Original {
    Reader reader;
    std::string file;  // in the save folder, or in the content
};

const Original kOriginals[] = {
    {Reader::Saves, "save.json"},
    {Reader::Saves, "preferences.json"},
    {Reader::Scene, "scenes/Menu.json"},
    {Reader::Scene, "scenes/EndScreen.json"},
    {Reader::Scene, "scenes/Credits.json"},
    {Reader::Room, "levels/heart/3_root_well.json"},
    {Reader::Room, "levels/dungeon/4_oubliette.json"},
    {Reader::Room, "levels/temple/3_lantern_walk.json"},
    {Reader::Room, "levels/factory/8_dynamo.json"},
    {Reader::Room, "levels/astral/4_mirror_mere.json"},
    {Reader::Room, "levels/rite/3_aqueduct.json"},
    {Reader::Prefab, "prefabs/level/checkpoint.json"},
    {Reader::Prefab, "prefabs/level/terrain.json"},
    {Reader::Prefab, "prefabs/puzzles/crate.json"},
    {Reader::Prefab, "prefabs/story/pim.json"},
    {Reader::Prefab, "prefabs/heroine/vessa.json"},
};

/// Every value in the tree, the tree itself first.
void CollectValues(Value& value, std::vector<Value*>& out) {
    // The pointers lead into the tree itself and hold only as long as no list or object in it
    // changes its size.
    out.push_back(&value);
    if (value.IsList()) {
        for (Value& item : value.EditList()) CollectValues(item, out);
    } else if (value.IsObject()) {
        for (auto& [name, member] : value.EditObject()) CollectValues(member, out);
    }
}

template <class T, size_t N>
const T& AnyOf(const T (&choices)[N], Random& random) {
    return choices[random() % N];
}

std::string Nested(std::string inner, size_t depth) {
    // Depth 2 turns 7 into [[7]]. Working on text avoids building a tree 100,000 levels deep here.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

/// One value, or a string that holds JSON, as another kind of value, as text.
std::string Replacement(const Value& value, Random& random);

// A text that parses has three chances in four of losing just one value, with the rest still well
// formed; otherwise its bytes are cut or flipped. It calls Replacement, which calls back for a
// string that holds JSON; the recursion ends because that inner text is shorter each time.
std::string DamageText(std::string text, Random& random) {
    const std::optional<Value> parsed = Value::TryParse(text);
    const int kind = static_cast<int>(random() % 4);
    if (!parsed || kind == 0) {
        if (random() % 2 == 0) {
            // The new length runs from 0 to the whole text; the + 1 also keeps an empty text from
            // a division by zero.
            text.resize(random() % (text.size() + 1));
        } else {
            for (unsigned flips = 1 + random() % 8; flips > 0 && !text.empty(); --flips) {
                // Flips one bit of one byte, which may also leave the text invalid as UTF-8.
                text[random() % text.size()] ^= static_cast<char>(1 << (random() % 8));
            }
        }
        return text;
    }
    Value tree = *parsed;
    std::vector<Value*> values;
    CollectValues(tree, values);
    Value& chosen = *values[random() % values.size()];
    constexpr std::string_view kMark = "@@damage@@";
    // Worked out before the mark goes in, since it reads the old value.
    const std::string replacement = Replacement(chosen, random);
    // A mark holds the place, because the replacement may be no JSON at all, such as NaN, and
    // could not be put into the tree.
    chosen = Value(kMark);
    std::string dumped = tree.Dump(random() % 2 ? 2 : -1);
    const std::string quotedMark = Value(kMark).Dump();
    // The quotes go with the mark, so a member "@@damage@@" becomes a bare NaN and not a string.
    dumped.replace(dumped.find(quotedMark), quotedMark.size(), replacement);
    return dumped;
}

std::string Replacement(const Value& value, Random& random) {
    // The entries are JSON text, so strings carry their own quotes. Some look like the expressions
    // and prefab objects that scenes are written with.
    static const char* const kOtherTypes[] = {R"("")",
                                              R"("text")",
                                              "0",
                                              "-1",
                                              "7",
                                              "0.5",
                                              "true",
                                              "false",
                                              "null",
                                              "[]",
                                              "{}",
                                              R"([1, "a", null])",
                                              R"({"x": 1})",
                                              R"(["=item"])",
                                              R"("=1 / 0")",
                                              R"("${x}")",
                                              R"({"prefab": "x"})"};
    // Some lie just past the ends of a 32-bit integer, others past 64 bits (9.3e18), past a double
    // (1e999) or below its normal range (1e-320).
    static const char* const kHugeNumbers[] = {
        "1e308",       "-1e308",     "1e999",  "-1e999", "2147483648",
        "-2147483649", "4294967296", "9.3e18", "1e-320", "123456789012345678901234567890"};
    static const char* const kNotNumbers[] = {"NaN",       "-NaN", "nan",      "Infinity",
                                              "-Infinity", "inf",  R"("NaN")", R"("Infinity")"};
    static const size_t kDepths[] = {64, 1'000, 10'000, 100'000};
    // Each case has one chance in five, but a value that is not a string of JSON drops from case 3
    // to the last, which then has two.
    switch (random() % 5) {
        case 0: return AnyOf(kHugeNumbers, random);
        case 1: return AnyOf(kNotNumbers, random);
        case 2: return Nested(value.Dump(), AnyOf(kDepths, random));
        case 3:
            // Text that holds JSON of its own, as the bindings are kept, is damaged inside.
            if (value.IsString() && Value::TryParse(value.AsString())) {
                // Dump quotes and escapes the damaged text again, so it fits back into the file as
                // one string.
                return Value(DamageText(value.AsString(), random)).Dump();
            }
            [[fallthrough]];
        default: return AnyOf(kOtherTypes, random);
    }
}

/// A copy of the content made of links, in which one file at a time can be damaged.
class ContentCopy {
public:
    explicit ContentCopy(const std::string& from) : _from(from) {
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            // A folder is visited before what it holds, so the parent of each link is already
            // there.
            const fs::path to = Path() / fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
    }

    const std::string& Path() const { return _folder.Path(); }
    // Reads the original, not the copy, so damage never adds up.
    std::string Read(const std::string& file) const { return ReadFile(_from + "/" + file).value_or(""); }

    void Replace(const std::string& file, std::string_view text) {
        // The link has to go first: writing through it would change the real content.
        fs::remove(Path() + "/" + file);
        _folder.Write(file, text);
    }

    void Restore(const std::string& file) {
        fs::remove(Path() + "/" + file);
        fs::create_symlink(_from + "/" + file, Path() + "/" + file);
    }

private:
    std::string _from;
    TempFolder _folder;
};

// Absolute, because a link with a relative target is resolved from the link's own folder.
std::string ContentFolder() { return fs::absolute(WorldOptions{}.contentDir).string(); }

/// A respawn at a flag, where what the saves hold is read and used.
constexpr std::string_view kRespawn = kFourFlagsAndAKeptCrate;

constexpr int kFramesPlayed = 20;
// The two lists run in step and in the order of the levels: LoadContent finds a level here and
// names the next from the second.
constexpr std::string_view kLevels[] = {"heart", "dungeon", "temple", "factory", "astral", "rite"};
constexpr std::string_view kLevelObjects[] = {"Heart", "Dungeon", "Temple", "Factory", "Astral", "Rite"};

void PlayRespawn(TestScene& scene) {
    if (!scene.Load(kRespawn)) return;
    // A respawn that never gets ready ends the wait after 120 frames instead of hanging the test.
    for (int frame = 0; frame < 120 && !(LevelEditor::instance && LevelEditor::instance->IsPlayerReady()); ++frame) {
        scene.RunFrames();
    }
    scene.RunFrames(kFramesPlayed);
    // The title, which reads the accounts, the language and the last checkpoint.
    if (scene.GetWorld().LoadSceneNow("Menu")) scene.RunFrames(kFramesPlayed);
}

void LoadContent(TestScene& scene, const Original& original) {
    const std::string name = fs::path(original.file).replace_extension().string();
    std::string objects;
    switch (original.reader) {
        case Reader::Scene:
            if (scene.GetWorld().LoadSceneNow(fs::path(name).filename().string())) scene.RunFrames(kFramesPlayed);
            return;
        case Reader::Room: {
            // The whole level, and as much of the next as its way out leads to.
            const std::string level = fs::path(name).parent_path().filename().string();
            // From heart this leads to dungeon; from rite, the last, to the end of the list, which
            // becomes "After" below. The level must be in the list, or the step goes past the end.
            const auto next = std::ranges::find(kLevels, level) + 1;
            objects =
                fmt::format(R"([{{"prefab": "core/stage"}}, {{"name": "World", "children": [{{"include": "levels/{}"}},
                {{"name": "{}", "children": [{{"name": "Entrance"}}, {{"prefab": "level/music"}}]}}]}}])",
                            level, next == std::end(kLevels) ? "After" : kLevelObjects[next - std::begin(kLevels)]);
            break;
        }
        case Reader::Prefab:
            // The prefab is first built on its own. A content error is logged rather than passed
            // on, so it reaches TakeErrors and the prefab is still tried in a scene.
            try {
                SceneBuilder(*Prefab::Load(name.substr(std::string_view("prefabs/").size())),
                             SceneBuilder::Purpose::Check)
                    .Finish();
            } catch (const ContentError& error) {
                Log::Error("{}", error.what());
            }
            objects = fmt::format(R"([{{"prefab": "core/stage"}}, {{"name": "World", "children": [
                {{"prefab": "level/music"}}, {{"prefab": "level/terrain", "with": {{"box": [-9, -1, 9, 0]}}}}, {{"prefab": "{}", "position": [2, 0]}}]}}])",
                                  name.substr(std::string_view("prefabs/").size()));
            break;
        case Reader::Saves: return;
    }
    if (scene.Load(objects)) scene.RunFrames(kFramesPlayed);
}

/// The errors that the game logs as it reads that file, damaged or not.
std::string ReadThrough(const Original& original, const ContentCopy& content, const TempFolder& saves) {
    TestScene scene("[]", {.contentDir = content.Path(), .saveDir = saves.Path()});
    if (original.reader == Reader::Saves) {
        PlayRespawn(scene);
    } else {
        LoadContent(scene, original);
    }
    return scene.TakeErrors();
}

void WriteSaves(const TempFolder& saves) {
    fs::remove_all(saves.Path());
    for (const char* file : {"save.json", "preferences.json"}) {
        saves.Write(file, ReadFile(ContentFolder() + "/../tests/game/core/saves/" + file).value_or(""));
    }
}

TEST(DamagedFiles, EachOriginalIsReadWithoutAnError) {
    const ContentCopy content(ContentFolder());
    const TempFolder saves;
    WriteSaves(saves);
    for (const Original& original : kOriginals) EXPECT_EQ(ReadThrough(original, content, saves), "") << original.file;
}

int Damages() {
    const char* wanted = std::getenv("CORVANE_DAMAGES");
    return wanted ? std::atoi(wanted) : 150;
}

// Each damaged file is read by the real game; it may complain, but it must not crash, hang or trip a sanitizer.
TEST(DamagedFiles, SavesPreferencesAndScenesNeverCrashOrHang) {
    ContentCopy content(ContentFolder());
    const TempFolder saves;
    // The seed is 1 unless the environment names another, so plain runs make the same choices.
    const unsigned seed = std::getenv("CORVANE_DAMAGE_SEED") ? std::atoi(std::getenv("CORVANE_DAMAGE_SEED")) : 1;
    Random random(seed);
    double slowest = 0.0;
    for (int damage = 0; damage < Damages(); ++damage) {
        const Original& original = kOriginals[random() % std::size(kOriginals)];
        SCOPED_TRACE(fmt::format("damage {} of {} (seed {})", damage, original.file, seed));
        const auto began = std::chrono::steady_clock::now();

        // Fresh saves in each round keep one round's damage out of the next.
        WriteSaves(saves);
        if (original.reader == Reader::Saves) {
            saves.Write(original.file, DamageText(ReadFile(saves.Path() + "/" + original.file).value_or(""), random));
        } else {
            content.Replace(original.file, DamageText(content.Read(original.file), random));
        }
        // The logged errors are dropped, as a complaint is allowed.
        ReadThrough(original, content, saves);
        if (original.reader != Reader::Saves) content.Restore(original.file);

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        slowest = std::max(slowest, seconds);
        ASSERT_LT(seconds, 60.0) << "as good as a hang";
    }
    RecordProperty("slowest", fmt::format("{:.2f} s", slowest));
}

}  // namespace
