/*
 * Checks the story walk, the comparison of two languages and the parser of spoken lines. Two small
 * stories, one a language, are walked and their differences listed, and literal lines are then
 * parsed into speaker, portrait and words.
 */
#include "game/narrative/story_check.h"

#include <gmock/gmock.h>

#include "engine/scene/files.h"
#include "game/narrative/spoken_line.h"

namespace {

using testing::UnorderedElementsAre;

// A file that cannot be read or a story that cannot be walked makes value() throw, which fails the
// calling test.
StoryWalk Walk(std::string_view language) {
    const std::string json = ReadFile(fmt::format("tests/game/narrative/stories/{}/story.json", language)).value();
    return StoryWalk::Of(json).value();
}

TEST(StoryCheck, FindsWhatOneLanguageLacksAndAStartThatNeverEnds) {
    const StoryWalk en = Walk("en");
    const StoryWalk zh = Walk("zh");
    // Knots are expected in this very order, voices in any.
    EXPECT_THAT(en.knots, testing::ElementsAre("meeting", "meeting.again", "meeting.first", "round"));
    EXPECT_THAT(en.heard.at("meeting.first").voices,
                UnorderedElementsAre("tallow", "tallow?calm", "tallow?smile", "vessa"));
    // A start that loops is given up after 200 answers and reported as a problem, so the walk
    // itself still returns.
    EXPECT_THAT(en.problems, testing::ElementsAre("from 'round': it has not ended after 200 answers"));
    // Differences are listed in both directions. The name 'talow', found in zh alone, shows up as
    // a speaker en lacks, while 'tallow' is not reported as a lacking speaker, only its portraits.
    // What differs in 'meeting.first' is listed again for 'meeting'.
    EXPECT_THAT(CompareLanguages("en", en, "zh", zh),
                UnorderedElementsAre("zh lacks the knot 'meeting.again' that en has",
                                     "zh lacks an interface word 'vHello' that en has",
                                     "zh lacks the portrait 'tallow?calm' in 'meeting.first' that en has",
                                     "zh lacks the portrait 'tallow?smile' in 'meeting.first' that en has",
                                     "zh lacks the portrait 'tallow?calm' in 'meeting' that en has",
                                     "zh lacks the portrait 'tallow?smile' in 'meeting' that en has",
                                     "en lacks the speaker 'talow' in 'meeting.first' that zh has",
                                     "en lacks the portrait 'talow?calm' in 'meeting.first' that zh has",
                                     "en lacks the speaker 'talow' in 'meeting' that zh has",
                                     "en lacks the portrait 'talow?calm' in 'meeting' that zh has"));
    EXPECT_THAT(CompareLanguages("en", en, "en", Walk("en")), testing::IsEmpty());
}

TEST(SpokenLine, ReadsTheSpeakerPortraitAndWordsInEitherLanguage) {
    const text::Pattern pattern(SpokenLine::kPattern);
    const struct {
        std::string_view line, character, portrait, text;
    } cases[] = {
        {R"(vessa?sad "哎哟。那级台阶明明还在。<w=1.6>")", "vessa", "sad", "哎哟。那级台阶明明还在。<w=1.6>"},
        {R"(tallow "往上。")", "tallow", "", "往上。"},
        {R"(维莎?伤心 "“引号”也行。")", "维莎", "伤心", "“引号”也行。"},
        {R"(vessa "Which is the way out?")", "vessa", "", "Which is the way out?"},
    };
    // A speaker without a question mark has an empty portrait. The outer quotes are dropped, while
    // curly quotes and markup such as <w=1.6> stay in the words.
    for (const auto& [line, character, portrait, text] : cases) {
        const std::optional<SpokenLine> spoken = SpokenLine::Parse(pattern, line);
        // Must be an ASSERT, as the lines below dereference the optional.
        ASSERT_TRUE(spoken) << line;
        EXPECT_EQ(spoken->character, character);
        EXPECT_EQ(spoken->portrait, portrait);
        EXPECT_EQ(spoken->text, text);
    }
    // A caption or a speech box's line is no speaker's.
    EXPECT_FALSE(SpokenLine::Parse(pattern, "高处，有什么东西转过头来，看了一眼。"));
    EXPECT_FALSE(SpokenLine::Parse(pattern, "你是灯吗？"));
}

}  // namespace
