/*
 * Drives ink stories through their public calls and compares the text, choices, saved state and
 * reported errors. Tests load either a compiled story from disk or a few instructions wrapped in
 * JSON, then play with Continue and Choose, jump with ChoosePath or call with EvaluateFunction.
 * Errors from the stories a test loads reach one list in the fixture. A test that expects errors
 * has to take them out of that list, because whatever remains at the end fails it.
 */
#include "engine/ink/story.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "engine/scene/files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The path is relative, so the tests have to run from the directory that holds tests/.
std::string Compiled(const std::string& name) { return ReadFile("tests/engine/ink/stories/" + name + ".json").value(); }

/// A story whose root holds these instructions.
std::string StoryOf(const std::string& instructions) {
    // The last place of an ink container is kept for its named content, hence the closing null.
    // The instructions "ev", "+" become "root": ["ev", "+", null].
    return R"({"inkVersion": 21, "root": [)" + instructions + R"(, null], "listDefs": {}})";
}

class InkStory : public testing::Test {
protected:
    std::unique_ptr<ink::Story> Load(const std::string& json) {
        // The callback holds a pointer to this fixture, so a story may not outlive the test that
        // loaded it.
        return ink::Story::Load(json, {.onError = [this](const std::string& message) { _errors.push_back(message); }});
    }

    // Emptying the list on each call lets the next check see just the errors that came after this
    // one.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    void TearDown() override { EXPECT_THAT(_errors, IsEmpty()); }

    // Must stay declared before the story: members are initialised in this order, and loading the
    // story may already push an error here.
    std::vector<std::string> _errors;
    std::unique_ptr<ink::Story> story = Load(Compiled("interface"));
};

TEST_F(InkStory, JumpsWithArgumentsAndTellsWhereItIs) {
    EXPECT_EQ(story->Continue(), "At the gate.\n");
    EXPECT_THAT(story->CurrentTags(), ElementsAre("first"));
    // Just the knot and stitch are compared, since what follows them is a position inside the
    // compiled content.
    EXPECT_THAT(story->CurrentPath(), testing::StartsWith("gate.arrive."));
    story->Continue();
    // Once the last line has been played there is no current place, though the choices it led to
    // are still on offer.
    EXPECT_EQ(story->CurrentPath(), "");
    EXPECT_EQ(story->CurrentChoices().at(1).targetPath, "gate.arrive.0.c-1");

    ASSERT_TRUE(story->ChoosePath("yard", std::array{ink::Value(7)}));
    // A jump moves the story without playing anything, so the old line stays current until the
    // next Continue.
    EXPECT_EQ(story->CurrentText(), "Still at the gate.\n");
    // The 7 is the argument of the jump. The score of 1 was set while the second line at the gate
    // played.
    EXPECT_EQ(story->Continue(), "7 dogs, score 1, remembering door.\n");
    EXPECT_THAT(story->CurrentChoices(), IsEmpty());
}

TEST_F(InkStory, ListsItsKnotsStitchesAndFunctionsButNoLabel) {
    const std::vector<std::string> paths = Load(Compiled("weave"))->KnotPaths();
    EXPECT_THAT(paths,
                testing::IsSupersetOf({"hall", "hall.gossip", "lamp", "stairs", "stairs.first", "stairs.landing"}));
    EXPECT_THAT(paths,
                testing::Not(testing::AnyOf(testing::Contains("hall.top"), testing::Contains("stairs.landing.loop"))));
    // Compiled containers such as the choice "c-1" have a dash in their name, so a dash in the
    // list would mean that inner containers leak into it.
    EXPECT_THAT(paths, testing::Each(testing::Not(testing::AnyOf(HasSubstr("-"), HasSubstr(" ")))));
    EXPECT_THAT(story->KnotPaths(), testing::IsSupersetOf({"gate", "gate.arrive", "yard", "add"}));
}

TEST_F(InkStory, ObserversHearNothingOfALineNotYetPlayed) {
    std::vector<ink::Value> heard;
    story->ObserveVariable("score", [&](const std::string&, const ink::Value& value) { heard.push_back(value); });

    story->Continue();
    // The story changes the score after its first line. That change belongs to the second line, so
    // neither an observer nor a direct read may show it yet.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(*story->FindVariable("score"), ink::Value(0));
    story->Continue();
    story->SetVariable("score", 5);
    story->EvaluateFunction("add", std::array{ink::Value(1), ink::Value(1)});
    // The 1 comes from playing the second line, the 5 from SetVariable, and the 6 from "add",
    // which raises the score by one on each call.
    EXPECT_THAT(heard, ElementsAre(1, 5, 6));
}

