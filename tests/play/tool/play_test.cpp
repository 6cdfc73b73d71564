/*
 * Runs play scripts through Play, as the command line would, and checks the exit status, the
 * printed output and the reported failures. A small Walker component stands in for the game: it
 * turns device input into fields that scripts can print, set and hash. The fixture writes a
 * project with two scenes into a temporary folder, and Run adds the script and the arguments that
 * point to it. Status 0 means the script passed, 1 that a step failed while running, and 2 that
 * the script was refused before it began.
 */
#include "tools/play/play.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/input/input.h"
#include "engine/scene/files.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::HasSubstr;

enum class Gait { STILL, WALKING };

/// Walks right at one unit a second, and shows what the devices do.
class Walker : public Component {
public:
    // Fields can be read and set by scripts, a status is worked out when read, and an operation
    // can be called with an argument. The order matters: the message for an unknown name lists the
    // members, and a test expects gait right after enabled.
    static void Describe(Schema<Walker>& schema) {
        schema.Field("gait", &Walker::gait);
        schema.Field("luck", &Walker::luck);
        schema.Field("typed", &Walker::typed);
        schema.Field("clicks", &Walker::clicks);
        schema.Status("stick", [](Walker&) { return Input::IsHeld("<Gamepad>/leftStick/left"); });
        schema.Status("south", [](Walker&) { return Input::GamepadLayout().Find("buttonSouth")->displayName; });
        // The plus turns the lambda into a plain function pointer.
        schema.Operation("Complain", +[](Walker&, std::string text) { Log::Error("{}", text); });
        schema.Operation("Go", +[](Walker&, std::string scene) { World::Get().LoadScene(scene); });
    }

private:
    // A random value at the start makes the seed visible in the hash, even when nothing else
    // happens.
    void Start() override { luck = Random::Unit(); }

    void Update() override {
        gait = Input::IsHeld("<Keyboard>/d") ? Gait::WALKING : Gait::STILL;
        if (gait == Gait::WALKING) Object().Translate(kRight * Time::Delta());
        // The count goes to the save store and not into a field, so it can outlive a restart of
        // the game.
        if (Input::WasPressed("<Keyboard>/space")) SaveStore().Set("Jumps", SaveStore().Get("Jumps", 0) + 1);
        if (Input::WasPressed("<Keyboard>/x")) World::Get().Quit();
        // Clicks are recorded on release, so a touch shows up only once it is lifted.
        if (Input::PrimaryPointer().released) clicks.push_back(Input::PrimaryPointer().position);
        typed += Input::TypedText();
    }

    Gait gait = Gait::STILL;
    float luck = 0.0f;
    std::string typed;
    std::vector<Vec2> clicks;
};

REGISTER_COMPONENT(Walker);

class PlayTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string failures;
    };

    PlayTest() {
        // Vessa's parent stands at x = 10, so her world position starts there while her local one
        // is 0. The two Old Lamps make that name ambiguous, and the one under the inactive Shelf
        // is active itself but not in the scene.
        folder.Write("data/project.json", R"({"firstScene": "Hall"})");
        folder.Write("scenes/Hall.json", R"([{"name": "Floor", "position": [10, 0], "children": [
            {"name": "Vessa", "components": {"Walker": {}}}, {"name": "Old Lamp"}]},
            {"name": "Shelf", "active": false, "children": [{"name": "Old Lamp"}]}])");
        folder.Write("scenes/Attic.json", R"([{"name": "Chest"}])");
    }

    Outcome Run(std::string_view script, std::vector<std::string> arguments = {}) {
        folder.Write("test.play", script);
        arguments.insert(arguments.end(), {"--content", folder.Path(), folder.Path() + "/test.play"});
        std::ostringstream output;
        std::ostringstream failures;
        const int status = Play(arguments, output, failures);
        return {status, output.str(), failures.str()};
    }

    std::string OutputOf(std::string_view script, std::vector<std::string> arguments = {}) {
        const Outcome outcome = Run(script, std::move(arguments));
        // This must be EXPECT and not ASSERT, since a fatal assertion can only be used in a
        // function that returns void.
        EXPECT_EQ(outcome.status, 0) << outcome.failures;
        return outcome.output;
    }

    TempFolder folder;
};

