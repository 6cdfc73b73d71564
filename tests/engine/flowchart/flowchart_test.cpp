/*
 * Flowcharts are written as JSON scripts, run in a test scene and judged by the global string
 * notes, to which the Note command appends, by the time they take or by the errors they log. Chart
 * and SceneWith wrap a script in a scene, and Flowcharts::Start loads it and runs the block
 * "Main". AwaitBell holds a block until RingBell raises the global event bell, so a test decides
 * when it goes on. Both globals outlive a test; the fixture and each Start clear the notes.
 */
#include "engine/flowchart/flowchart.h"

#include <gmock/gmock.h>

#include "engine/flowchart/clause_commands.h"
#include "tests/support/test_scene.h"

namespace {

using testing::HasSubstr;

std::string notes;
Event<> bell;

struct NoteCommand : FlowCommand {
    static void Describe(Schema<NoteCommand>& schema) { schema.Field("text", &NoteCommand::text); }
    void OnEnter() override {
        // The text is added before Continue, which lets the block move on, so that the notes keep
        // the order of the commands.
        notes += text;
        Continue();
    }
    std::string text;
};

struct AwaitBellCommand : FlowCommand {
    // Continue is left to the bell, so the block stands here until it rings. Nothing in this
    // command takes the handler back if the block is stopped first.
    void OnEnter() override { bell.Add(this, &FlowCommand::Continue); }
};

struct IfNothingNotedCommand : ConditionCommand {
    // True only until something is noted, so the same condition can change its answer within one
    // script.
    bool EvaluateCondition() override { return notes.empty(); }
};

REGISTER_COMMAND(NoteCommand, "Test", "Note", "");
REGISTER_COMMAND(AwaitBellCommand, "Test", "Await Bell", "");
REGISTER_COMMAND(IfNothingNotedCommand, "Test", "If Nothing Noted", "");

void RingBell() {
    // Clear follows at once, so a handler added while Raise is still running would be lost with
    // the old ones.
    bell.Raise();
    bell.Clear();
}

std::string Chart(std::string_view name, std::string_view fields) {
    return fmt::format(R"({{"name": "{}", "components": {{"Flowchart": {{{}}}}}}})", name, fields);
}

/// A scene with a flowchart "F" whose block "Main" is the script. The variables come last, as a prefab may leave them.
std::string SceneWith(std::string_view script, std::string_view otherBlocks = "") {
    // The text of otherBlocks follows Main directly, so it must begin with a comma unless it is
    // empty. A bare 2 would be an integer, which is why "whole" names its type.
    const std::string fields = fmt::format(R"("blocks": {{"Main": [{}] {}}},
        "variables": {{"n": 0, "half": 0.5, "whole": {{"float": 2}}, "flag": false, "word": "a b"}})",
                                           script, otherBlocks);
    return fmt::format(R"([{}, {{"name": "Lamp"}}])", Chart("F", fields));
}

class Flowcharts : public testing::Test {
protected:
    Flowcharts() { notes.clear(); }

    // The flowchart belongs to the scene, so the reference lasts only until the next Load. The
    // notes are cleared before loading, which keeps whatever is noted from then on.
    Flowchart& Start(std::string_view script, std::string_view otherBlocks = "") {
        notes.clear();
        EXPECT_TRUE(scene.Load(SceneWith(script, otherBlocks)));
        auto& flowchart = scene.Get<Flowchart>("F");
        flowchart.ExecuteBlock("Main");
        return flowchart;
    }

    TestScene scene;
};

TEST_F(Flowcharts, TakeTheRightBranches) {
    // In the first script n = 0 notes a; 1 passes n <= 2 but not n > 1 and notes b; 2 notes c; 3
    // notes d; and at 4 the loop ends. In the third, the first note makes the second condition
    // false, so its ElseIf runs. In the fourth, 2 - 0.5 is exactly 1.5 in binary, so == holds. The
    // last shows that nested lists run in line and null is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"While": "n < 4"},
              {"If": "n == 0"}, {"Note": "a"}, {"ElseIf": "n <= 2"},
                {"If": "n > 1"}, {"Note": "c"}, "Else", {"Note": "b"}, "End",
              "Else", {"Note": "d"}, "End",
              {"SetVariable": "n += 1"},
            "End", {"Note": "."})",
         "abcd."},
        {R"({"While": "flag"}, {"Note": "a"}, "End", {"If": "flag"}, {"Note": "b"}, "End", {"Note": "."})", "."},
        {R"("IfNothingNoted", {"Note": "a"}, "End", "IfNothingNoted", {"Note": "b"}, {"ElseIf": "!flag"},
            {"Note": "c"}, "End")",
         "ac"},
        {R"({"SetVariable": "whole -= half"}, {"SetVariable": "flag = !flag"}, {"If": "whole == 1.5"},
            {"If": "flag"}, {"If": "word == 'a b'"}, {"If": "half >= n"}, {"Note": "a"}, "End", "End", "End", "End")",
         "a"},
        {R"([{"NoteCommand": {"text": "a"}}, null, [{"Note": null, "text": "b"}]], {"Note": "c"})", "abc"},
    };
    for (const auto& [script, expected] : cases) {
        // No frame is run here: a script that never waits finishes inside ExecuteBlock.
        EXPECT_FALSE(Start(script).HasRunningBlocks());
        EXPECT_EQ(notes, expected) << script;
    }
}

