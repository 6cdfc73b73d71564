/*
 * Loads a scene with an animated object, runs it frame by frame and checks what the Animator has
 * written to its targets. A controller is given as JSON text; Machine wraps it in a scene, and Rig
 * loads that and keeps references to the parts under test. Frames last a sixtieth of a second and
 * a state one second unless it says otherwise, so 30 frames go halfway through such a state.
 * Gauge's starting values are the rest pose to which unkeyed channels return.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "tests/support/test_scene.h"

using testing::HasSubstr;

namespace {

class Gauge : public Component {
public:
    static void Describe(Schema<Gauge>& schema) {
        // Written through a setter, so that a test can count the writes as well as see their
        // result.
        schema.Property("level", &Gauge::level, [](Gauge& self, float value) {
            self.level = value;
            ++self.writes;
        });
        schema.Field("color", &Gauge::color);
        schema.Field("label", &Gauge::label);
        schema.Operation("Note", +[](Gauge& self, std::string_view text) { self.notes += text; });
    }

    float level = 5.0f;
    Color color = kWhite;
    std::string label = "rest";
    int writes = 0;
    std::string notes;
};

REGISTER_COMPONENT(Gauge);

std::string Machine(std::string_view controller) {
    // The controller goes in as raw text, so a caller can close it and append further members of
    // the Animator, as the onlyWhenSeen case does.
    return fmt::format(R"([{{"name": "Machine", "components": {{"Animator": {{"controller": {}}}, "Gauge": {{}}}},
                            "children": [{{"name": "Lid", "position": [1, 2]}}]}}])",
                       controller);
}

struct Rig : TestScene {
    explicit Rig(std::string_view controller) : TestScene(Machine(controller)) {}

    // These references are bound once, to the scene that the constructor loads; after another Load
    // the components must be fetched anew.
    Animator& animator = Get<Animator>("Machine");
    Gauge& gauge = Get<Gauge>("Machine");
    SceneObject& lid = Object("Lid");
};

TEST(Animator, KeysFieldsColoursFlagsAndTransformsAndHoldsTheLastKey) {
    Rig rig(R"({"states": {"Open": {"ease": "linear", "keys": [
        {"Gauge.level": 0, "Gauge.color": "#000000", "Lid:position": [0, 0], "Lid:active": true},
        {"Gauge.level": 10, "Gauge.color": "#ff000000", "Lid:position": [4, 2], "Lid:active": false}]}}})");
    rig.RunFrames(30);
    // Half a second into two keys a second apart, numbers and colours are halfway, but a flag
    // keeps its earlier key until the next one is reached.
    EXPECT_NEAR(rig.gauge.level, 5.0f, 1e-3f);
    EXPECT_NEAR(rig.gauge.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(rig.lid.LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_TRUE(rig.lid.IsActive());

    rig.RunFrames(54);
    EXPECT_EQ(rig.gauge.level, 10.0f);
    EXPECT_EQ(rig.gauge.color, Color(1, 0, 0, 0));
    EXPECT_FALSE(rig.lid.IsActive());
    // 84 frames are 1.4 s: the time runs on past the end while the last pose holds.
    EXPECT_NEAR(rig.animator.CurrentState().normalizedTime, 1.4f, 1e-3f);
}

TEST(Animator, KeysARenderersShaderValues) {
    TestScene scene(R"([{"name": "Art", "components": {"MeshRenderer": {"values": {"_Glow": 1, "_Tint": "#ffffff"}},
        "Animator": {"controller": {"states": {"S": {"pose": {"MeshRenderer._Glow": 3,
                                                              "MeshRenderer.vector_Tint.g": 0}}}}}}}])");
    scene.RunFrames();
    EXPECT_EQ(scene.Get<Renderer>("Art").GetFloat("_Glow"), 3.0f);
    EXPECT_EQ(scene.Get<Renderer>("Art").GetColor("_Tint"), Color(1, 0, 1, 1));
}

TEST(Animator, SmoothKeysNeitherOvershootNorPauseOnTheWay) {
    // The four keys are spread evenly over the second: shallow, steep, shallow. Easing each pair
    // on its own would halt at the inner keys, and a plain spline could swing past 10.1; values
    // that keep rising and stay within 10.1 exclude both.
    Rig rig(R"({"states": {"S": {"tracks": {"Gauge.level": [0, 1, 10, 10.1]}}}})");
    rig.RunFrames();
    for (int frame = 1; frame < 59; ++frame) {
        const float before = rig.gauge.level;
        rig.RunFrames();
        EXPECT_GT(rig.gauge.level, before) << frame;
        EXPECT_LE(rig.gauge.level, 10.1f) << frame;
    }
}

TEST(Animator, AReversedStateTakesOverFromTheSamePose) {
    Rig rig(R"({"states": {"AnimOn": {"tracks": {"Gauge.level": [[0, 0, "linear"], [0.5, 1], [1, 9]]}},
                           "AnimOff": {"extends": "AnimOn", "reverse": true, "duration": 2}}})");
    for (const float time : {0.2f, 0.8f}) {
        // At speed 0 a frame applies the pose without moving on. Play takes its time as a fraction
        // of the state, so 0.2 of AnimOn matches 0.8 of AnimOff in spite of the longer duration:
        // both show 0.4, on the linear stretch.
        rig.animator.speed = 0.0f;
        rig.animator.Play("AnimOn", 0, time);
        rig.RunFrames();
        const float level = rig.gauge.level;
        rig.animator.Play("AnimOff", 0, 1.0f - time);
        EXPECT_TRUE(rig.animator.CurrentState().IsName("AnimOff"));
        rig.RunFrames();
        EXPECT_NEAR(rig.gauge.level, level, 1e-4f);
    }
}

TEST(Animator, TransitionsFollowFlagsTriggersAndEndsAndUnkeyedChannelsGoBackToRest) {
    Rig rig(R"({"parameters": {"On": false, "Heat": 0, "Hit": "trigger"},
        "states": {"Off": {"to": [{"state": "On", "when": ["On", "Heat > 1"], "fade": 1}]},
                   "On": {"pose": {"Gauge.level": 9, "Gauge.label": "on"}, "to": [{"state": "Hurt", "when": "Hit"}]},
                   "Hurt": {"duration": 0.5, "next": "On"}}})");
    rig.animator.SetBool("On", true);
    rig.RunFrames(5);
    EXPECT_EQ(rig.animator.CurrentState().name, "Off");

    rig.animator.SetFloat("Heat", 2.0f);
    rig.RunFrames(30);
    // Half of the one-second fade from the rest value 5 to 9.
    EXPECT_NEAR(rig.gauge.level, 7.0f, 0.01f);
    rig.RunFrames(31);
    EXPECT_EQ(rig.gauge.label, "on");

    rig.animator.SetTrigger("Hit");
    rig.RunFrames();
    // Hurt keys nothing and is entered without a fade, so both channels are back at rest on its
    // first frame.
    EXPECT_EQ(rig.gauge.level, 5.0f);
    EXPECT_EQ(rig.gauge.label, "rest");
    rig.RunFrames(40);
    EXPECT_EQ(rig.animator.CurrentState().name, "On");
}

TEST(Animator, OneTriggerMovesEveryLayerAndAFlagDoesNotRestartItsState) {
    Rig rig(R"({"parameters": {"Go": "trigger", "Stay": true}, "layers": [
        {"states": {"A": {}, "B": {}}, "any": [{"state": "B", "when": "Go"}]},
        {"states": {"A": {}, "B": {}}, "any": [{"state": "B", "when": "Go"}]},
        {"states": {"A": {}, "B": {}}, "any": [{"state": "B", "when": "Stay"}]}]})");
    rig.animator.SetTrigger("Go");
    // The trigger must last until all layers have seen it. The third layer's condition stays true,
    // so a transition into the state already playing has to be ignored; restarting each frame
    // would keep the time near 0 instead of 0.5.
    rig.RunFrames(30);
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(rig.animator.CurrentState(layer).name, "B");
        EXPECT_NEAR(rig.animator.CurrentState(layer).normalizedTime, 0.5f, 1e-3f);
    }
}

TEST(Animator, BlendsByAParameterAndLaysLayersOverEachOther) {
    Rig rig(R"({"parameters": {"X": 0},
        "states": {"Mix": {"blend": "X", "between": [[0, {"pose": {"Gauge.level": 0}}], [1, {"pose": {"Gauge.level": 10}}],
                                                      [3, {"pose": {"Gauge.level": 30}}]]}},
        "layers": [{"states": {"Clear": {}, "Flash": {"duration": 0.1, "pose": {"Gauge.level": 99}, "next": "Clear"}}}]})");
    // Beyond the outermost points the blend is clamped, and between two of them it goes by
    // distance: 2 is midway from 1 to 3, hence 20.
    for (const auto [x, level] : {std::pair{-1.0f, 0.0f}, {0.25f, 2.5f}, {2.0f, 20.0f}, {7.0f, 30.0f}}) {
        rig.animator.SetFloat("X", x);
        rig.RunFrames();
        EXPECT_NEAR(rig.gauge.level, level, 1e-4f);
    }
    // Layer 1 is the extra one, laid over the states at the top level. Flash ends after 6 frames,
    // and Clear, which keys nothing, lets the blend's 30 show again.
    rig.animator.Play("Flash", 1);
    rig.RunFrames();
    EXPECT_EQ(rig.gauge.level, 99.0f);
    rig.RunFrames(10);
    EXPECT_EQ(rig.gauge.level, 30.0f);
}

TEST(Animator, WavesSwingAboutTheScenesValueAtTheSpeedAndOffsetGiven) {
    Rig rig(R"({"parameters": {"Offset": 0.25, "Speed": 0},
        "states": {"Bob": {"loop": true, "speed": "Speed", "offset": "Offset", "waves": {"Lid:position.y": 0.5}}}})");
    rig.RunFrames();
    // An offset of a quarter turn puts the wave at its top, 2 + 0.5. Three turns a second for half
    // a second then add 1.5, and at 1.75 turns it is at the bottom, 2 - 0.5.
    EXPECT_NEAR(rig.lid.LocalPosition().y, 2.5f, 1e-4f);
    rig.animator.SetFloat("Speed", 3.0f);
    rig.RunFrames(30);
    EXPECT_NEAR(rig.lid.LocalPosition().y, 1.5f, 1e-3f);
}

TEST(Animator, EventsFireOnceARoundInOrderHoweverLongTheFrame) {
    Rig rig(R"({"states": {"S": {"duration": 0.1, "loop": true,
        "events": [[0.1, "Gauge.Note", "c"], [0, "Gauge.Note", "a"], [0.05, "Gauge.Note", "b"]]}}})");
    // A round lasts 6 frames, so the seventh is in the next round: c at the end comes before a at
    // the start. At speed 12 a single frame covers 0.2 s, two whole rounds from just after a, and
    // adds "bcabca".
    rig.RunFrames(7);
    EXPECT_EQ(rig.gauge.notes, "abca");
    rig.animator.speed = 12.0f;
    rig.RunFrames();
    EXPECT_EQ(rig.gauge.notes, "abcabcabca");
}

TEST(Animator, WritesNothingOnceFinishedOrWhileUnseen) {
    Rig rig(R"({"states": {"Once": {"duration": 0.1, "tracks": {"Gauge.level": [0, 1]}}}})");
    rig.RunFrames(10);
    rig.gauge.writes = 0;
    rig.RunFrames(10);
    EXPECT_EQ(rig.gauge.writes, 0);

    rig.Load(Machine(R"({"states": {"S": {"loop": true, "waves": {"Gauge.level": 1}}}}, "onlyWhenSeen": true)"));
    // Neither Machine nor Lid has a renderer, so there is nothing to be seen.
    rig.RunFrames(10);
    EXPECT_EQ(rig.Get<Gauge>("Machine").writes, 0);
}

TEST(Animator, DisablingPausesItAndDeactivatingStartsItAfresh) {
    Rig rig(R"({"states": {"First": {"duration": 0.1, "next": "Second"}, "Second": {}}})");
    rig.RunFrames(20);
    const float time = rig.animator.CurrentState().normalizedTime;
    rig.animator.SetEnabled(false);
    rig.RunFrames(20);
    rig.animator.SetEnabled(true);
    EXPECT_EQ(rig.animator.CurrentState().normalizedTime, time);

    // Unlike disabling, this goes back to the first state: 3 frames are 0.05 s of its 0.1 s.
    rig.Object("Machine").SetActive(false);
    rig.Object("Machine").SetActive(true);
    rig.RunFrames(3);
    EXPECT_EQ(rig.animator.CurrentState().name, "First");
    EXPECT_NEAR(rig.animator.CurrentState().normalizedTime, 0.5f, 1e-3f);
}

TEST(Animator, MistakesAreNamedAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pose": {"Lod:rotation": 1}})", "Lod"},
        {R"({"pose": {"Gauge.lever": 1}})", "Gauge.lever"},
        {R"({"pose": {"Gauge.color": 1}})", "not one number"},
        {R"({"pose": {"Lid:active": "yes"}})", "state \"S\""},
        {R"({"pose": "missing"})", "unknown pose"},
        {R"({"duration": 0})", "duration"},
        {R"({"durration": 1})", "durration"},
        {R"({"extends": "S"})", "extends itself"},
        {R"({"tracks": {"rotation": [[0.5, 1], [0.2, 2]]}})", "out of order"},
        {R"({"events": [[0, "Gauge.Ring"]]})", "Ring"},
        {R"({"to": [{"state": "S", "when": "Never"}]})", "Never"},
        {R"({"next": "Nowhere"})", "Nowhere"},
    };
    TestScene scene;
    for (const auto& [state, expected] : cases) {
        // The mistake must already fail the load, before the state is played.
        EXPECT_FALSE(scene.Load(Machine(fmt::format(R"({{"states": {{"S": {}}}}})", state)))) << state;
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(expected));
    }
}

}  // namespace
