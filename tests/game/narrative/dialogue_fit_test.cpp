/*
 * Lays out the story's texts in the UI objects that show them and fails where one overflows its
 * box or needs a glyph that is missing. The first test loads the stage at two dialogue sizes,
 * walks each language's story and sends each line to a box chosen by its speaker or its tags. The
 * second plays the poem knots and the prologue panels straight from the ink story. Both end in
 * ExpectFits, which overwrites the text of a live object, so a scene with that object has to be
 * loaded first.
 */
#include <gmock/gmock.h>

#include "engine/ink/story.h"
#include "engine/scene/files.h"
#include "engine/storage/storage.h"
#include "engine/text/strings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/dialogue/character.h"
#include "game/dialogue/line_markup.h"
#include "game/narrative/spoken_line.h"
#include "game/narrative/story_check.h"
#include "tests/support/test_scene.h"

namespace {

constexpr std::string_view kDialog = "Story/Story Canvas/Dialog";
constexpr std::string_view kSpeechBox = "Story/Story Canvas/Speech Box/Line";
constexpr std::string_view kCaption = "Caption Canvas/Caption/Line";

/// What the box shows at once: a clear in the line begins a new page.
std::vector<std::string> PagesOf(std::string_view line) {
    // Begins with one empty page, so words before a clear have a place to go. Words "a", a clear
    // and words "b" give {"a", "b"}, and a line that ends in a clear gives an empty last page.
    std::vector<std::string> pages(1);
    for (const LineToken& token : SplitLine(line)) {
        if (token.type == LineToken::Type::Clear || token.type == LineToken::Type::WaitForInputAndClear) {
            pages.emplace_back();
        } else if (token.type == LineToken::Type::Words || token.type == LineToken::Type::Style) {
            // Style tokens stay in the page, as they are part of the string handed to the Text;
            // tokens of the remaining types add nothing to it.
            pages.back() += token.text;
        }
    }
    return pages;
}

class DialogueFit : public testing::Test {
protected:
    void Begin(float size) {
        // The size must be stored before the load, since the test expects the dialog to come up
        // already scaled by it.
        SaveStore().Set(SaveManager::SaveKeys::kDialogueSize, size);
        ASSERT_TRUE(scene.Load(R"([{"prefab": "core/stage"}, {"name": "World", "children": [
            {"prefab": "level/music"}, {"prefab": "level/checkpoint"},
            {"prefab": "level/terrain", "with": {"box": [-9, -2, 9, 0]}}]}])"));
        scene.Run(1);
    }

    /// The text fits its box, and every character of it has a glyph.
    void ExpectFits(std::string_view path, const std::string& line) {
        Text& text = scene.Get<Text>(path);
        for (const std::string& page : PagesOf(line)) {
            // Replaces the object's own text and does not put it back, so the last page measured
            // stays there. No frame runs between this and the two checks.
            text.text = page;
            EXPECT_FALSE(text.Overflows()) << path << ": " << page;
            EXPECT_EQ(text.MissingGlyphs(), "") << path << ": " << page;
        }
    }

    /// The rectangle lies wholly on its canvas.
    void ExpectOnScreen(std::string_view path, std::string_view canvas) {
        // Both rectangles are taken to world space before they are compared, so the scales and
        // offsets of their parents count.
        const auto worldRect = [&](std::string_view of) {
            const SceneObject& object = scene.Object(of);
            return object.ToWorld().Bounds(RectTransform::Of(object));
        };
        const Rect shown = worldRect(path);
        const Rect screen = worldRect(canvas);
        // Edges may touch: a rectangle exactly as large as its canvas passes.
        EXPECT_GE(shown.min.x, screen.min.x) << path;
        EXPECT_GE(shown.min.y, screen.min.y) << path;
        EXPECT_LE(shown.max.x, screen.max.x) << path;
        EXPECT_LE(shown.max.y, screen.max.y) << path;
    }

    TestScene scene;
};

