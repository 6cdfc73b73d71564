/*
 * Plays animations on one small skeleton and checks bone positions, mesh sizes and reported
 * errors. Figure puts the skeleton into the content cache and then loads a scene whose component
 * refers to it by name, so that order matters. The tests start animations on numbered tracks or
 * through an Animator, run frames and read the pose back with Bone and BodyX. Frames last a
 * sixtieth of a second, and slide moves the body one unit a second.
 */
#include "engine/animation/skeleton_animation.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_scene.h"

using testing::HasSubstr;

namespace {

// The bones body, upper, lower and end form a chain that hangs straight down, with end 2 units
// below body. The limb has no weight until an animation gives it some, and mix 0 makes animations
// switch at once unless they set their own. Because upper and lower are a pair, "~raised" turns
// lower by 90 instead of upper.
constexpr std::string_view kFigure = R"({
    "art": "kit", "mix": 0,
    "bones": {"target": {}, "body": {}, "upper": {"parent": "body"}, "lower": {"parent": "upper", "at": [0, -1]},
              "end": {"parent": "lower", "at": [0, -1]}, "cloth": {"parent": "body", "spring": 2}},
    "slots": {"body": "glow", "upper": "mote", "end": "mote"},
    "front": "end",
    "limbs": {"arm": {"end": "end", "target": "target", "weight": 0}},
    "skins": {"bare": {"mote": ""}},
    "pairs": {"upper": "lower"},
    "poses": {"raised": {"upper": 90}},
    "animations": {
        "rest": {},
        "slide": {"duration": 2, "ease": "linear", "tracks": {"body.x": [0, 2]}},
        "leave": {"extends": "slide", "displaces": true},
        "far": {"mix": 0.5, "pose": {"body.x": 10}},
        "raise": {"pose": "raised"},
        "swapped": {"pose": "~raised"},
        "flick": {"pose": {"cloth": 40}},
        "reach": {"pose": {"arm.weight": 1, "body": [0.2, 0.3, 50]}, "tracks": {"target": [[0, [1, 0]], [1, [-1, 1.5]]]}}
    }})";

struct Figure : TestScene {
    explicit Figure(std::string_view controller = R"({"states": {"None": {}}})") {
        Content::Get().Cached<SkeletonData>(
            "figure", [] { return std::make_shared<SkeletonData>(SkeletonData::Read(Value::Parse(kFigure))); });
        Load(fmt::format(R"([{{"name": "Figure", "components": {{
                "SkeletonAnimation": {{"skeleton": "figure", "parts": ["Back", "Front"]}}, "Animator": {{"controller": {}}}}},
            "children": [{{"name": "Back", "components": {{"MeshRenderer": {{}}}}}},
                         {{"name": "Front", "components": {{"MeshRenderer": {{}}}}}}]}},
            {{"name": "Hand", "components": {{"BoneFollower": {{"skeleton": "Figure", "bone": "end"}}}}}}])",
                         controller));
    }

    SkeletonAnimation& Player() { return Get<SkeletonAnimation>("Figure"); }
    Affine Bone(std::string_view name) { return Player().BoneMatrix(Player().Data().FindBone(name)); }
    float BodyX() { return Bone("body").origin.x; }
    // Each quad has four vertices of its own.
    size_t Quads(std::string_view part) { return Get<MeshRenderer>(part).GetMesh().vertices.size() / 4; }
};

TEST(SkeletonAnimation, ATrackLoopsEndsAndScrubs) {
    Figure figure;
    figure.Player().SetAnimation(0, "slide", true);
    figure.RunFrames(150);
    // 2.5 s into a loop of 2 s is 0.5 s.
    EXPECT_NEAR(figure.BodyX(), 0.5f, 1e-3f);

    TrackEntry& entry = figure.Player().SetAnimation(0, "slide", false);
    figure.Player().timeScale = 2.0f;
    // At double speed 50 frames take the track to 1.67 s and 70 to 2.33 s, either side of its 2 s.
    figure.RunFrames(50);
    EXPECT_FALSE(entry.IsComplete());
    figure.RunFrames(20);
    EXPECT_TRUE(entry.IsComplete());
    EXPECT_EQ(figure.BodyX(), 2.0f);

    entry.timeScale = 0.0f;
    // With the entry's own speed at 0 a time set by hand stays put, and it poses the figure even
    // after the entry was complete.
    entry.trackTime = 0.75f;
    figure.RunFrames(5);
    EXPECT_EQ(figure.BodyX(), 0.75f);
}