TEST_F(PlayTest, DrivesTheGameAndReadsItsValues) {
    // The included file has a comment and a Windows line ending, and both must be accepted. At one
    // unit a second, going from 10 to 10.5 takes 0.5 s, inside both time limits.
    folder.Write("steps/walk.inc",
                 "down <Keyboard>/d  # and keep it down\r\nuntil Vessa:position.x >= 10.5 within 0.6");
    // The key is still down after the position is set, but no frame runs before the print, so x is
    // exactly 3 and the local x is 3 - 10 = -7. Loading Attic is not immediate either: Chest is
    // missing at first and has to be waited for.
    EXPECT_EQ(OutputOf(R"(start
        include steps/walk.inc
        expect time < 0.55
        print scene Vessa:Walker.gait "Shelf/Old Lamp:active" "Shelf/Old Lamp:activeSelf"
        set Vessa:position 3 1
        print Vessa:position Vessa:localPosition.x
        call Vessa:Walker.Go Attic
        expect Chest:active missing
        until Chest:active != false within 1
        print scene)"),
              "Hall WALKING false true\n[3,1,0] -7\nAttic\n");
}

TEST_F(PlayTest, ReachesEveryKindOfDevice) {
    // Scripts give positions as fractions from the top left, while the game counts pixels from the
    // bottom left. On a 1280 by 720 screen, 0.25 0.25 becomes 320 and 720 - 180 = 540. The #
    // inside the quotes is text and starts no comment.
    EXPECT_EQ(OutputOf(R"(start
        tap 0.25 0.25
        touch 1 0.5 1
        lift 1
        type "艾 #1"
        erase 1
        plug dualshock
        axis <Gamepad>/leftStick/x -0.5
        wait 0.001
        print Vessa:Walker.clicks Vessa:Walker.typed Vessa:Walker.south Vessa:Walker.stick
        unplug
        until Vessa:Walker.stick == false within 0.02)"),
              "[[320,540],[640,0]] 艾 #1\b Cross true\n");
}

TEST_F(PlayTest, ASecondStartKeepsTheSavesAndNothingElse) {
    const std::string script = R"(start
        down <Keyboard>/d
        press <Keyboard>/space
        press <Keyboard>/x
        expect quit == true
        start
        press <Keyboard>/space
        print save:Jumps Vessa:position.x quit)";
    // The jump from before the quit and the one after the second start make 2, while her position
    // and the quit flag start afresh. A save folder that does not exist yet is created, and a
    // second run with it continues from 2 to 4.
    EXPECT_EQ(OutputOf(script), "2 10 false\n");
    EXPECT_EQ(OutputOf(script, {"--save-dir", folder.Path() + "/new/saves"}), "2 10 false\n");
    EXPECT_EQ(OutputOf(script, {"--save-dir", folder.Path() + "/new/saves"}), "4 10 false\n");
}

TEST_F(PlayTest, TheHashFollowsTheSeedTheInputAndTheFields) {
    const std::string script = "# options: --seed 5\nstart\nmonkey 10\nexpect save:Jumps > 2\nhash";
    const std::string hash = OutputOf(script);
    // Seed 5 gives the same hash from the script's options line and from the command line. With 6
    // on the command line the hash changes, so that one wins over the script.
    EXPECT_EQ(OutputOf(script, {"--seed", "5"}), hash);
    EXPECT_NE(OutputOf(script, {"--seed", "6"}), hash);

    const std::string untouched = OutputOf("start\nhash");
    EXPECT_NE(OutputOf("start\nset Vessa:Walker.luck 2\nhash"), untouched);
    // A shift of 0.0001 must change the hash, so positions may not be rounded coarsely before
    // hashing.
    EXPECT_NE(OutputOf("start\nset Vessa:position 10.0001 0\nhash"), untouched);
}

