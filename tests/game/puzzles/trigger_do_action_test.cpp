/*
 * Moves visitors in and out of a trigger zone and checks how often its four events fire. The
 * events raise parameters 0 to 3 of a music emitter, in the order before enter, enter, before
 * finish, finish, and Raised reads them back as counts. Load must come first, as it fills the
 * scene that the other helpers use.
 */
#include "engine/audio/sound_emitter.h"
#include "game/core/audio/stop_musics.h"
#include "tests/support/test_scene.h"

namespace {

/// A zone that counts each of its four events in one of the music's parameters.
class TriggerZone : public testing::Test {
protected:
    using Counts = std::array<float, 4>;

    // The given fields follow a comma inside TriggerDoAction, and the closing brackets come after
    // them. They must therefore be JSON members without braces of their own.
    void Load(std::string_view fields) {
        scene.Load(std::string(R"([
            {"name": "Her", "tag": "Player", "position": [5, 0], "components": {"BoxCollider": {}}},
            {"name": "Crate", "position": [9, 0], "components": {"BoxCollider": {}}},
            {"name": "Music", "components": {
                "SoundEmitter": {"event": "event:/music/heart", "parameters": {"Section": 0}},
                "AudioController": {"music": "."}, "StopMusics": {"triggersToReset": "Zone"}}},
            {"name": "Zone", "components": {"BoxCollider": {"isTrigger": true}, "ResetTriggersOnSave": {},
                "TriggerDoAction": {
                    "DoActionOnEnterBeforeTime": [["Music", "AudioController.ChangeMusicAddSpecificParameters", 0]],
                    "DoActionOnEnter": [["Music", "AudioController.ChangeMusicAddSpecificParameters", 1]],
                    "DoActionOnFinishBeforeTime": [["Music", "AudioController.ChangeMusicAddSpecificParameters", 2]],
                    "DoActionOnFinish": [["Music", "AudioController.ChangeMusicAddSpecificParameters", 3]],)")
                       .append(fields)
                       .append("}}}]"));
    }

    Counts Raised() {
        const auto& music = scene.Get<SoundEmitter>("Music");
        return {music.Parameter(0), music.Parameter(1), music.Parameter(2), music.Parameter(3)};
    }

    // The last 0.1 s lets the zone notice that the visitor has left. Her home at x = 5 and the
    // crate's at x = 9 are both outside the zone.
    void Visit(std::string_view name, float seconds = 0.1f) {
        SceneObject& visitor = scene.Object(name);
        const Vec2 home = visitor.Position();
        visitor.SetPosition(Vec2(0.0f));
        scene.Run(seconds);
        visitor.SetPosition(home);
        scene.Run(0.1f);
    }

    TestScene scene;
};

TEST_F(TriggerZone, FiresOnceForTheHeroineUntilARespawnArmsIt) {
    Load(R"("dectedPlayer": true)");
    Visit("Crate");
    EXPECT_EQ(Raised(), (Counts{0, 0, 0, 0}));
    Visit("Her");
    Visit("Her");
    EXPECT_EQ(Raised(), (Counts{1, 1, 1, 1}));

    // The zone has used up its one visit, so without these two calls the third visit would leave
    // the counts at 1.
    scene.Call("Zone", "ResetTriggersOnSave.GetAllTriggers");
    StopMusics::instance->SetupTriggers();
    Visit("Her");
    EXPECT_EQ(Raised(), (Counts{2, 2, 2, 2}));
}

TEST_F(TriggerZone, DelaysItsEventsAndForgetsAVisitThatWasTooShort) {
    Load(R"("detectThis": "Crate", "happenAgain": true, "cancelOnEnterWhenExit": true,
            "timeToInvokeActionTrue": 2, "timeToInvokeActionFalse": 0.5)");
    Visit("Her");
    // The crate leaves at 1.9 s, before the 2 s delay is over, which cancels the enter event. The
    // finish event is due 0.5 s after leaving, and Visit waits just 0.1 s.
    Visit("Crate", 1.9f);
    EXPECT_EQ(Raised(), (Counts{1, 0, 1, 0}));
    scene.Run(0.5f);
    EXPECT_EQ(Raised(), (Counts{1, 0, 1, 1}));
    // Staying 2.1 s outlasts the delay, so the enter event fires this time. The second finish
    // event is still pending when the counts are read.
    Visit("Crate", 2.1f);
    EXPECT_EQ(Raised(), (Counts{2, 1, 2, 1}));
}

}  // namespace