TEST_F(Flowcharts, WaitOnGameTimeAndForTheBlocksThatTheyCall) {
    // At half speed Slow's 0.5 seconds take 1 real second and Aside's 2 take 4. Main waits for
    // Slow alone, then switches the lamp off, as flag is false. Running 3.1 seconds more reaches
    // 4.1, just past Aside's end.
    scene.SetTimeScale(0.5f);
    Start(R"({"Call": "Aside", "wait": false}, {"Call": "Slow"}, {"SetActive": "Lamp", "active": "flag"})",
          R"(, "Slow": [{"Wait": "half"}, {"Note": "slow"}], "Aside": [{"Wait": 2}, {"Note": " aside"}])");
    EXPECT_NEAR(scene.RunUntil([&] { return !scene.Object("Lamp").IsActive(); }), 1.0f, 0.02f);
    EXPECT_EQ(notes, "slow");
    scene.Run(3.1f);
    EXPECT_EQ(notes, "slow aside");
}

TEST_F(Flowcharts, ASenderThatClearsItsHandlersDoesNotLoseTheNextCommandsWait) {
    Flowchart& flowchart = Start(R"("AwaitBell", {"Note": "a"}, "AwaitBell", {"Note": "b"})");
    // A block that is still waiting cannot be started a second time.
    EXPECT_FALSE(flowchart.ExecuteBlock("Main"));
    for (const char* expected : {"a", "ab"}) {
        RingBell();
        // The next command must start only after RingBell has cleared the handlers. If it started
        // inside Raise, the second AwaitBell would lose its handler and "ab" would never come.
        scene.RunFrames(2);
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(Flowcharts, AContinueFromAStoppedRunDoesNotHurryTheNextRun) {
    Flowchart& flowchart = Start(R"({"If": "flag"}, {"Wait": 1}, "Else", "AwaitBell", "End", {"Note": "a"})");
    flowchart.StopAllBlocks();
    flowchart.SetVariable("flag", true);
    flowchart.ExecuteBlock("Main");
    // The stopped run left its handler on the bell, while the new run took the other branch and is
    // in its Wait. If the old Continue counted, "a" would come before the full second.
    RingBell();
    EXPECT_NEAR(scene.RunUntil([] { return notes == "a"; }), 1.0f, 0.02f);
}

TEST_F(Flowcharts, StartOnEachEnableAndStopWithTheirObject) {
    // Main is empty, and "on enable" does the work. Off deactivates its own object, which stops
    // the calling block too, so neither "!" is noted.
    Start("", R"(, "on enable": [{"Note": "a"}, {"Call": "Off"}, {"Note": "!"}],
                 "Off": [{"SetActive": ".", "active": false}, {"Note": "!"}])");
    for (const char* expected : {"a", "aa"}) {
        scene.RunFrames(3);
        EXPECT_EQ(notes, expected);
        EXPECT_FALSE(scene.Object("F").IsActive());
        scene.Object("F").SetActive(true);
    }
}

TEST_F(Flowcharts, ABlockCanBePutOffToTheEndOfTheFrame) {
    Start("", R"(, "Later": [{"Note": "a"}])").FindBlock("Later")->ExecuteAtEndOfFrame();
    EXPECT_EQ(notes, "");
    scene.RunFrames();
    EXPECT_EQ(notes, "a");
}

TEST_F(Flowcharts, MessagesReachEnabledFlowchartsThatListenForThem) {
    const auto listener = [](std::string_view name) {
        return Chart(name, fmt::format(R"("blocks": {{"on message ink stop": [{{"Note": "{}"}}]}})", name));
    };
    scene.Load(fmt::format("[{}, {}, {}]", listener("A"), listener("B"), listener("C")));
    scene.Get<Flowchart>("B").SetEnabled(false);

    // The message has to match as a whole, so "ink" starts none of the blocks for "ink stop".
    Flowchart::BroadcastMessage("ink");
    Flowchart::BroadcastMessage("ink stop");
    scene.Call("B", "Flowchart.SendMessage", "ink stop");
    scene.Call("C", "Flowchart.SendMessage", "ink stop");
    // The broadcast gives "AC", since B is disabled. Sending to B directly adds nothing, and
    // sending to C adds the last letter.
    EXPECT_EQ(notes, "ACC");
}

TEST_F(Flowcharts, GlobalsAreSharedAndOutliveTheSceneWhileLocalsDoNot) {
    const char* fields = R"("globals": {"shared": 1}, "variables": {"own": 1})";
    const std::string objects = fmt::format("[{}, {}]", Chart("A", fields), Chart("B", fields));
    scene.Load(objects);
    scene.Get<Flowchart>("A").SetVariable("shared", 5);
    scene.Get<Flowchart>("A").SetVariable("own", 5);
    EXPECT_EQ(scene.Get<Flowchart>("B").GetVariable<int>("shared"), 5);
    EXPECT_EQ(scene.Get<Flowchart>("B").GetVariable<int>("own"), 1);

    // This load declares "shared" as 1 again, but the global keeps its 5, while "own" starts over
    // at 1.
    scene.Load(objects);
    EXPECT_EQ(scene.Get<Flowchart>("A").GetVariable<int>("own"), 1);
    scene.Get<Flowchart>("A").SetVariable("shared", "text");
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("no string variable \"shared\""));
    EXPECT_EQ(*GlobalVariables::Get().FindAs<int>("shared"), 5);

    // The integer type is kept along with the value, so a scene that declares the same name as a
    // boolean is refused.
    EXPECT_FALSE(scene.Load(fmt::format("[{}]", Chart("A", R"("globals": {"shared": true})"))));
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("boolean here, and integer elsewhere"));
}

