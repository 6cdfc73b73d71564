/*
 * Pins down the order of component hooks, how events and references treat objects that die, how
 * components are looked up, and how transforms pass on to children. Most tests attach a component
 * that writes each hook call to one journal shared by the whole file, then compare the text
 * exactly. Loading a scene already writes entries, so a test takes or clears the journal before
 * the part it wants to watch. The lookup and transform tests need no journal and query the objects
 * directly.
 */
#include <gmock/gmock.h>

#include "tests/support/test_scene.h"

namespace {

using testing::HasSubstr;

// Holds entries such as "A.update ", each with a space after it, which is why the expected texts
// end in one.
std::string journal;

/// Writes each of its hooks into the journal, and raises an event that the scene can wire.
class Witness : public Component {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("other", &Witness::other);
        schema.Field("onAwake", &Witness::onAwake);
        schema.Field("onUpdate", &Witness::onUpdate);
        schema.Operation("Note", &Witness::Note);
    }

    void Note(std::string_view what) { journal += fmt::format("{}.{} ", Name(), what); }
    void Hear(int number) { Note(std::to_string(number)); }

    Ref<Witness> other;

private:
    void Awake() override {
        // The plus sign tells that the reference was already resolved when the object woke. The
        // note comes before the event, so whatever the event sets off is written after it.
        Note(other ? "awake+" : "awake");
        onAwake.Raise();
    }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        onUpdate.Raise();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

    SceneEvent<> onAwake;
    SceneEvent<> onUpdate;
};

class EarlyWitness : public Witness {
public:
    static void Describe(Schema<EarlyWitness>& schema) {
        schema.Extends<Witness>();
        // A lower order runs earlier, so these hooks come before those of a plain Witness wherever
        // the object stands in the scene.
        schema.ExecutionOrder(-1);
    }
};

class Careless : public Component {
    // The reference is never set, so each update uses an empty one.
    void Update() override { _nothing->Destroy(); }

    Ref<SceneObject> _nothing;
};

REGISTER_COMPONENT(Witness);
REGISTER_COMPONENT(EarlyWitness);
REGISTER_COMPONENT(Careless);

// Returns the text and leaves the journal empty, so the next call gives only what came after.
std::string TakeJournal() { return std::exchange(journal, {}); }

class Lifecycle : public testing::Test {
    // The journal outlives each test, and some tests leave entries in it.
    void SetUp() override { journal.clear(); }
};

TEST_F(Lifecycle, HooksRunByExecutionOrderThenPlaceWithReferencesResolvedFirst) {
    TestScene scene(R"([{"name": "A", "components": {"Witness": {"other": "C"}}},
                        {"name": "B", "components": {"EarlyWitness": {}}},
                        {"name": "C", "components": {"Witness": {"enabled": false}}}])");
    // C is disabled, so it wakes without being enabled and takes no part in the frame below. A
    // refers to C, which wakes after it, so references are resolved before the first object wakes.
    EXPECT_EQ(TakeJournal(), "B.awake B.on A.awake+ A.on C.awake ");
    scene.RunFrames();
    EXPECT_EQ(TakeJournal(), "B.start A.start B.fixed A.fixed B.update A.update B.late A.late ");
}

TEST_F(Lifecycle, AnObjectWakesWhenItFirstBecomesActiveAndStartsBeforeItsFirstUpdate) {
    TestScene scene(R"([{"name": "P", "active": false, "children": [{"name": "A", "components": {"Witness": {}}}]},
        {"name": "B", "components": {"Witness": {"onUpdate": [["P", "SetActive", true]]}}}])");
    TakeJournal();
    scene.RunFrames();
    // B switches P on in the middle of the update phase. A wakes and is enabled at once, and its
    // start still comes before its first late update, but it gets no update in this frame.
    EXPECT_EQ(TakeJournal(), "B.start B.fixed B.update A.awake A.on A.start A.late B.late ");

    scene.Object("P").SetActive(false);
    scene.Object("P").SetActive(true);
    // No frame runs between these calls, so both hooks fire at once. Waking and starting do not
    // happen a second time.
    EXPECT_EQ(TakeJournal(), "A.off A.on ");
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfFromItsOwnHooks) {
    TestScene scene(R"([{"name": "A", "components": {"Witness": {"onUpdate": [[".", "Destroy"], [".", "Destroy"]]}}},
        {"name": "B", "components": {"Witness": {"onAwake": [[".", "Destroy"]]}},
         "children": [{"name": "C", "components": {"Witness": {}}}]}])");
    // B destroys itself while waking, so it is never enabled and its child never wakes.
    EXPECT_EQ(TakeJournal(), "A.awake A.on B.awake ");

    const Ref<Witness> a = &scene.Get<Witness>("A");
    scene.RunFrames(2);
    // A finishes the frame in which it asks to be destroyed, late update included, and asking
    // twice ends it once. C never woke, so it gets no last hook either.
    EXPECT_EQ(TakeJournal(), "A.start A.fixed A.update A.late A.off B.gone A.gone ");
    EXPECT_FALSE(a);

    // The new object may take the place in memory that A left.
    scene.GetWorld().CreateObject("Successor").Add<Witness>();
    EXPECT_FALSE(a) << "a reused slot must not revive an old reference";
}