// Every line, choice and name of the tale, in the box where it is shown, in each language, at the smallest and the
// largest dialogue size of the settings.
TEST_F(DialogueFit, EveryLineFitsItsBoxWithNoGlyphMissingInBothLanguagesAtEachSize) {
    const text::Pattern pattern(SpokenLine::kPattern);
    for (const float size : {0.8f, 1.3f}) {
        Begin(size);
        // Shows that the saved size reached the dialog; without this, both rounds could measure
        // the same layout unnoticed.
        EXPECT_FLOAT_EQ(scene.Object(kDialog).LocalScale().x, size);
        scene.Object("Choices").SetActive(true);
        // All six options are switched on, so the list is checked against the canvas at its
        // fullest.
        for (int option = 1; option <= 6; ++option) {
            scene.Object(fmt::format("Choices/List/OptionButton{}", option)).SetActive(true);
        }
        // Gives the buttons just switched on a frame before their bounds are read.
        scene.RunFrames(1);
        ExpectOnScreen(kDialog, "Story/Story Canvas");
        ExpectOnScreen("Choices/List", "Story/Story Canvas");
        // The speech box's speakers are named in tags, one a language.
        std::set<std::string> boxSpeakers;
        // Read from the live component, so the choice of box below follows the prefab's own list
        // of speakers.
        const Value chars = scene.Read("Speech Box", "DialogueTextBox.chars");
        for (const Value& speaker : chars.AsList()) {
            boxSpeakers.insert(speaker["name"].AsString());
        }
        // With an empty set no line would count as the speech box's, and its lines would be
        // measured in the caption instead.
        ASSERT_FALSE(boxSpeakers.empty());

        for (const std::string_view language : {"en", "zh"}) {
            SCOPED_TRACE(fmt::format("{} at size {}", language, size));
            const std::string json = ReadFile(fmt::format("content/story/{}/story.json", language)).value();
            const StoryWalk walk = StoryWalk::Of(json).value();
            int lines = 0;
            for (const auto& [start, heard] : walk.heard) {
                // The prologue's panels and the poems' pages are shown whole, below.
                if (start.starts_with("prologue") || start.starts_with("poem")) continue;
                // One matching tag is enough, and the answer holds for all the lines heard from
                // this start.
                const bool inBox =
                    std::ranges::any_of(heard.tags, [&](const std::string& tag) { return boxSpeakers.contains(tag); });
                for (const std::string& line : heard.lines) {
                    ++lines;
                    const std::optional<SpokenLine> spoken = SpokenLine::Parse(pattern, line);
                    if (!spoken) {
                        // A line that does not parse as spoken is measured whole; for a spoken one
                        // only the words count, without speaker and portrait.
                        ExpectFits(inBox ? kSpeechBox : kCaption, line);
                    } else if (spoken->character == "darurur") {
                        ExpectFits("Story/Story Canvas/Darurur Dialog/Line", spoken->text);
                    } else {
                        ExpectFits(fmt::format("{}/Line", kDialog), spoken->text);
                    }
                }
                for (const std::string& choice : heard.choices) {
                    const std::optional<SpokenLine> spoken = SpokenLine::Parse(pattern, choice);
                    // A choice may be written as a spoken line too, and then only its words are on
                    // the button. The first button stands for all six.
                    ExpectFits("Choices/List/OptionButton1/Label", spoken ? spoken->text : choice);
                }
            }
            // Guards against a walk that stops early, which would pass with little measured. The
            // count starts afresh for each language and leaves out choices, the prologue and the
            // poems.
            EXPECT_GT(lines, 150);
            const auto story = ink::Story::Load(json);
            for (const Character* speaker : scene.GetWorld().FindAll<Character>()) {
                // A speaker with an inkKey is named by that story variable, so the name changes
                // with the language. With no key, or no such variable, nameText is measured. The
                // variable must hold a string, or std::get throws.
                const ink::Value* word = speaker->inkKey.empty() ? nullptr : story->FindVariable(speaker->inkKey);
                ExpectFits(fmt::format("{}/Name", kDialog), word ? std::get<std::string>(*word) : speaker->nameText);
            }
        }
    }
}

// A poem's page, and each panel of the prologue, in each language.
TEST_F(DialogueFit, EveryPoemAndProloguePanelFitsInBothLanguages) {
    ASSERT_TRUE(scene.Load(R"([{"name": "Lectern", "prefab": "story/poem"}])"));
    for (const std::string_view language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        const auto story = ink::Story::Load(ReadFile(fmt::format("content/story/{}/story.json", language)).value());
        int poems = 0;
        for (const std::string& path : story->KnotPaths()) {
            if (!path.starts_with("poem.")) continue;
            ++poems;
            story->ChoosePath(path);
            // A path with this ending gives one line, the postscript; other poem paths give a
            // title and then the verse.
            if (path.ends_with("_after")) {
                ExpectFits("Lectern/Page/Leaf/Postscript", text::Trimmed(story->Continue()));
                continue;
            }
            // The order matters: Continue takes the first line as the title, and ContinueMaximally
            // then takes all that is left as the verse.
            ExpectFits("Lectern/Page/Leaf/Title", text::Trimmed(story->Continue()));
            ExpectFits("Lectern/Page/Leaf/Verse", text::Trimmed(story->ContinueMaximally()));
        }
        // Counts paths and not whole poems: those ending in "_after" are included.
        EXPECT_EQ(poems, 8);
    }

    ASSERT_TRUE(scene.GetWorld().LoadSceneNow("Prologue"));
    for (const std::string_view language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        const auto story = ink::Story::Load(ReadFile(fmt::format("content/story/{}/story.json", language)).value());
        for (const std::string_view panel : {"mornings", "dark", "oriel", "watch", "follow", "stair"}) {
            // Each name is both a path under the prologue knot and an object under Panel, so the
            // two must be renamed together. The text is measured untrimmed, unlike the poems'.
            ASSERT_TRUE(story->ChoosePath(fmt::format("prologue.{}", panel)));
            ExpectFits(fmt::format("Panel/{}", panel), story->ContinueMaximally());
        }
    }
}

}  // namespace
