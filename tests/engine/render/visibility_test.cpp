/*
 * Checks that renderers are told when they come into or go out of sight, and that particle systems
 * run the same whether or not they are seen. The visibility test makes one change at a time to a
 * live scene and reads which hooks fired since. The particle tests advance the scene's time and
 * compare counts, or pixels where the place of a particle matters.
 */
#include "engine/render/particle_system.h"
#include "tests/engine/render/stage.h"

namespace {

class Watcher : public Component {
public:
    // One mark for each hook call, in order, so a repeated or missing call shows as well as a
    // wrong one.
    std::string story;

private:
    void OnBecameVisible() override { story += '+'; }
    void OnBecameInvisible() override { story += '-'; }
};

TEST(Visibility, IsToldOnceForEachChangeWhateverItsCause) {
    Stage stage(R"({"name": "Room", "position": [30, 0], "children": [
            {"name": "Marker", "layer": "Ground", "components": {"SpriteRenderer": {"drawMode": "Sliced"}}}]},
        {"name": "Second", "components": {"Camera": {"depth": -1}}})");
    auto& marker = stage.Get<SpriteRenderer>("Marker");
    // The stage gives a square to renderers without a sprite, so it is taken away again here.
    // Visibility is still reported for a renderer that has nothing to draw.
    marker.SetSprite(nullptr);
    const Watcher& watcher = marker.Object().Add<Watcher>();
    // Returns only the marks added by this change and the two frames after it. The steps below
    // build on each other.
    const auto storyAfter = [&](const auto& change) {
        const size_t before = watcher.story.size();
        change();
        stage.RunFrames(2);
        return watcher.story.substr(before);
    };

    EXPECT_EQ(storyAfter([] {}), "");
    EXPECT_EQ(storyAfter([&] { stage.Object("Room").SetPosition({5.7f, 0}); }), "+");
    EXPECT_EQ(storyAfter([&] { stage.Object("Camera").SetPosition({-1, 0}); }), "") << "the second camera sees it";
    // The marker is on the Ground layer, so this hides it from the second camera, while the first
    // has already moved away.
    EXPECT_EQ(storyAfter([&] { stage.Get<Camera>("Second").cullingMask = LayerMask::Of({"Default"}); }), "-");
    // The second camera still leaves Ground out, so it is the greater width that reaches into the
    // first camera's view.
    EXPECT_EQ(storyAfter([&] { marker.SetSize({4, 1}); }), "+");
    EXPECT_EQ(storyAfter([&] { stage.Object("Room").SetActive(false); }), "-");
    EXPECT_EQ(storyAfter([&] { stage.Object("Room").SetActive(true); }), "+");

    // The watcher goes with its room, so its story is not read from here on.
    stage.Object("Room").Destroy();
    stage.RunFrames(2);
    EXPECT_THAT(stage.At(4, 0), Shows(kBlack));
}

TEST(Particles, BehaveAlikeInAndOutOfSight) {
    // The second position is far outside the view, and the same numbers must hold there.
    for (const float x : {0.0f, 100.0f}) {
        SCOPED_TRACE(x);
        Stage stage(R"({"name": "Both", "children": [
            {"name": "Fire", "components": {"ParticleSystem": {"emissionRate": 20, "startLifetime": 2}}},
            {"name": "Puff", "components": {"ParticleSystem": {"playOnAwake": false, "loop": false, "duration": 0.1,
                    "emissionRate": 0, "burst": 12, "maxParticles": 10, "startLifetime": 0.5}},
             "children": [{"name": "Spark", "components": {"ParticleSystem": {"playOnAwake": false}}}]}]})");
        stage.Object("Both").SetPosition({x, 0});
        auto& fire = stage.Get<ParticleSystem>("Fire");
        auto& puff = stage.Get<ParticleSystem>("Puff");
        stage.Run(30);
        // 20 particles a second that live 2 seconds settle at 40.
        EXPECT_NEAR(fire.ParticleCount(), 40, 2);
        EXPECT_FALSE(puff.IsPlaying());

        fire.Stop();
        puff.Play();
        EXPECT_FALSE(fire.IsPlaying());
        // Playing a system also plays those on its children, as Spark does not start by itself.
        EXPECT_TRUE(stage.Get<ParticleSystem>("Spark").IsPlaying());
        stage.Run(0.4f);
        // The burst of 12 is cut to the limit of 10. The duration of 0.1 is over by now, but the
        // system counts as playing until its particles, which live 0.5, are gone.
        EXPECT_EQ(puff.ParticleCount(), 10);
        EXPECT_TRUE(puff.IsPlaying());
        stage.Run(0.6f);
        EXPECT_FALSE(puff.IsPlaying());
        // Stopping ends emission and leaves living particles alone. One second later, the half
        // that was younger than a second remains.
        EXPECT_NEAR(fire.ParticleCount(), 20, 2);

        stage.SetTimeScale(0);
        // At time scale 0 nothing ages; otherwise these 5 seconds would have ended them all.
        stage.Run(5);
        EXPECT_NEAR(fire.ParticleCount(), 20, 2);
    }
}

TEST(Particles, FlyIntoViewAndStayBehindTheirEmitter) {
    Stage stage(R"({"name": "Jet", "position": [-8, 0], "scale": 0.1, "components": {"ParticleSystem": {
        "loop": false, "emissionRate": 0, "burst": 4, "startLifetime": 3, "startSize": 1, "velocityX": 4,
        "startColor": "#00ff00"}}})");
    stage.Run(1);
    // In 1 second at speed 4 the particles go from -8 to -4, so the emitter's scale of 0.1 does
    // not slow them.
    EXPECT_THAT(stage.At(-4, 0), Shows(kGreen));
    stage.Object("Jet").SetPosition({500, 0});
    stage.Run(0.5f);
    // Another half second brings them to -2, although their emitter is now at 500.
    EXPECT_THAT(stage.At(-2, 0), Shows(kGreen));
    EXPECT_THAT(stage.At(-4, 0), Shows(kBlack));
}

}  // namespace