TEST_F(Lifecycle, UsingAnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    TestScene scene(R"([{"name": "A", "components": {"Careless": {}, "Witness": {}}}])");
    scene.RunFrames();
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("A: Careless: used an empty reference"));
    // The failure ends only that component's update; the Witness on the same object still runs.
    EXPECT_THAT(journal, HasSubstr("A.update"));
}

TEST_F(Lifecycle, ASteadyFrameHasOneStepAStallIsCappedAndAPauseHasNone) {
    TestScene scene(R"([{"name": "A", "components": {"Witness": {}}}])");
    const auto stepsIn = [&](float seconds) {
        journal.clear();
        scene.GetWorld().Frame(seconds);
        // Of the words the hooks write, only "fixed" has an x, so this counts fixed steps.
        return std::count(journal.begin(), journal.end(), 'x');
    };
    // Frames of 0.0158, 0.0179 and 0.0179 seconds repeat, and uneven as they are, each must run
    // exactly one step.
    for (int frame = 0; frame < 500; ++frame) ASSERT_EQ(stepsIn(frame % 3 == 0 ? 0.0158f : 0.0179f), 1);
    // A stall of 5 seconds is cut to 6 steps rather than caught up in full.
    EXPECT_EQ(stepsIn(5.0f), 6);
    scene.SetTimeScale(0.0f);
    EXPECT_EQ(stepsIn(Time::kFixedStep), 0);
    // A pause stops the fixed steps, while Update goes on being called.
    EXPECT_THAT(journal, HasSubstr("A.update"));
}

TEST_F(Lifecycle, ARaiseWorksOnTheListAsItStoodAndSkipsTheDead) {
    TestScene scene(R"([{"each": ["A", "B", "C", "D"], "name": "=item", "components": {"Witness": {}}}])");
    Witness& a = scene.Get<Witness>("A");
    Witness& b = scene.Get<Witness>("B");
    Event<int> event;
    // The listener removes itself while it runs and then goes on using what it captured, so a
    // raise must keep it alive until it returns.
    event.Add(&a, [&] {
        event.RemoveAll(&a);
        event.Remove(&b, &Witness::Hear);
        event.Add(&a, &Witness::Hear);
    });
    event.Add(&b, &Witness::Hear);
    event.Add(&scene.Get<Witness>("C"), &Witness::Hear);
    event.AddWhileEnabled(&scene.Get<Witness>("D"), &Witness::Hear);
    TakeJournal();
    event.Raise(1);
    // B was removed and A's new listener was added during this raise, yet B is still called and A
    // is not yet: changes count from the next raise on.
    EXPECT_EQ(TakeJournal(), "B.1 C.1 D.1 ");

    scene.Object("C").Destroy();
    scene.Object("D").SetActive(false);
    // Disabling D ended its listening, and enabling it again does not bring that back.
    scene.Object("D").SetActive(true);
    scene.RunFrames();
    TakeJournal();
    event.Raise(2);
    EXPECT_EQ(TakeJournal(), "A.2 ");
}

/// Of more kinds than an object's lookups keep the answers for.
class Kind : public Component {};

// Each number makes a type of its own, and all of them share the base Kind.
template <int N>
class Numbered : public Kind {};

// The fold adds them in rising order, so the first component is number 0 and the last is number
// 79.
template <int... N>
void AddNumbered(SceneObject& object, std::integer_sequence<int, N...>) {
    (object.Add<Numbered<N>>(), ...);
}

