/*
 * Loads scenes from JSON and checks what they build: component fields, prefabs with parameters,
 * events wired to operations, and loads spread over several frames. The fixture writes a small
 * content folder and starts a world on it, and each test then replaces or challenges the running
 * scene. Small component types declare the kinds of field and operation that the scenes use.
 * Broken content must make a load fail with a message that names the place, while the old scene
 * stays as it was.
 */
#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

namespace {

using testing::HasSubstr;

// In JSON the last value is written "NULL", without the underscore.
enum class Mood { CALM, WILD, NULL_ };

// Loaded as an asset of its own: a field that says "loud" reads data/loud.json.
struct Tuning {
    static void Describe(Schema<Tuning>& schema) { schema.Field("gain", &Tuning::gain); }

    float gain = 1.0f;
};

class Gadget : public Component {
public:
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("size", &Gadget::size);
        schema.Field("color", &Gadget::color);
        schema.Field("mood", &Gadget::mood);
        schema.Field("mask", &Gadget::mask);
        schema.Field("tuning", &Gadget::tuning);
        schema.Field("friends", &Gadget::friends);
        schema.Field("onUse", &Gadget::onUse);
        schema.Operation("Resize", &Gadget::Resize);
        // The plus sign turns the lambda into a plain function pointer, which takes the component
        // as its first argument.
        schema.Operation("SetWild", +[](Gadget& self, bool wild) { self.mood = wild ? Mood::WILD : Mood::CALM; });
    }

    void Resize(float width, float height) { size = {width, height}; }

    Vec2 size{1.0f};
    Color color = kWhite;
    Mood mood = Mood::CALM;
    LayerMask mask;
    Asset<Tuning> tuning;
    std::vector<Ref<Gadget>> friends;
    SceneEvent<bool> onUse;

private:
    // A size that parses can still be refused here, and this makes the whole load fail.
    void OnLoaded() override { Require(size.x > 0.0f, "size must be above 0"); }
};

class Follower : public Component {
public:
    // A scene that leaves this field out does not load.
    static void Describe(Schema<Follower>& schema) { schema.Field("target", &Follower::target).Required(); }

    Ref<SceneObject> target;
};

class TintedGadget : public Gadget {
public:
    // The fields and operations come from Gadget through this line, so a scene can set "size" on a
    // TintedGadget.
    static void Describe(Schema<TintedGadget>& schema) { schema.Extends<Gadget>(); }
};

class Stamp : public Component {
public:
    static void Describe(Schema<Stamp>&) {}
};

/// Adds a component of its own as the scene loads.
class Stamper : public Component {
public:
    static void Describe(Schema<Stamper>&) {}

private:
    // The scene never names Stamp; it comes in only through this call.
    void OnLoaded() override { Object().Add<Stamp>(); }
};

REGISTER_COMPONENT(Gadget);
REGISTER_COMPONENT(Follower);
REGISTER_COMPONENT(TintedGadget);
REGISTER_COMPONENT(Stamp);
REGISTER_COMPONENT(Stamper);