TEST_F(InkStory, AnObserverMayReplaceTheStory) {
    story->ObserveVariable("score",
                           [&](const std::string&, const ink::Value&) { story = Load(Compiled("interface")); });
    story->Continue();
    // The score changes during this call, so the observer destroys the story while its own
    // Continue is still running. The finished line must survive that and be returned.
    EXPECT_EQ(story->Continue(), "Still at the gate.\n");
    EXPECT_EQ(story->Continue(), "At the gate.\n");
}

TEST_F(InkStory, AListCanBeEmptiedAndFilledByItemNames) {
    // This is a copy, so the changes below reach the story through SetVariable alone.
    auto memories = std::get<ink::List>(*story->FindVariable("memories"));
    memories.RemoveItemsNamed("door");
    EXPECT_FALSE(story->FindListItem(memories, "moon"));
    // Although "door" was its one item, the emptied list still knows which definition it came
    // from, and "lamp" can be looked up by its bare name.
    memories.Add(story->FindListItem(memories, "lamp").value());
    story->SetVariable("memories", memories);

    story->ChoosePath("yard", std::array{ink::Value(0)});
    EXPECT_THAT(story->Continue(), HasSubstr("remembering lamp."));
}

TEST_F(InkStory, AFunctionLeavesTheStoryWhereItWasEvenIfItFails) {
    story->ContinueMaximally();
    const auto sum = story->EvaluateFunction("add", std::array{ink::Value(2), ink::Value(0.5)}).value();
    EXPECT_EQ(sum.value, ink::Value(2.5));
    // What a function prints is handed back with its value and stays out of the story's own text,
    // which is checked further down.
    EXPECT_EQ(sum.text, "Adding.\n");
    EXPECT_FALSE(story->EvaluateFunction("forever", std::array{ink::Value(0)}));
    EXPECT_FALSE(story->EvaluateFunction("add"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("endless recursion"), HasSubstr("argument is missing")));

    EXPECT_EQ(story->CurrentText(), "Still at the gate.\n");
    ASSERT_TRUE(story->Choose(0));
    // The score is 1 from the second line plus 1 from the one "add" that succeeded. The two failed
    // calls left nothing behind.
    EXPECT_EQ(story->Continue(), "2 dogs, score 2, remembering door.\n");
}

TEST_F(InkStory, IntegersDivideTowardsZeroAndFloatsStayFloats) {
    // -7 / 2 gives -3 and not -4, and one float operand is enough for a float result. INT_MIN / -1
    // has no int result and is undefined in C++, so the story has to handle it apart and answer
    // INT_MIN.
    const std::tuple<ink::Value, ink::Value, ink::Value> cases[] = {
        {-7, 2, -3}, {6.0, 2, 3.0}, {3, 2.0, 1.5}, {INT_MIN, -1, INT_MIN}};
    for (const auto& [dividend, divisor, quotient] : cases) {
        EXPECT_EQ(story->EvaluateFunction("divide", std::array{dividend, divisor}).value().value, quotient);
    }
}