TEST(Components, AreFoundByTheirOwnTypeOrABaseHoweverManyTypesWereMetBefore) {
    TestScene scene(R"([{"name": "Crowd"}, {"name": "Lone", "components": {"EarlyWitness": {}}}])");
    SceneObject& crowd = scene.Object("Crowd");
    SceneObject& lone = scene.Object("Lone");
    constexpr int kKinds = 80;
    AddNumbered(crowd, std::make_integer_sequence<int, kKinds>{});
    // Twice over: the second time, answers may come from what the first left behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(crowd.GetAll<Kind>().size(), kKinds);
        EXPECT_EQ(crowd.Get<Numbered<kKinds - 1>>(), crowd.Components().back().get());
        EXPECT_EQ(crowd.Get<Numbered<0>>(), crowd.Components().front().get());
        EXPECT_EQ(crowd.Get<Witness>(), nullptr);
        // A lookup by base type finds the derived component.
        EXPECT_EQ(lone.Get<Witness>(), lone.Get<EarlyWitness>());
        EXPECT_NE(lone.Get<Witness>(), nullptr);
        EXPECT_EQ(lone.Get<Kind>(), nullptr);
        EXPECT_EQ(lone.Get<Numbered<3>>(), nullptr);
    }
}

TEST(Transform, MirrorsAndKeepsTheWorldPlaceWhenReparented) {
    TestScene scene(R"([{"name": "P", "position": [10, 0], "scale": [-2, 2], "rotation": 90,
                         "children": [{"name": "A", "position": [1, 0], "rotation": 30}]}, {"name": "B", "position": [3, 4]}])");
    SceneObject& a = scene.Object("A");
    // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to (10,
    // -2). The mirroring reverses the child's own turn, so its rotation is 90 - 30 = 60.
    EXPECT_LT(Distance(a.Position(), {10.0f, -2.0f}), 1e-5f);
    EXPECT_FLOAT_EQ(a.Rotation(), 60.0f);

    SceneObject& b = scene.Object("B");
    b.SetParent(&a);
    EXPECT_LT(Distance(b.Position(), {3.0f, 4.0f}), 1e-4f);
    EXPECT_EQ(b.Scale(), Vec2(1.0f));
    scene.Object("P").Translate({1.0f, 0.0f});
    EXPECT_LT(Distance(b.Position(), {4.0f, 4.0f}), 1e-4f);

    // B is already below A, so this would close a loop. It is refused with an error, as is the
    // position that is not a number, and B stays where it was.
    a.SetParent(&b);
    b.SetPosition({NAN, 0.0f});
    EXPECT_THAT(scene.TakeErrors(), testing::AllOf(HasSubstr("cannot become a child"), HasSubstr("not a number")));
    EXPECT_LT(Distance(b.Position(), {4.0f, 4.0f}), 1e-4f);
}

/// Counts the moves that its object is told of.
class MoveCount : public Component {
public:
    int moves = 0;

private:
    void OnTransformChanged() override { ++moves; }
};

TEST(Transform, MovesReachAChildOrAListenerThatCameAfterTheObjectMovedAlone) {
    TestScene scene(R"([{"name": "P"}, {"name": "C", "position": [1, 0]}])");
    SceneObject& parent = scene.Object("P");
    SceneObject& child = scene.Object("C");
    // Moves while nothing depends on the parent, which must still count once a child is attached.
    for (int i = 0; i < 2; ++i) parent.Translate({1.0f, 0.0f});

    child.SetParent(&parent);
    // The parent is at 2 by now and the child keeps its place at 1, so it is held at -1 from its
    // parent. The next move takes them to 3 and 2.
    EXPECT_LT(Distance(child.Position(), {1.0f, 0.0f}), 1e-5f);
    parent.Translate({1.0f, 0.0f});
    EXPECT_LT(Distance(child.Position(), {2.0f, 0.0f}), 1e-5f);

    child.SetParent(nullptr);
    for (int i = 0; i < 2; ++i) parent.Translate({1.0f, 0.0f});
    const MoveCount& count = parent.Add<MoveCount>();
    parent.Translate({1.0f, 0.0f});
    // Only the move after the listener was added counts; the earlier ones are not reported late.
    EXPECT_EQ(count.moves, 1);
}

}  // namespace
