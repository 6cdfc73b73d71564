/*
 * Streams the art of a row of rooms in and out and checks which renderers hold a sprite at each
 * step. The fixture loads the tower, counts the completions SpriteManager announces, and lets the
 * tests act through RoomsController, which follows the active room, or directly through
 * SpriteManager. Loads finish in later frames, so a test runs frames or waits for a completion
 * before it looks, unless it means to show that something happens at once. Two tests at the end
 * cover atlas keys and sprite data without the tower.
 */
#include <gmock/gmock.h>

#include "engine/assets/sprite_atlas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/rooms/rooms_controller.h"
#include "game/core/streaming/sprite_data.h"
#include "game/core/streaming/sprite_manager.h"
#include "game/core/streaming/sprite_renderer_packing.h"
#include "tests/support/test_scene.h"

namespace {

using namespace Corvane::AssetManagement;
using testing::ElementsAre;

// Builds the JSON of one room; doubled braces come out of fmt as single ones. Rooms are 20 wide
// and stand 20 apart, so places 0 to 3 lie at x 0, 20, 40 and 60. Fern and Chain draw on two
// different atlases, and Spark's Particle tag keeps it out of the streaming.
std::string RoomAt(int place, std::string_view name, std::string_view adjacent, std::string_view level = "HEART") {
    return fmt::format(R"({{
        "name": "{}", "prefab": "level/room", "position": [{}, 0],
        "with": {{"size": [20, 6], "adjacent": [{}], "level": "{}"}},
        "overrides": {{"Art": {{"children": [
            {{"name": "Fern", "components": {{"SpriteRenderer": {{"sprite": "heart/fern"}}}}}},
            {{"name": "Chain", "components": {{
                "SpriteRenderer": {{"sprite": "kit/chain", "drawMode": "Tiled", "size": [0.1, 3]}}}}}},
            {{"name": "Spark", "tag": "Particle", "components": {{"SpriteRenderer": {{"sprite": "kit/mote"}}}}}}
        ]}}}}}})",
                       name, place * 20, adjacent, level);
}

/// Three rooms in a row, and one of a level that is not streamed.
const std::string kTower = fmt::format(
    R"([{{"name": "Camera", "position": [10, 3], "components": {{"Camera": {{}}}}}},
        {{"name": "Rooms", "components": {{"RoomsController": {{"_debugMode": false}}}}}}, {}, {}, {}, {},
        {{"name": "Sprites", "components": {{"SpriteManager": {{}}, "SpriteLoader": {{}}}}}}])",
    RoomAt(0, "A", R"("B_1/Room")"), RoomAt(1, "B_1", R"("A/Room", "C/Room")"), RoomAt(2, "C", R"("B_1/Room")"),
    RoomAt(3, "Sky", "", "ASTRAL_PATHWAY"));

class Streaming : public testing::Test, public Entity {
protected:
    void SetUp() override {
        // The fixture is an Entity so that it can own this subscription. It subscribes before the
        // first frames, so a completion during start-up would be counted and upset the tests'
        // numbers.
        Sprites().OnComplete.Add(this, [this] { ++completions; });
        scene.RunFrames(2);
    }

    static SpriteManager& Sprites() { return *SpriteManager::Instance(); }
    static RoomsController& Rooms() { return *RoomsController::Instance(); }
    Room& RoomOf(const std::string& name) const { return scene.Get<Room>(name + "/Room"); }
    // A renderer whose art is streamed out has no sprite, so a null sprite means not shown.
    bool Shows(const std::string& room, const std::string& prop = "Fern") const {
        return scene.Get<SpriteRenderer>(room + "/Art/" + prop).GetSprite() != nullptr;
    }

    // Collects what is logged while the action runs. The listener ends with the function, and
    // lines are copied because a string_view does not own its text.
    static std::vector<std::string> LogOf(const std::function<void()>& action) {
        std::vector<std::string> lines;
        const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        action();
        return lines;
    }

    TestScene scene{kTower};
    int completions = 0;
};

