#include "engine/input/input.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "tests/support/test_scene.h"

namespace {

/// Frame by frame, how long the rope is from its anchor to its end and how hard anything on it jerks back and forth.
class RopeWatch {
public:
    explicit RopeWatch(std::vector<const SceneObject*> watched)
        : _watched(std::move(watched)), _past(_watched.size()) {}

    static float Along(const std::vector<const SceneObject*>& links) {
        float length = 0.0f;
        for (size_t i = 0; i + 1 < links.size(); ++i)
            length += Distance(links[i]->Position(), links[i + 1]->Position());
        return length;
    }

    void Look(const std::vector<const SceneObject*>& links) {
        longest = std::max(longest, Along(links));
        for (size_t i = 0; i < _watched.size(); ++i) {
            std::vector<Vec2>& past = _past[i];
            past.push_back(_watched[i]->Position());
            if (past.size() < 4) continue;
            const Vec2 first = past[2] - 2.0f * past[1] + past[0];
            const Vec2 second = past[3] - 2.0f * past[2] + past[1];
            // A shake is a push one way and then at once the other.
            if (Dot(first, second) < 0.0f) worstShake = std::max(worstShake, std::min(Length(first), Length(second)));
            past.erase(past.begin());
        }
    }

    float longest = 0.0f;
    float worstShake = 0.0f;

private:
    std::vector<const SceneObject*> _watched;
    std::vector<std::vector<Vec2>> _past;
};

TEST(Rope, CarriesHerThroughAMinuteOfSwingingWithoutStretchingOrShaking) {
    TestScene scene(R"([{"prefab": "core/stage"}, {"name": "World", "children": [
        {"prefab": "level/music"}, {"prefab": "level/checkpoint", "position": [62, 0]},
        {"prefab": "level/terrain", "with": {"box": [50, -1, 80, 0]}},
        {"name": "Rope", "prefab": "puzzles/rope", "position": [64, 5.1]}]}])");
    scene.RunUntil([] { return LevelEditor::instance->IsPlayerReady() && !LevelEditor::instance->GetBlockPlayer(); });
    scene.Run(0.5f);
    const PlayerController& player = *LevelEditor::instance->player;

    std::vector<const SceneObject*> links;
    links.push_back(&scene.Object("Rope/Anchor"));
    for (int i = 0; i <= 14; ++i) links.push_back(&scene.Object(fmt::format("Rope/Segments/{}", i)));
    RopeWatch watch({&player.Object(), links[8], links[15]});
    const float hanging = RopeWatch::Along(links);

    Input::Simulate("<Keyboard>/d", 1.0f);
    scene.RunUntil([&] { return player.Position().x > 63.3f; }, 2.0f);
    Input::Simulate("<Keyboard>/space", 1.0f);
    scene.RunUntil([&] { return player.onRope; }, 2.0f);
    Input::Simulate("<Keyboard>/space", 0.0f);

    // She pumps the swing for a minute, pushing for 1.3 s each way.
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Input::Simulate("<Keyboard>/d", frame % 156 < 78 ? 1.0f : 0.0f);
        Input::Simulate("<Keyboard>/a", frame % 156 < 78 ? 0.0f : 1.0f);
        scene.RunFrames();
        ASSERT_TRUE(player.onRope) << frame / 60.0f << " s";
        // The catch itself draws her onto the rope in its first tenth of a second.
        if (frame > 15) watch.Look(links);
        farthest = std::max(farthest, std::abs(player.Position().x - 64.0f));
    }
    Input::Simulate("<Keyboard>/d", 0.0f);
    Input::Simulate("<Keyboard>/a", 0.0f);
    EXPECT_GT(farthest, 2.5f) << "she swings high";
    EXPECT_LT(watch.longest, hanging * 1.02f) << "it stretches";
    // At the camera's usual height a unit is 120 pixels.
    EXPECT_LT(watch.worstShake, 1.0f / 120.0f) << "it shakes";
}

}  // namespace
