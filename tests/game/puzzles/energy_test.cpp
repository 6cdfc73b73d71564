/*
 * Builds small rows of batteries, relays and receivers to check how power spreads, runs dry and is
 * reported, and then tests lamps on their own. Network turns a list of pieces into a scene and
 * lets it settle; its helpers find a piece's parts by the piece's name. Tests then move spirits in
 * or out, let time run and read onEnergy, energy or the lights.
 */
#include "engine/physics/physics.h"
#include "game/puzzles/energy/battery_object.h"
#include "game/puzzles/energy/energy_receiver.h"
#include "game/puzzles/energy/point_light_object.h"
#include "game/puzzles/spirits/spirit.h"
#include "tests/support/test_scene.h"

namespace {

/// A battery with a range of 2.5 and its jar at (x, 0), which may begin with a spirit.
std::string Battery(std::string_view name, float x, bool charged = false) {
    // This text is spliced in after the position, so it has to begin with a comma. Doubled braces
    // in the format string below stand for single ones.
    const char* spirit = R"(, "with": {"spirits": ["Star"]}, "children": [
        {"name": "Star", "prefab": "puzzles/energy_spirit", "with": {"inside": true, "state": "WITH_OBJECT"}}])";
    return fmt::format(R"({{"name": "{}", "prefab": "puzzles/battery", "position": [{}, -0.6] {}}})", name, x,
                       charged ? spirit : "");
}

std::string Piece(std::string_view prefab, std::string_view name, float x) {
    return fmt::format(R"({{"name": "{}", "prefab": "puzzles/{}", "position": [{}, 0]}})", name, prefab, x);
}

// A stage with the given pieces and one spare spirit, run for 1.5 s before the test's first step
// so that power has spread from batteries that begin charged.
class Network : public TestScene {
public:
    Network(std::initializer_list<std::string> pieces) : TestScene(SceneOf(pieces)) { Run(1.5f); }

    BatteryObject& Cell(const std::string& name) { return Get<BatteryObject>(name + "/Container"); }
    EnergyReceiver& Node(const std::string& name) { return Get<EnergyReceiver>(name + "/Receiver"); }
    bool HasRange(const std::string& name) { return Get<CircleCollider>(name + "/Range").IsEnabled(); }
    // The scene has a single Spare, so a test has one spirit to give.
    void Put(const std::string& name) { Cell(name).AddSpirit(Get<Spirit>("Spare"), false); }

private:
    // Static because it runs to make the base class's argument, before the Network itself exists.
    static std::string SceneOf(std::initializer_list<std::string> pieces) {
        std::string scene = R"([{"prefab": "core/stage"}, {"name": "World", "children": [
            {"prefab": "level/terrain", "with": {"box": [-2, -2, -0.5, 0]}},)";
        for (const std::string& piece : pieces) scene += piece + ",";
        // The spare comes last, which makes the comma after each piece valid, and lies far off,
        // out of reach of the pieces.
        return scene + Piece("energy_spirit", "Spare", -50.0f) + "]}]";
    }
};

TEST(EnergyNetwork, CarriesPowerAlongAChainAndLosesItDespiteRelaysThatFeedEachOther) {
    // Pieces stand 2 apart and a battery reaches 2.5, so it feeds its neighbours but not the piece
    // after, 4 away. B and C are in the middle, where each could keep the other powered.
    Network net{Battery("A", 10), Piece("relay", "B", 12),    Piece("relay", "C", 14),
                Battery("D", 16), Piece("receiver", "E", 18), Piece("receiver", "Beyond", 20)};
    EXPECT_FALSE(net.Node("B").onEnergy);

    net.Put("A");
    net.Run(0.45f);
    EXPECT_FALSE(net.HasRange("A")) << "it is not charged yet";
    net.RunUntil([&] { return net.Node("E").onEnergy; }, 1.5f);
    // The feeder must be D, which shows that the power came along the chain.
    EXPECT_EQ(net.Node("E").Feeder(), &net.Node("D"));
    net.Run(0.5f);
    // Beyond is 4 from D, and E is a plain receiver that passes nothing on.
    EXPECT_FALSE(net.Node("Beyond").onEnergy);

    net.Cell("A").RemoveSpirit();
    net.Run(1.5f);
    // With the only spirit gone, the whole chain must go dark, relays included.
    for (const char* name : {"B", "C", "D", "E"}) EXPECT_FALSE(net.Node(name).onEnergy) << name;
    EXPECT_EQ(net.Cell("D").energy, 0.0f);
}

TEST(EnergyNetwork, SourcesThatNameEachOtherAreUnpowered) {
    Network net{Piece("relay", "A", 10), Piece("relay", "B", 12)};
    // Each relay is made the other's source by hand. No battery stands behind them, so the loop
    // must not count as power.
    net.Call("A/Receiver", "EnergyReceiver.SourceEnergy", "/World/B/Receiver");
    net.Call("B/Receiver", "EnergyReceiver.SourceEnergy", "/World/A/Receiver");
    net.Run(0.5f);
    EXPECT_FALSE(net.Node("A").onEnergy);
}

TEST(EnergyNetwork, ABatteryWithASpiritOutlastsTheSourceThatFedItBefore) {
    Network net{Battery("A", 10, true), Battery("B", 12), Piece("receiver", "C", 14)};
    // B has been fed by A until now; with a spirit of its own it must go on feeding C once A is
    // empty.
    net.Put("B");
    net.Cell("A").RemoveSpirit();
    net.Run(1.5f);
    EXPECT_TRUE(net.Node("C").onEnergy);
}