TEST_F(PlayTest, AShotIsA720pPictureAndChangesNothing) {
    const std::string file = folder.Path() + "/shot.png";
    // Equal hashes show that taking a picture uses no game time and leaves the state alone.
    EXPECT_EQ(OutputOf("start\nshot " + file + "\nwait 0.1\nhash"), OutputOf("start\nwait 0.1\nhash"));
    // A PNG stores its width and height as big-endian numbers right after IHDR: 0x0500 is 1280 and
    // 0x02d0 is 720. The length is passed because the text contains zero bytes, which would
    // otherwise end it.
    const std::string widthAndHeight("IHDR\0\0\x05\0\0\0\x02\xd0", 12);
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr(widthAndHeight));
}

TEST_F(PlayTest, AllowedErrorsCanBeChecked) {
    // Without this option the logged error would itself fail the script, as the Complain case in
    // the next test shows.
    OutputOf(
        "# options: --allow-errors\nstart\ncall Vessa:Walker.Complain \"too dark\"\n"
        "expect errors.count == 1\nexpect errors contains dark");
}

TEST_F(PlayTest, AFailureNamesItsLineAndSaysWhatWasSeen) {
    // No frame runs between pressing the key and an expect, so x is still 10 and the gait STILL. A
    // missing save does not count as different from 1: the until keeps waiting and then reports
    // that nothing is stored.
    const std::pair<std::string, std::string> cases[] = {
        {"expect Vessa:position.x > 10", "Vessa:position.x is 10\n  in the scene \"Hall\""},
        {"expect Vessa:Walker.gait == WALKING", "is \"STILL\""},
        {"until Vessa:position.x < 0 within 1", "having been between 10 and 11"},
        {"until save:Nothing != 1 within 0.1", "nothing is stored under \"Nothing\""},
        {"expect Vessa:Walker.gate == 1", "no \"gate\", only enabled, gait"},
        {"print Vessa:Runner.gait", "Floor/Vessa has no \"Runner\", only Walker"},
        {"print \"Old Lamp:active\"", "there is Floor/Old Lamp, Shelf/Old Lamp"},
        {"set Vessa:Walker.gait FLYING", "FLYING"},
        {"call Vessa:Walker.Complain boom", "the game logged an error: boom"},
        {"start Cellar", "Cellar"},
    };
    for (const auto& [line, reason] : cases) {
        const Outcome outcome = Run("start\ndown <Keyboard>/d\n" + line + "\nprint scene");
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.failures, testing::AllOf(HasSubstr("test.play:3: " + line), HasSubstr(reason)));
    }
}

TEST_F(PlayTest, ABadScriptIsRefusedBeforeAnyOfItRuns) {
    for (const std::string line :
         {"jump", "down <Keyboard>/spacebar", "wait", "wait -1", "wait soon", "hash now", "tap 2 0", "type \"open",
          "expect Vessa == 1", "expect time = 1", "expect time > late", "until time > 1", "set Vessa:position",
          "start flag one", "include nowhere.inc", "include test.play"}) {
        // The print before the bad line would show up in the output if the script ran up to the
        // mistake. Empty output proves that all of it is checked first.
        const Outcome outcome = Run("start\nprint scene\n" + line);
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.failures, HasSubstr("test.play:3: " + line));
    }
    // Waiting needs a started game, and an unknown option is an error and not ignored.
    EXPECT_EQ(Run("wait 1").status, 2);
    EXPECT_EQ(Run("# options: --fast\nstart").status, 2);
}

TEST_F(PlayTest, AMonkeyFailsOnceSheIsAliveOutsideEveryLevel) {
    folder.Write("out.play", "start flag 4\nmonkey 0.1\nset Vessa:position -50 100\nmonkey 0.1");
    std::ostringstream output;
    std::ostringstream failures;
    EXPECT_EQ(Play({folder.Path() + "/out.play"}, output, failures), 1);
    EXPECT_THAT(failures.str(),
                HasSubstr("out.play:4: monkey 0.1\n  she is alive at (-50.00, 100.00), outside every level"));
}

}  // namespace