TEST_F(InkStory, ARefusedCallIsReportedAndChangesNothing) {
    story->ContinueMaximally();
    const std::string before = story->SaveState();
    // Each call must come out false, so the first turns returned text into a bool. The gate offers
    // two choices, which makes 2 the first index past the end. The last save is valid JSON but
    // incomplete, and its score of 9 must not get in.
    const std::pair<std::function<bool()>, const char*> cases[] = {
        {[&] { return !story->Continue().empty(); }, "cannot continue"},
        {[&] { return story->Choose(2); }, "no choice 2"},
        {[&] { return story->Choose(-1); }, "no choice -1"},
        {[&] { return story->ChoosePath("gate.nowhere"); }, "no 'gate.nowhere'"},
        {[&] { return story->ChoosePath(""); }, "no ''"},
        {[&] { return story->EvaluateFunction("nothing").has_value(); }, "no function 'nothing'"},
        {[&] { return story->SetVariable("dogs", 1); }, "no variable 'dogs'"},
        {[&] { return story->SetVariable("score", ink::DivertTarget{1 << 20}); }, "not the story's own"},
        {[&] { return story->ObserveVariable("nothing", {}); }, "no variable 'nothing'"},
        {[&] { return story->LoadState(before.substr(0, before.size() / 2)); }, "damaged"},
        {[&] { return story->LoadState(R"({"version": 1, "globals": {"score": 9}})"); }, "damaged"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_FALSE(call()) << message;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        // Comparing whole saves also catches a call that changed something before it was refused.
        EXPECT_EQ(story->SaveState(), before) << message;
    }
}

TEST_F(InkStory, AFaultInTheStoryEndsTheFlowAndAJumpStartsItAgain) {
    const std::pair<const char*, const char*> cases[] = {
        {"by_zero", "division by zero, at by_zero."},
        {"recursion", "endless recursion"},
        {"endless_loop", "endless loop"},
        {"endless_line", "never ends"},
        {"endless_lines", "endless loop"},
        {"endless_tunnel", "endless recursion"},
        {"endless_thread", "endless recursion"},
        {"endless_string", "too long"},
        {"bad_operands", "cannot apply '-' to string and int"},
        {"stray_return", "outside a tunnel"},
        {"skipped_temporary", "no variable 'unseen'"},
    };
    for (const auto& [knot, message] : cases) {
        story->ChoosePath(knot, std::array{ink::Value(1)});
        // Has to return even for the endless knots, so this relies on the story's own limits on
        // steps, depth and text length.
        story->ContinueMaximally();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << knot;
        EXPECT_FALSE(story->CanContinue()) << knot;

        // The same story object is used for all cases, so each one also proves that the fault
        // before it left no lasting damage.
        story->ChoosePath("gate");
        EXPECT_EQ(story->Continue(), "At the gate.\n") << knot;
    }
}

TEST_F(InkStory, TheLineBeforeAFaultIsPlayedWhole) {
    story->ChoosePath("by_zero", std::array{ink::Value(1)});
    EXPECT_EQ(story->Continue(), "Before.\n");
    // The division follows directly after this line. Its error must wait for the next Continue,
    // even if the story has already looked ahead to find where the line ends.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(story->Continue(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("division by zero")));
}

TEST_F(InkStory, DamagedStoriesAreReportedAtLoadOrInPlay) {
    // Builds 100,000 arrays inside one another, each closed with its own null, about 800,000
    // characters in all. A reader that recursed without a limit would overflow the stack here.
    std::string nested = std::string(100'000, '[') + "0";
    for (int depth = 0; depth < 100'000; ++depth) nested += ", null]";
    const std::pair<std::string, const char*> cases[] = {
        {"", "damaged"},
        {Compiled("weave").substr(0, 500), "damaged"},
        {R"({"inkVersion": 20, "root": [null]})", "format 20"},
        {R"({"inkVersion": 21, "root": []})", "must be an array"},
        {StoryOf(nested), "nested too deeply"},
        {StoryOf(R"("frobnicate")"), "unknown instruction"},
        {StoryOf(R"({"->": 4})"), "damaged"},
        {StoryOf(R"({"list": {"no.such": 1}})"), "unknown list item"},
        {StoryOf(R"({"->": "lost"})"), "no 'lost'"},
        {StoryOf(R"({"*": "0", "flg": 16})"), "no '0'"},
        {StoryOf(R"("ev", "+")"), "missing"},
        {StoryOf(R"("/str")"), "never began"},
        {StoryOf(R"("thread")"), "nowhere to go"},
        {StoryOf(R"("ev", 0, 0, "seq")"), "shuffle"},
        {StoryOf(R"("ev", 2, 1, "rnd")"), "wrong way round"},
        {StoryOf(R"("^Loose end")"), "ran out of content"},
    };
    for (const auto& [json, message] : cases) {
        // Some cases are refused by Load, which then returns null, and others fail once played.
        // Either way exactly one error is expected.
        if (const auto damaged = Load(json)) damaged->ContinueMaximally();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << json.substr(0, 80);
    }
}

// Plays two copies side by side, one straight through and one that is saved and replaced by a
// fresh story at each step. Any state missing from the save sooner or later makes them differ.
TEST_F(InkStory, AStorySavedAndLoadedAtEveryStepPlaysTheSame) {
    for (const char* name : {"weave", "text", "logic"}) {
        const std::string json = Compiled(name);
        const auto straight = Load(json);
        auto resumed = Load(json);
        for (size_t step = 0; step < 150; ++step) {
            if (straight->CanContinue()) {
                ASSERT_EQ(resumed->Continue(), straight->Continue()) << name << " at step " << step;
            } else if (const size_t choices = straight->CurrentChoices().size()) {
                // Varies the choice but stays repeatable: step 4 with three choices takes 28 % 3 =
                // 1.
                const int index = static_cast<int>(step * 7 % choices);
                ASSERT_EQ(resumed->CurrentChoices().at(index).text, straight->CurrentChoices()[index].text);
                straight->Choose(index);
                resumed->Choose(index);
            }
            const std::string saved = resumed->SaveState();
            resumed = Load(json);
            ASSERT_TRUE(resumed->LoadState(saved));
            ASSERT_EQ(resumed->CurrentText(), straight->CurrentText());
            ASSERT_EQ(resumed->CurrentTags(), straight->CurrentTags());
        }
    }
}

}  // namespace