TEST(SkeletonAnimation, AnInterruptedMixGoesOnFromWhatWasShown) {
    Figure figure;
    figure.Player().SetAnimation(0, "far", false);
    figure.RunFrames(15);
    EXPECT_NEAR(figure.BodyX(), 5.0f, 0.01f);
    // Setting the animation again halfway through its mix must blend from the 5 on show; starting
    // from rest or from the full pose would jump to 0 or 10.
    figure.Player().SetAnimation(0, "far", false);
    figure.RunFrames();
    EXPECT_NEAR(figure.BodyX(), 5.0f, 0.1f);
    figure.RunFrames(30);
    EXPECT_EQ(figure.BodyX(), 10.0f);
}

TEST(SkeletonAnimation, NothingMixesOutOfADisplacedPoseAndAHoldLastsOneFrame) {
    Figure figure;
    figure.Player().SetAnimation(0, "leave", false);
    figure.RunFrames(130);
    // The displaced pose is held at x = 2 for the frame in which the animation changes. One frame
    // later the body is at 10 outright, although far has a mix of 0.5 s, so it does not glide
    // there from the displaced place.
    figure.Player().CallAfter(0.0f, [&] {
        figure.Player().HoldDisplacedPose();
        figure.Player().SetAnimation(0, "far", false);
    });
    figure.RunUntil([&] { return figure.Player().Track().Name() == "far"; });
    EXPECT_EQ(figure.BodyX(), 2.0f);
    figure.RunFrames();
    EXPECT_EQ(figure.BodyX(), 10.0f);
}

TEST(SkeletonAnimation, AFollowerStaysOnItsBoneThroughTracksAndMirroring) {
    Figure figure;
    figure.Object("Figure").SetLocal({5, 5, 0}, 0.0f, {-2, 2, 1});
    figure.Player().SetAnimation(0, "slide", false);
    figure.Player().SetAnimation(1, "raise", false);
    figure.RunFrames(60);
    // With upper at 90 the arm points from (0, -2) to (2, 0), and slide adds 1, giving (3, 0). The
    // scale of -2, 2 and the position 5, 5 turn that into (5 - 6, 5).
    EXPECT_LT(Distance(figure.Object("Hand").Position(), {-1, 5}), 1e-3f);

    figure.Player().SetAnimation(0, "rest", false);
    figure.Player().SetAnimation(1, "swapped", false);
    figure.RunFrames();
    // Now lower bends instead: (0, -1) + (1, 0) = (1, -1), which becomes (5 - 2, 5 - 2).
    EXPECT_LT(Distance(figure.Object("Hand").Position(), {3, 3}), 1e-3f);
}

TEST(SkeletonAnimation, ALimbReachesItsTargetWithoutChangingLength) {
    Figure figure;
    figure.Player().SetAnimation(0, "reach", false);
    // The target starts 0.85 and ends 1.70 units from the shoulder at 0.2, 0.3, inside the 2 units
    // of the arm, so it stays within reach.
    for (int frame = 0; frame < 60; ++frame) {
        figure.RunFrames();
        EXPECT_LT(Distance(figure.Bone("end").origin, figure.Bone("target").origin), 2e-3f) << frame;
        EXPECT_NEAR(Distance(figure.Bone("upper").origin, figure.Bone("lower").origin), 1.0f, 2e-3f) << frame;
    }
}

TEST(SkeletonAnimation, ASpringTrailsOvershootsAndSettles) {
    Figure figure;
    const auto angle = [&] { return SignedAngle(kRight, figure.Bone("cloth").x); };
    figure.Player().SetAnimation(0, "flick", false);
    figure.RunFrames();
    // With mix 0 the pose itself is at 40 at once, so the lag, the swing past 42 and the settling
    // come from the spring.
    EXPECT_LT(angle(), 5.0f);
    figure.RunUntil([&] { return angle() > 42.0f; }, 1.0f);
    figure.Run(3.0f);
    EXPECT_NEAR(angle(), 40.0f, 0.01f);
}