TEST(EnergyNetwork, AStoppedReceiverReportsNoPowerOnce) {
    Network net{Battery("A", 10, true), Piece("receiver", "B", 12)};
    std::vector<bool> reports;
    net.Node("B").OnEnergy.Add(&net.Node("B"), [&](bool on) { reports.push_back(on); });
    net.Node("B").StopCheckEnergy();
    net.Run(1.0f);
    // B was powered at the start, so stopping it gives one false, with no repeat and no true in
    // the following second.
    EXPECT_EQ(reports, std::vector{false});
}

TEST(Battery, RechargesFromTheNetworkWhicheverFrameItsSpiritLeavesIn) {
    // The spirit leaves at seven different frames, each time in a new network, so the result
    // cannot hang on when the network does its checks.
    for (int frame = 0; frame < 7; ++frame) {
        Network net{Battery("A", 10, true), Battery("B", 12, true)};
        net.RunFrames(frame);
        net.Cell("B").RemoveSpirit();
        net.Run(1.5f);
        EXPECT_EQ(net.Cell("B").energy, 100.0f) << frame;
    }
}

TEST(Battery, DrainedByTheCompanionItGoesDarkAndASecondLaterLosesItsBody) {
    Network net{Battery("A", 10, true)};
    net.Cell("A").beingAbsorbed = true;
    net.Cell("A").SetEnergy(50.0f);
    // No frame has run since SetEnergy, so the range must close within that call, even though half
    // the energy is left.
    EXPECT_FALSE(net.HasRange("A"));
    // 50 of a full 100 gives half the light.
    EXPECT_FLOAT_EQ(net.Get<Light>("A/Jar").intensity, 0.5f);

    net.Cell("A").DeleteSpiritWhenAbsorbed(SpiritType::ENERGY);
    // The body goes only after a wait of about 1 s, and ResetObject below brings it back at once.
    EXPECT_NEAR(net.RunUntil([&] { return !net.Get<BoxCollider>("A").IsEnabled(); }), 1.0f, 0.05f);
    EXPECT_EQ(net.Cell("A").energy, 0.0f);

    net.Cell("A").ResetObject();
    EXPECT_TRUE(net.Get<BoxCollider>("A").IsEnabled());
}

TEST(Battery, AReactorPowersItForGood) {
    Network net{
        Battery("A", 10), Piece("receiver", "B", 12), R"({"name": "Sign", "active": false})",
        R"({"name": "Point", "components": {"ActiveReactor": {"reactorsToActive": ["A/Container"], "trigger": "Sign"}}})"};
    net.Call("Point", "ActiveReactor.ActiveReactors");
    // Comes after the reactor on purpose: the battery must turn the spirit away, so the power at B
    // can come from the reactor alone.
    net.Put("A");
    net.Run(1.0f);
    EXPECT_TRUE(net.Cell("A").spirits.empty());
    EXPECT_TRUE(net.Node("B").onEnergy);
    EXPECT_TRUE(net.Object("Sign").IsActive());
}

TEST(Lamp, TurnsBackMidFadeWithoutSwitchingItsObjectsOn) {
    TestScene scene(R"([{"name": "L", "prefab": "puzzles/energy_lamp"}])");
    const Light& light = scene.Get<Light>("L");
    const auto& power = scene.Get<EnergyReceiver>("L/Receiver").OnEnergy;

    power.Raise(true);
    scene.Run(0.2f);
    // A repeated true must not start the fade again. After 0.2 s of a 0.5 s fade the light is at
    // 0.2 / 0.5 = 0.4, and false turns back from there.
    power.Raise(true);
    power.Raise(false);
    EXPECT_NEAR(light.intensity, 0.4f, 0.05f);
    // Ends at whichever comes first, darkness or Shine switched on, so the check below tells which
    // it was.
    scene.RunUntil([&] { return light.intensity == 0.0f || scene.Object("L/Shine").IsActive(); }, 0.6f);
    EXPECT_FALSE(scene.Object("L/Shine").IsActive());

    power.Raise(true);
    EXPECT_NEAR(scene.RunUntil([&] { return scene.Object("L/Shine").IsActive(); }), 0.5f, 0.05f);
}

TEST(Lamp, WithoutLightsStillSwitchesItsObjects) {
    TestScene scene(R"([{"name": "L", "children": [{"name": "Thing"}], "components": {"EnergyReceiver": {},
        "LightObject": {"needEnergy": true, "energyReceiver": ".", "objetcsToActive": ["Thing"]}}}])");
    scene.Get<EnergyReceiver>("L").OnEnergy.Raise(true);
    // Turned off in the same instant as on; 0.6 s later Thing must have followed the last of the
    // two.
    scene.Get<EnergyReceiver>("L").OnEnergy.Raise(false);
    scene.Run(0.6f);
    EXPECT_FALSE(scene.Object("Thing").IsActive());
}

TEST(Lamp, APointLampKeepsItsInnerBoundsWithinItsOuterOnes) {
    TestScene scene(R"([{"name": "L", "components": {"Light": {}, "PointLightObject": {"lightScript": ["."]}}}])");
    const Light& light = scene.Get<Light>("L");
    const auto bounds = [&] { return Vec4(light.innerRadius, light.outerRadius, light.innerAngle, light.outerAngle); };
    EXPECT_EQ(bounds(), Vec4(0, 2, 0, 360));
    // Each setter stops at the other bound: an inner radius of 3 is cut to the outer 2, and then
    // an outer radius of 1 is raised to the inner 2.
    scene.Get<PointLightObject>("L").SetInnerRadius(3.0f);
    scene.Get<PointLightObject>("L").SetOuterRadius(1.0f);
    EXPECT_EQ(bounds(), Vec4(2, 2, 0, 360));
}

}  // namespace