class SceneLoading : public testing::Test {
protected:
    WorldOptions WriteContent() {
        folder.Write("data/project.json", R"({"layers": ["Default", "Ground"], "tags": ["Player"]})");
        folder.Write("data/loud.json", R"({"gain": 3})");
        // A prefab that contains itself, which a load must notice instead of descending forever.
        folder.Write("prefabs/loop.json", R"({"children": [{"prefab": "loop"}]})");
        folder.Write("prefabs/torn.json", "{\n\"name\": ");
        // Values that begin with "=" are worked out from the parameters, and a parameter may use
        // another: a size of [2, 4] makes half 2 and puts Top at 3. A null mood leaves the field
        // at its default. The condition "=index" drops the stud with index 0, so 3 studs give
        // "Stud 10" and "Stud 20".
        folder.Write("prefabs/kit.json", R"({
            "params": {"size": [2, 4], "half": "=size.y / 2", "mood": null, "studs": 0}, "name": "Kit",
            "components": {"Gadget": {"size": "=size", "mood": "=mood", "friends": ["Top"]}, "Follower": {"target": "."}},
            "children": [{"name": "Top", "position": [0, "=half + 1"], "components": {"Gadget": {"tuning": "loud"}}},
                         {"each": "=studs", "if": "=index", "name": "Stud ${index * 10}"}]})");
        folder.Write("rooms/b.json", R"({"name": "B"})");
        // 900 objects with 2 children each are enough that the load is not over in one frame. This
        // file is written after b.json but included before it.
        folder.Write("rooms/a.json", R"([{"name": "A", "each": 900, "children": [{"each": 2}]}])");
        folder.Write("scenes/Big.json", R"([{"include": "rooms/*"}])");
        return {.contentDir = folder.Path()};
    }

    // Declared before the scene because WriteContent fills it while the scene is being
    // constructed. It is also destroyed after the scene.
    TempFolder folder;
    TestScene scene{R"([{"name": "Old"}, {"name": "Kept"}])", WriteContent()};
};

TEST_F(SceneLoading, APrefabIsItsDefinitionWithParametersAndOverrides) {
    ASSERT_TRUE(scene.Load(R"([{"prefab": "kit"},
        {"name": "Tall", "prefab": "kit", "with": {"size": [1, 10], "mood": "NULL", "studs": 3}, "position": [5, 0],
         "components": {"Gadget": {"mask": ["Ground"]}, "Follower": false},
         "overrides": {"Top": {"components": {"Gadget": {"color": "#ff000080", "friends": ["Kit/Top", ".."]}}}}}])"));

    EXPECT_EQ(scene.Get<Gadget>("Kit").mood, Mood::CALM);
    EXPECT_EQ(scene.Object("Kit/Top").Position(), Vec2(0.0f, 3.0f));
    // A height of 10 makes half 5, so Top is 6 up, and Tall itself stands at x = 5.
    EXPECT_EQ(scene.Object("Tall/Top").Position(), Vec2(5.0f, 6.0f));
    EXPECT_EQ(scene.Get<Gadget>("Tall").mood, Mood::NULL_);
    // Ground is the second layer of the project and so has bit 1, which is worth 2.
    EXPECT_EQ(scene.Get<Gadget>("Tall").mask.bits, 2u);
    EXPECT_EQ(scene.Object("Tall").Get<Follower>(), nullptr);
    // Top and two studs.
    EXPECT_EQ(scene.Object("Tall").Children().size(), 3u);
    EXPECT_EQ(scene.Object("Stud 20").Path(), "Tall/Stud 20");
    // Inside the prefab "Top" means the child of the same copy, although Kit has a Top as well. In
    // the override, ".." is the parent.
    EXPECT_EQ(scene.Read("Tall", "Gadget.friends").Dump(), R"(["Tall/Top"])");
    EXPECT_EQ(scene.Read("Tall/Top", "Gadget.friends").Dump(), R"(["Kit/Top","Tall"])");
    // The override names only color and friends, so the prefab's tuning stays.
    EXPECT_EQ(scene.Get<Gadget>("Tall/Top").tuning->gain, 3.0f);
    EXPECT_NEAR(scene.Get<Gadget>("Tall/Top").color.a, 0.5f, 0.01f);
}

TEST_F(SceneLoading, AnEventCallsOperationsAndSetsFields) {
    ASSERT_TRUE(
        scene.Load(R"([{"name": "B", "components": {"Gadget": {}}}, {"name": "A", "components": {"Gadget": {"onUse": [
        ["B", "Gadget.Resize", [3, 4]], ["B", "Gadget.SetWild"], [".", "Gadget.size", 7], ["B", "SetActive", false]]}}}])"));
    // SetWild lists no argument and so receives the raised value, true. Resize uses its own two
    // numbers, and the single 7 fills both parts of the size.
    scene.Get<Gadget>("A").onUse.Raise(true);
    EXPECT_EQ(scene.Get<Gadget>("B").size, Vec2(3.0f, 4.0f));
    EXPECT_EQ(scene.Get<Gadget>("B").mood, Mood::WILD);
    EXPECT_EQ(scene.Get<Gadget>("A").size, Vec2(7.0f));
    EXPECT_FALSE(scene.Object("B").IsActive());
}

TEST_F(SceneLoading, ATypeIsUsedWhenASceneNamesItOrOneThatExtendsItOrAddsIt) {
    const auto entryOf = [](std::string_view name) -> TypeRegistry::Entry& {
        // The result is used without a check, so the name must belong to a registered type.
        return *std::ranges::find(TypeRegistry::Entries(), name, &TypeRegistry::Entry::name);
    };
    // The entries are shared by the whole program, and scenes loaded earlier may have marked them.
    for (const char* name : {"Gadget", "Follower", "TintedGadget", "Stamp", "Stamper"}) entryOf(name).used = false;

    ASSERT_TRUE(scene.Load(R"([{"components": {"TintedGadget": {"size": 2}, "Stamper": {}}}])"));
    EXPECT_TRUE(entryOf("TintedGadget").used);
    // Marked because TintedGadget extends it.
    EXPECT_TRUE(entryOf("Gadget").used);
    EXPECT_TRUE(entryOf("Stamper").used);
    EXPECT_TRUE(entryOf("Stamp").used);
    EXPECT_FALSE(entryOf("Follower").used);
}

TEST_F(SceneLoading, BrokenContentNamesItsPlaceAndLeavesTheRunningSceneAlone) {
    // Each case gives the keys of one object named X and a part of the message they must lead to.
    // Messages lead from the scene, here "Test", through the prefab if there is one, to the
    // object, component and field.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Gizmo": {}})", "Test: X: unknown Component \"Gizmo\""},
        {R"("components": {"Gadget": {"sise": 1}})", "Test: X: Gadget: unknown field \"sise\""},
        {R"("components": {"Gadget": {"size": "big"}})", "X: Gadget: size: expected a list"},
        {R"("components": {"Gadget": {"size": 0}})", "X: Gadget: size must be above 0"},
        {R"("components": {"Gadget": {"mood": "SAD"}})", "mood: \"SAD\" is none of: CALM WILD NULL"},
        {R"("components": {"Gadget": {"mask": ["Sky"]}})", "mask: unknown layer \"Sky\""},
        {R"("components": {"Gadget": {"tuning": "quiet"}})", "tuning: data/quiet.json: cannot be read"},
        {R"("components": {"Gadget": {"friends": ["Nobody"]}})", "friends: item 0: no object"},
        {R"("components": {"Gadget": {"onUse": [[".", "Gadget.Spin"]]}})", "no operation \"Spin\""},
        {R"("components": {"Gadget": {"onUse": [[".", "Gadget.SetWild", 3]]}})", "expected true or false"},
        {R"("components": {"Follower": {}})", "Follower: target: is required"},
        {R"("tag": "Hero")", "tag: unknown tag \"Hero\""},
        {R"("prefab": "loop")", "prefabs/loop.json includes itself"},
        {R"("prefab": "torn")", "X: prefabs/torn.json: parse error at line 2"},
        {R"("prefab": "kit", "with": {"width": 1})", "has no parameter \"width\""},
        {R"("prefab": "kit", "with": {"mood": 1})", "Test < prefabs/kit.json: X: Gadget: mood: expected a text"},
        {R"("prefab": "kit", "overrides": {"Bottom": {}})", "has no child \"Bottom\""},
        {R"("rotation": "=1 / 0")", "is not a number"},
    };
    for (const auto& [keys, message] : cases) {
        EXPECT_FALSE(scene.Load(fmt::format(R"([{{"name": "X", {}}}])", keys))) << keys;
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(message));
        // The failed load has not replaced the scene that was running.
        EXPECT_TRUE(scene.Object("Old").IsActive());
    }
}

TEST_F(SceneLoading, ASceneLoadsAcrossFramesAndWaitsForItsActivation) {
    World& world = scene.GetWorld();
    scene.Object("Kept").MakePersistent();
    const auto load = world.LoadScene("Big");
    // Set before a frame runs, so the load cannot take over the world early.
    load->allowActivation = false;
    scene.RunFrames();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    scene.RunFrames(30);
    // A load that waits for permission stops at 0.9, and the old scene is still there.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_NE(world.Find("Old"), nullptr);

    load->allowActivation = true;
    scene.RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(world.SceneName(), "Big");
    EXPECT_EQ(world.Find("Old"), nullptr);
    // The persistent object survives the change and comes before the new scene's roots.
    EXPECT_EQ(world.Roots().front()->Name(), "Kept");
    // B is last because the files that match the pattern are included in order of name.
    EXPECT_EQ(world.Roots().back()->Name(), "B");

    const auto missing = world.LoadScene("Nowhere");
    scene.RunFrames();
    // A missing scene file is reported through the returned load and the log, and the current
    // scene remains.
    EXPECT_TRUE(missing->failed);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("scenes/Nowhere.json"));
    EXPECT_EQ(world.SceneName(), "Big");
}

}  // namespace
