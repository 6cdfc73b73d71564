/*
 * Plays through the life of spirits: they join the heroine's train, go into containers that power
 * blocks and carriers, and come back or go free. The tests load the real stage with four spirits
 * and call the spirits, the train and the containers directly, running frames where a fade, a ride
 * or a choice needs time. The train and the level are reached through shared instances, so a
 * SpiritScene has to exist first. Several tests use the Spare spirit as a flag: an event under
 * test switches it off, which shows whether the event was raised. The last test is apart from the
 * rest and checks how a trigger animation reverses.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/box_creator_behavior.h"
#include "game/puzzles/containers/kinetic_with_rail_behavior.h"
#include "game/puzzles/spirits/spirit.h"
#include "game/puzzles/spirits/spirits_manager.h"
#include "tests/support/test_scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

/// The heroine standing at x = 0, four spirits out of her reach, and whatever the test adds.
class SpiritScene : public TestScene {
public:
    // The text in pieces lands inside the World's list of children, so it may hold several objects
    // separated by commas. It is an argument and not part of the format string, so its own braces
    // are not doubled. The default "{}" adds an empty object.
    explicit SpiritScene(std::string_view pieces = "{}")
        : TestScene(fmt::format(R"([{{"prefab": "core/stage"}}, {{"name": "World", "children": [
            {{"prefab": "level/music"}}, {{"prefab": "level/checkpoint"}},
            {{"prefab": "level/terrain", "with": {{"box": [-20, -1, 20, 0]}}}},
            {{"name": "Green", "prefab": "puzzles/size_spirit", "position": [0, 4]}},
            {{"name": "Blue", "prefab": "puzzles/kinetic_spirit", "position": [0, 4]}},
            {{"name": "Gold", "prefab": "puzzles/energy_spirit", "position": [0, 4]}},
            {{"name": "Spare", "prefab": "puzzles/size_spirit", "position": [0, 4]}}, {}]}}])",
                                pieces)) {
        // The stage starts with the player missing or blocked. Tests that read
        // LevelEditor::instance->player would fail before this wait is over.
        RunUntil([] { return LevelEditor::instance->IsPlayerReady() && !LevelEditor::instance->GetBlockPlayer(); });
        Run(1.0f);
    }

    Spirit& Named(std::string_view name) const { return Get<Spirit>(name); }

    // Spirits join in the order of the names, and that order is what Train reports. One that finds
    // the train full is left where it was, without an error.
    void Gather(const Names& names) const {
        for (const std::string& name : names) Named(name).AddSpiritToPlayer();
    }

    Names Train() const {
        Names names;
        // Places in the train can be empty, so they are skipped and the result lists just the
        // spirits present, front first.
        for (const Ref<Spirit>& spirit : SpiritsManager::OfPlayer().playerSpirits) {
            if (spirit) names.push_back(spirit->Name());
        }
        return names;
    }
};

/// A plain container with two slots, beside her.
constexpr std::string_view kUrn = R"({"name": "Urn", "prefab": "puzzles/container", "position": [0.4, 0.4],
    "with": {"slots": [[0, 0], [0.1, 0]]},
    "components": {"SpiritObject": {"spiritsSlots": ["Slots/0", "Slots/1"], "maxSpirits": 2, "caUseSize": true,
        "canUseKinematic": true, "playerSpiritPosition": "Preview", "setAnimStateEffect": "Effect"}}})";

TEST(SpiritTrain, HoldsThreeRotatesOneStepAtATimeAndClosesUp) {
    SpiritScene scene;
    SpiritsManager& train = SpiritsManager::OfPlayer();
    // The train takes three, so Spare, the fourth, stays free.
    scene.Gather({"Green", "Blue", "Gold", "Spare"});
    EXPECT_EQ(scene.Named("Spare").GetSpiritState(), SpiritState::FREE);

    // Three calls with no frame between them turn the train by a single step: Green, Blue, Gold
    // becomes Blue, Gold, Green. A step for each call would bring it back to where it began.
    train.ChangeSelected({InputState::HOLD});
    train.ChangeSelected({InputState::PRESSED});
    train.ChangeSelected({InputState::PRESSED});
    EXPECT_THAT(scene.Train(), ElementsAre("Blue", "Gold", "Green"));
    // The sizes need time to settle: the spirit in front is drawn at full size and the last at
    // 0.7.
    scene.Run(0.4f);
    EXPECT_FLOAT_EQ(scene.Named("Blue").spriteTransform->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(scene.Named("Green").spriteTransform->LocalScale().x, 0.7f);

    train.RemoveSpirit(scene.Named("Blue"));
    EXPECT_THAT(scene.Train(), ElementsAre("Gold", "Green"));

    // A reset of the player empties the train and sets its spirits free, so none stays tied to
    // her.
    LevelEditor::instance->player->PlayerReset();
    EXPECT_THAT(scene.Train(), ElementsAre());
    EXPECT_EQ(scene.Named("Gold").GetSpiritState(), SpiritState::FREE);
}

TEST(SpiritTrain, HoversNearItsPlaceAndStandsStillInAPause) {
    SpiritScene scene;
    scene.Gather({"Green"});
    const Spirit& green = scene.Named("Green");
    scene.Run(10.0f);
    // The spirit keeps bobbing around its target, so the check allows a distance of 0.11 and not
    // an exact match.
    EXPECT_LT(Distance(green.Position(), green.positionTarget->Position()), 0.11f);

    // One frame runs at time scale 0 before the position is sampled. After that the comparison is
    // exact, so even the slightest drift during the pause fails.
    scene.SetTimeScale(0.0f);
    scene.RunFrames();
    const Vec2 paused = green.Position();
    scene.Run(5.0f);
    EXPECT_EQ(green.Position(), paused);
}

TEST(SpiritContainer, RefusesWhatItCannotTakeAndGivesBackTheLastFirst) {
    SpiritScene scene(kUrn);
    auto& urn = scene.Get<SpiritObject>("Urn");
    scene.Gather({"Green", "Blue", "Gold"});

    // Gold is of a kind the urn does not accept. Green goes in and starts a fade, and until that
    // ends the urn neither takes Blue nor gives Green back.
    urn.AddSpirit(scene.Named("Gold"), true);
    urn.AddSpirit(scene.Named("Green"), true);
    urn.AddSpirit(scene.Named("Blue"), true);
    urn.RemoveSpirit();
    EXPECT_THAT(scene.Train(), ElementsAre("Blue", "Gold")) << "the wrong kind, and anything during the fade";

    // After the fade the urn is free again. Adding with false starts no fade, so the calls that
    // follow take effect at once. Blue fills the second slot, and Spare is refused because
    // maxSpirits is 2.
    scene.Run(0.6f);
    urn.AddSpirit(scene.Named("Blue"), false);
    urn.AddSpirit(scene.Named("Spare"), false);
    EXPECT_EQ(urn.spirits.size(), 2u);

    // Blue went in last and comes out first, then Green. Both join behind Gold, which never left
    // the train.
    urn.RemoveSpirit();
    urn.RemoveSpirit();
    EXPECT_THAT(scene.Train(), ElementsAre("Gold", "Blue", "Green"));
}

TEST(SpiritContainer, NeverLosesASpiritToAFullTrain) {
    SpiritScene scene(kUrn);
    auto& urn = scene.Get<SpiritObject>("Urn");
    Spirit& spare = scene.Named("Spare");
    urn.AddSpirit(spare, false);
    scene.Gather({"Green", "Blue", "Gold"});

    // With three in the train there is no room for a fourth, so the urn must keep Spare. Letting
    // go here would leave the spirit belonging to nobody.
    urn.RemoveSpirit();
    EXPECT_THAT(urn.spirits, ElementsAre(&spare));

    // The timed removal does let go despite the full train. Spare then becomes free and hovers by
    // the urn's Preview, within the same 0.11 as in the train.
    urn.RemoveSpiritAfterTime(SpiritType::SIZE);
    scene.Run(2.0f);
    EXPECT_EQ(spare.GetSpiritState(), SpiritState::FREE);
    EXPECT_LT(Distance(spare.Position(), scene.Object("Urn/Preview").Position()), 0.11f);
}

TEST(SpiritContainer, HandsBackTheKindAskedForEvenWhenBlockedAndRedrawsItsSlots) {
    SpiritScene scene(kUrn);
    auto& urn = scene.Get<SpiritObject>("Urn");
    urn.AddSpirit(scene.Named("Green"), false);
    urn.AddSpirit(scene.Named("Blue"), false);
    urn.SetBlockInteract(true);

    // The block stops RemoveSpirit, which would have handed back Blue as the last one in.
    // RemoveSpiritAfterTime ignores the block and picks by kind, so Green comes out from the first
    // slot.
    urn.RemoveSpirit();
    urn.RemoveSpiritAfterTime(SpiritType::SIZE);
    EXPECT_THAT(scene.Train(), ElementsAre("Green"));
    // The slots close up after Green has left: Blue's colour moves from the second slot to the
    // first, and the second must no longer show it.
    EXPECT_EQ(scene.Get<SpriteRenderer>("Urn/Slots/0").color, scene.Named("Blue").GetOriginalColor());
    EXPECT_NE(scene.Get<SpriteRenderer>("Urn/Slots/1").color, scene.Named("Blue").GetOriginalColor());
}

TEST(SpiritContainer, SheChoosesTheOneSheFacesOverANearerOne) {
    // Ahead is 0.75 away on the side she faces, and Behind only 0.5 away at her back. Distance
    // alone would choose Behind.
    SpiritScene scene(R"({"name": "Ahead", "prefab": "puzzles/size_block", "position": [0.75, 0.32]},
                         {"name": "Behind", "prefab": "puzzles/size_block", "position": [-0.5, 0.32]})");
    const PlayerController& player = *LevelEditor::instance->player;
    EXPECT_FALSE(player.onSpiritObject) << "she has nothing to put in";

    scene.Gather({"Green"});
    scene.RunFrames(2);
    EXPECT_EQ(player.onSpiritObject, &scene.Get<SpiritObject>("Ahead/Container"));

    // Facing is a preference and not a condition: with Ahead gone, the block behind her is chosen.
    scene.Object("Ahead").SetActive(false);
    scene.RunFrames(2);
    EXPECT_EQ(player.onSpiritObject, &scene.Get<SpiritObject>("Behind/Container"));
}

TEST(SpiritBlock, ThatBeginsWithASpiritIsBigAndGivesItUp) {
    // The spirit has to be set up from both ends: the block lists Inmate among its spirits, and
    // Inmate is marked as inside and WITH_OBJECT.
    SpiritScene scene(R"({"name": "Big", "prefab": "puzzles/size_block", "position": [3, 0.77],
        "with": {"spirits": ["Inmate"]},
        "children": [{"name": "Inmate", "prefab": "puzzles/size_spirit",
                      "with": {"inside": true, "state": "WITH_OBJECT"}}]})");
    const auto& piece = scene.Get<Objects>("Big");
    EXPECT_TRUE(piece.isThisBig());
    EXPECT_NEAR(piece.coll2D->Bounds().Size().x, 1.5f, 0.02f);

    // Giving up the spirit shrinks the block from 1.5 to 0.6 wide. This takes some frames, hence
    // the wait before measuring.
    piece.spiritObject->RemoveSpirit();
    scene.RunUntil([&] { return !piece.isThisBig(); });
    EXPECT_THAT(scene.Train(), ElementsAre("Inmate"));
    EXPECT_NEAR(piece.coll2D->Bounds().Size().x, 0.6f, 0.02f);
}

TEST(SpiritBlock, TravelsAsFarAsPromisedWaitsThereAndComesExactlyHome) {
    SpiritScene scene(R"({"name": "Lift", "prefab": "puzzles/kinetic_block", "position": [3, 1],
        "with": {"rule": "CONTINUOS", "travel": [4, 2]},
        "overrides": {"Block/Container": {"components": {"BlockSpirit": {
            "actionOnRemoveSpiritAfterTime": [["Spare", "SetActive", false]]}}}}})");
    auto& block = scene.Get<BlockSpirit>("Lift/Block/Container");
    block.AddSpirit(scene.Named("Blue"), true);
    scene.Run(1.0f);
    // While the block is travelling its spirit cannot be taken out. It can be once the block has
    // arrived at (3, 1) + (4, 2) = (7, 3).
    EXPECT_FALSE(block.CanRemoveSpirit());
    scene.RunUntil([&] { return block.CanRemoveSpirit(); });
    EXPECT_LT(Distance(block.Position(), {7.0f, 3.0f}), 0.05f);
    // Arriving must not raise the removal event. Taking the spirit out does, within the same call.
    EXPECT_TRUE(scene.Object("Spare").IsActive());

    block.RemoveSpirit();
    EXPECT_FALSE(scene.Object("Spare").IsActive());
    // The way back must end exactly on the start. A small error left over from each trip would add
    // up over many rides.
    scene.Run(7.0f);
    EXPECT_EQ(block.Position(), Vec2(3.0f, 1.0f));
}

TEST(BoxCreator, WithNothingToHandOutLogsAndCarriesOn) {
    // An empty pool and a limit of zero are two ways to have nothing to give. Each gets a scene of
    // its own, and DoAction must log an error and return without bringing out a box.
    for (const char* fields : {R"("poolObject": [])", R"("objectLimit": 0)"}) {
        SpiritScene scene(fmt::format(R"({{"name": "Chute", "prefab": "puzzles/box_creator", "position": [5, 2],
            "components": {{"BoxCreatorBehavior": {{{}}}}}}})",
                                      fields));
        scene.Get<BoxCreatorBehavior>("Chute").DoAction(true);
        EXPECT_THAT(scene.TakeErrors(), HasSubstr("no block"));
        EXPECT_FALSE(scene.Object("Box 0").IsActive());
    }
}

TEST(RailCarrier, IsUnmovedByASpiritThatItRefuses) {
    SpiritScene scene(R"({"prefab": "puzzles/rail_carrier", "position": [2, 1], "overrides": {"Deck/Container":
        {"components": {"KineticWithRailBehavior": {"actionStartOnLightOnKinetic": [["Spare", "SetActive", false]]}}}}})");
    auto& carrier = scene.Get<KineticWithRailBehavior>("Deck/Container");
    scene.Gather({"Green", "Blue"});
    // A refusal must leave no trace: no spirit inside, the state still OFF, and no start event,
    // which would have switched Spare off.
    const auto refused = [&](std::string_view name) {
        carrier.AddSpirit(scene.Named(name), true);
        EXPECT_TRUE(carrier.spirits.empty()) << name;
        EXPECT_EQ(scene.Read("Deck/Container", "KineticWithRailBehavior._state").AsString(), "OFF") << name;
        EXPECT_TRUE(scene.Object("Spare").IsActive()) << name << " raised the start of the ride";
    };
    // Green is refused for its kind. Blue is the right kind and is refused because of the block.
    // Both must still be in the train afterwards.
    refused("Green");
    carrier.SetBlockInteract(true);
    refused("Blue");
    EXPECT_THAT(scene.Train(), ElementsAre("Green", "Blue"));

    carrier.SetBlockInteract(false);
    carrier.AddSpirit(scene.Named("Blue"), true);
    EXPECT_FALSE(scene.Object("Spare").IsActive()) << "the same spirit, let in, starts the ride";
}

TEST(RailCarrier, AResetFreesItsSpiritAndHurriesItHome) {
    SpiritScene scene(R"({"prefab": "puzzles/rail_carrier", "position": [1, 2], "with": {"wait": 0.1}})");
    auto& carrier = scene.Get<KineticWithRailBehavior>("Deck/Container");
    carrier.AddSpirit(scene.Named("Blue"), true);
    scene.RunUntil([&] { return carrier.Position().x > 3.0f; });

    // The spirit is freed within the call, while the carrier needs time to return. Covering at
    // least 3.0 - 1.11 = 1.89 units in under 1.2 s takes an average of about 1.6 units a second.
    carrier.ResetObject();
    EXPECT_EQ(scene.Named("Blue").GetSpiritState(), SpiritState::FREE);
    EXPECT_LT(scene.RunUntil([&] { return carrier.Position().x < 1.11f; }), 1.2f);
}

TEST(TriggerAnimation, TurnsBackFromThePoseItHasReached) {
    TestScene scene(R"([{"name": "Lid", "components": {
        "SetTriggerAnimation": {"animator": ".", "_onAnimSpeed": 1, "_offAnimSpeed": 2},
        "Animator": {"controller": {"states": {"Idle": {"duration": 0.01},
            "AnimOn": {"ease": "linear", "tracks": {"rotation": [0, 100]}},
            "AnimOff": {"extends": "AnimOn", "reverse": true}}}}}}])");
    auto& lid = scene.Get<SetTriggerAnimation>("Lid");
    scene.RunFrames(2);
    lid.PlayAnimOn();
    scene.Run(0.3f);
    // Asking again for the animation that is already playing must not restart it. At 100 degrees a
    // second, 0.3 s twice gives 60; a restart would give 30.
    lid.PlayAnimOn();
    scene.Run(0.3f);
    EXPECT_NEAR(lid.Object().Rotation(), 60.0f, 2.0f);

    // The way back runs at speed 2, so 0.1 s takes off 20 degrees. Starting from the 60 reached
    // gives 40, while starting from the end pose would give about 80.
    lid.PlayAnimOff();
    scene.Run(0.1f);
    EXPECT_NEAR(lid.Object().Rotation(), 40.0f, 4.0f);
}

}  // namespace