TEST_F(Streaming, ARespawnFillsTheRoomAndItsNeighboursAndNoOthers) {
    // Before a load the streamed Fern is empty, while the particle and the room of the unstreamed
    // level keep their sprites.
    EXPECT_FALSE(Shows("A"));
    EXPECT_TRUE(Shows("A", "Spark"));
    EXPECT_TRUE(Shows("Sky"));

    // Spoils the tiled size, to show that filling the room restores the size along with the
    // sprite.
    scene.Get<SpriteRenderer>("A/Art/Chain").SetSize({1, 1});
    Rooms().LoadRoom(&RoomOf("A"));
    EXPECT_FALSE(RoomOf("A").AdjacentRoomsLoaded());
    scene.RunUntil([&] { return RoomOf("A").AdjacentRoomsLoaded(); });

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.Read("A/Art/Fern", "SpriteRenderer.sprite"), "heart/fern");
    EXPECT_EQ(scene.Get<SpriteRenderer>("A/Art/Chain").Size(), Vec2(0.1f, 3));
    EXPECT_TRUE(Shows("B_1", "Chain"));
    // C is next to B_1 but not to A, so loading A must not reach it.
    EXPECT_FALSE(Shows("C"));
}

TEST_F(Streaming, SpritesThatArriveForAnInactiveRoomWaitUntilItIsActive) {
    Sprites().LoadRooms({&RoomOf("C")});
    // The load completes in these frames, as the count of 1 below shows, but the room is inactive
    // and its renderers stay empty.
    scene.RunFrames(2);
    EXPECT_FALSE(Shows("C"));

    // Activation hands out the waiting sprites within the call, without another frame or a second
    // completion.
    RoomOf("C").ActivateRoom();
    EXPECT_TRUE(Shows("C"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Streaming, RequestsShareOneCompletionWhichMarksTheLatestRooms) {
    // Three requests are made before a frame runs. The sprites of B_1 arrive too, but the
    // completion marks the rooms of the latest LoadRooms call, so C counts as loaded and A does
    // not.
    Sprites().LoadRooms({&RoomOf("A")});
    Sprites().LoadRooms({&RoomOf("C")});
    RoomOf("B_1").ActivateRoom();
    scene.RunUntil([&] { return completions > 0; });

    EXPECT_TRUE(Shows("B_1"));
    EXPECT_FALSE(RoomOf("A").IsLoaded());
    EXPECT_TRUE(RoomOf("C").IsLoaded());
    // A late second completion would show up in these extra frames.
    scene.RunFrames(5);
    EXPECT_EQ(completions, 1);

    // With no room there is nothing to wait for, so the completion comes within the call.
    Rooms().LoadRoom(nullptr);
    EXPECT_EQ(completions, 2);
}

TEST_F(Streaming, AFailedLoadDoesNotHoldUpTheRest) {
    // Of the four names requested below, one points to a missing atlas, one to a missing sprite
    // and one was not registered. The good one stands last, so it arrives only if the others don't
    // stop the queue.
    Sprites().CreateSpriteReference("Game_A", "nowhere.spriteatlas");
    Sprites().CreateSpriteReference("ghost", "heart/ghost");
    Sprites().CreateSpriteReference("urns", "heart/urns");
    Sprites().LoadSprites({"nowhere.spriteatlas", "heart/ghost", "never/registered", "heart/urns"});
    scene.RunFrames(2);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("nowhere/index.atlas"));
    EXPECT_THAT(LogOf([] { Sprites().ShowSpriteList(); }), ElementsAre("heart/urns"));
}

TEST_F(Streaming, ClearingARoomsBufferLeavesThoseOfOthers) {
    Rooms().ActivateRoom(RoomOf("A"));
    scene.RunFrames(2);
    Sprites().ClearBufferedSprites("A");

    const std::vector<std::string> buffer = LogOf([] { Sprites().ShowBufferedSprite(); });
    // B_1 was loaded as A's neighbour. Its buffer holds the whole of both atlases, not just the
    // sprites its props use.
    EXPECT_EQ(buffer.size(), SpriteAtlas::Named("heart").Sprites().size() + SpriteAtlas::Named("kit").Sprites().size());
    EXPECT_THAT(buffer, testing::Each(testing::StartsWith("sense = Game, room = B_1, name = ")));
}

TEST_F(Streaming, DroppedRoomsKeepTheirArtUntilUnloadedAndGetItBackOnReturn) {
    Rooms().ActivateRoom(RoomOf("A"));
    Rooms().ActivateRoom(RoomOf("Sky"));
    scene.RunFrames(2);
    Rooms().DeactivateRoom();
    // Both A and Sky wait to be unloaded, and until then their art stays in place.
    EXPECT_EQ(scene.Read("Rooms", "RoomsController.m_RoomsToUnload").AsList().size(), 2u);
    EXPECT_TRUE(Shows("A"));

    Rooms().UnloadDisabledRooms();
    // The first completion was the load, the second is the unload.
    scene.RunUntil([&] { return completions == 2; });
    EXPECT_FALSE(Shows("A"));
    EXPECT_TRUE(Shows("Sky"));

    // No frame runs between the two lines, so the art must be back as soon as the call returns.
    Rooms().ActivateRoom(RoomOf("A"));
    EXPECT_TRUE(Shows("A"));
}

TEST_F(Streaming, NoRoomOfAnUnloadedSceneStaysListed) {
    // Leaves C waiting for its unload and A active, so both lists hold rooms of the old scene when
    // it is replaced.
    Rooms().ActivateRoom(RoomOf("C"));
    Rooms().DeactivateRoom();
    Rooms().ActivateRoom(RoomOf("A"));
    ASSERT_TRUE(scene.Load(kTower));
    scene.RunFrames(2);

    // Four rooms and not eight: the reload lists the new rooms and lets go of the old ones.
    EXPECT_EQ(scene.Read("Rooms", "RoomsController.m_RoomsList").AsList().size(), 4u);
    EXPECT_EQ(scene.Read("Rooms", "RoomsController.m_ActiveRooms").AsList().size(), 0u);
    EXPECT_EQ(scene.Read("Rooms", "RoomsController.m_RoomsToUnload").AsList().size(), 0u);
    Rooms().ActivateRoom(RoomOf("A"));
    EXPECT_TRUE(Shows("A"));
}

TEST_F(Streaming, ArtIsOnWhileACameraSeesItsRoomAndVolumesOnceTheRoomIsActive) {
    EXPECT_TRUE(scene.Object("A/Art").IsActive());
    EXPECT_FALSE(scene.Object("C/Art").IsActive());
    Camera::Main()->Object().SetPosition({50, 3});
    scene.RunFrames(2);
    EXPECT_FALSE(scene.Object("A/Art").IsActive());
    EXPECT_TRUE(scene.Object("C/Art").IsActive());

    // The camera already sees C here, yet the volume is off, because it follows the room's
    // activation and not the view.
    const SceneObject& volume = scene.Object("C/Streaming/Volume");
    EXPECT_FALSE(volume.IsActive());
    RoomOf("C").ActivateRoom();
    EXPECT_TRUE(volume.IsActive());
    RoomOf("C").UnloadRoom();
    EXPECT_FALSE(volume.IsActive());
}

TEST_F(Streaming, CollectingAgainListsEachRendererOnce) {
    auto& packing = scene.Get<SpriteRendererPacking>("A/Streaming");
    // Two are Fern and Chain; Spark is left out. Collecting a second time must not list them
    // twice.
    EXPECT_EQ(packing.GetSpriteRenderers(&scene.Object("A/Art")).size(), 2u);
    EXPECT_THAT(packing.GetSpriteRenderers(&scene.Object("A/Art/Far")), ElementsAre());
}

TEST(AtlasKey, OnlyTheRoomKeepsItsUnderscores) {
    const auto pieces = [](std::string_view text) {
        const std::optional<AtlasKey> key = AtlasKey::Parse(text);
        return key ? fmt::format("{}|{}|{}", key->scene, key->part, key->room) : "none";
    };
    // Without a part, what follows the scene is the room, underscores included. "Game_Part 2"
    // gives nothing, because once the part is taken no room is left.
    EXPECT_EQ(pieces("Game_Upper_Hall"), "Game||Upper_Hall");
    EXPECT_EQ(pieces("Game_Part 2_Upper_Hall"), "Game|Part 2|Upper_Hall");
    EXPECT_EQ(pieces("Game"), "none");
    EXPECT_EQ(pieces("Game_Part 2"), "none");
}

TEST(SpriteDataSO, GivesARoomsLastEntryAndWarnsOfAMissingOne) {
    TestScene scene;
    const auto data =
        FromValue<Corvane::Tools::SpriteDataSO>(Value::Parse(R"({"name": "Heart", "m_SpriteDataCollection": [
        {"m_AssignedRoom": "A", "m_Paths": ["old"]}, {"m_AssignedRoom": "A", "m_Paths": ["new"]}]})"));
    // Room A has two entries, and the later one wins.
    EXPECT_EQ(data.GetDataCollection("A")->GetPath(0), "new");
    EXPECT_EQ(data.GetDataCollection("B"), nullptr);
    EXPECT_EQ(scene.TakeWarnings(), "Collection Heart dos not contains reference for B\n");
}

}  // namespace