TEST_F(Flowcharts, MistakesAreFoundAtLoad) {
    // Each script has to make the whole load fail. Messages count commands from 1, and "n = half"
    // is refused because an integer cannot take a float.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Dance")", R"(F: Flowchart: blocks: Main: "Dance": unknown FlowCommand)"},
        {R"({"Wait": 1, "long": true})", "unknown field \"long\""},
        {R"({"End": 1})", "takes no value"},
        {R"("If")", "condition: is required"},
        {R"({"If": "flag"})", "command 1, IfCommand, has no End"},
        {R"("End")", "follows no If"},
        {R"({"While": "flag"}, "Else", "End")", "ElseCommand, follows no If"},
        {R"({"If": "flag"}, "Else", {"ElseIf": "flag"}, "End")", "ElseIfCommand, follows no If"},
        {R"({"If": "flg"}, "End")", "\"flg\" is not declared"},
        {R"({"If": "n"}, "End")", "cannot compare integer with boolean"},
        {R"({"If": "n = 1"}, "End")", "none of"},
        {R"({"SetVariable": "n = half"})", "Main: command 1, SetVariableCommand (n = half)"},
        {R"({"SetVariable": "word += 'c'"})", "only numbers"},
        {R"({"Wait": "word"})", "is no float"},
        {R"({"SetActive": "Nobody"})", "Nobody"},
        {R"({"Call": "Nothing"})", "no such block"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_FALSE(scene.Load(SceneWith(script))) << script;
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(message));
    }
    // Without this check, a misspelt "on enable" would become a block that nothing starts.
    EXPECT_FALSE(scene.Load(SceneWith("", R"(, "on enabled": [])")));
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("is neither"));
}

TEST_F(Flowcharts, FailuresInPlayAreLoggedAndNeverHang) {
    // Start returns during the Wait, so the lamp is there at load and gone when command 2 needs
    // it. Main would wait for itself if it could call itself; the call fails instead, and the
    // block goes on.
    Start(R"({"Wait": 0.1}, {"SetActive": "Lamp"}, {"Call": "Main"}, {"Note": "went on"})");
    scene.Object("Lamp").Destroy();
    scene.Run(0.2f);
    EXPECT_THAT(scene.TakeErrors(),
                testing::AllOf(HasSubstr("command 2, SetActiveCommand"), HasSubstr("running already")));
    EXPECT_EQ(notes, "went on");

    // The endless loop has to be ended inside ExecuteBlock, or Start would never return.
    EXPECT_FALSE(Start(R"({"While": "true"}, "End")").HasRunningBlocks());
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("loops without ever waiting"));
}

}  // namespace