TEST(SkeletonAnimation, SplitsTheFigureBetweenItsPartsAndChangesSkin) {
    Figure figure;
    EXPECT_EQ(figure.Quads("Back"), 2u);
    // The slots are drawn in the order body, upper, end, and "front" names the one with which the
    // second part begins.
    EXPECT_EQ(figure.Quads("Front"), 1u);
    figure.Player().SetSkin("bare");
    figure.Player().SetSkin("velvet");
    // An unknown skin is reported and leaves "bare" in place. That skin empties mote, the image of
    // upper and end, so the glow alone remains.
    EXPECT_THAT(figure.TakeErrors(), HasSubstr("velvet"));
    figure.RunFrames();
    EXPECT_EQ(figure.Quads("Back"), 1u);
    EXPECT_EQ(figure.Quads("Front"), 0u);
}

TEST(SkeletonAnimation, AFigureSplitAtSeveralSlotsFillsOnePartEach) {
    TestScene scene;
    std::string file(kFigure);
    // 14 is the length of the text replaced. Two slots to split at make three parts, which is why
    // the scene with two parts further down is refused.
    file.replace(file.find(R"("front": "end")"), 14, R"("front": ["upper", "end"])");
    Content::Get().Cached<SkeletonData>(
        "layers", [&] { return std::make_shared<SkeletonData>(SkeletonData::Read(Value::Parse(file))); });
    scene.Load(
        R"([{"name": "Figure", "components": {"SkeletonAnimation": {"skeleton": "layers", "parts": ["A", "B", "C"]}},
        "children": [{"name": "A", "components": {"MeshRenderer": {}}}, {"name": "B", "components": {"MeshRenderer": {}}},
                     {"name": "C", "components": {"MeshRenderer": {}}}]}])");
    for (const char* part : {"A", "B", "C"})
        EXPECT_EQ(scene.Get<MeshRenderer>(part).GetMesh().vertices.size(), 4u) << part;

    scene.Load(R"([{"name": "Two", "components": {"SkeletonAnimation": {"skeleton": "layers", "parts": ["A", "B"]}},
        "children": [{"name": "A", "components": {"MeshRenderer": {}}}, {"name": "B", "components": {"MeshRenderer": {}}}]}])");
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("one more than"));
}

TEST(SkeletonAnimation, AnAnimatorPosesItAndFadesBetweenAnimations) {
    Figure figure(R"({"parameters": {"Go": false}, "states": {
        "A": {"skeleton": "slide", "duration": 0.5, "to": [{"state": "B", "when": "Go", "fade": 1}]},
        "B": {"skeleton": "far"}}})");
    figure.RunFrames(15);
    // The state's 0.5 s stand in for slide's own 2 s, so 0.25 s is halfway, at 1. During the fade
    // slide reaches its end at 2, and half the way to far gives (2 + 10) / 2 = 6.
    EXPECT_NEAR(figure.BodyX(), 1.0f, 1e-3f);
    figure.Get<Animator>("Figure").SetBool("Go", true);
    figure.RunFrames(30);
    EXPECT_NEAR(figure.BodyX(), 6.0f, 0.01f);
}

TEST(SkeletonData, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("animations": {"a": {"duration": 0}})", "animation \"a\": the duration"},
        {R"("animations": {"a": {"pose": {"tail": 3}}})", "unknown bone \"tail\""},
        {R"("animations": {"a": {"pose": {"b.x": "left"}}})", "wrong type"},
        {R"("poses": {"p": ["p"]}, "animations": {"a": {"pose": "p"}})", "made from itself"},
        {R"("slots": {"b": "kit/nothing"})", "kit/nothing"},
        {R"("limbs": {"l": {"end": "b", "target": "b"}})", "two bones above"},
        {R"("slots": {"b": "", "c": {"bone": "b", "image": ""}}, "front": ["c", "b"])", "back to front"},
        {R"("slots": {"b": ""}, "front": ["c"])", "unknown slot \"c\""},
    };
    TestScene scene;
    for (const auto& [members, expected] : cases) {
        // Each case is joined to a file whose one bone is b, so b is a valid name and "tail" is
        // not. A limb ending at b fails because b has no bones above it to bend.
        const Value file = Value::Parse(fmt::format(R"({{"bones": {{"b": {{}}}}, {}}})", members));
        EXPECT_THAT([&] { SkeletonData::Read(file); }, testing::ThrowsMessage<ContentError>(HasSubstr(expected)));
    }
}

}  // namespace
