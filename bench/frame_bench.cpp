#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

size_t allocations = 0;

constexpr int64_t kSmallScene = 5'000;
constexpr int64_t kLargeScene = 50'000;
constexpr int kRepetitions = 7;

}  // namespace

// Counted at malloc, so that Box2D's allocations are seen too.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

namespace {

/// Scenery that moves in every frame.
class BenchSway : public Component {
    void Update() override { Object().SetLocalRotation(Time::Now()); }
};

/// A zone that wants to hear of everything in it, at every step.
class BenchZone : public Component {
    void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

/// Walks to and fro on a floor, feeling for it as the heroine does, and so never sleeps.
class BenchPacer : public Component {
    void Awake() override { _body = Get<RigidBody>(); }

    void FixedUpdate() override {
        const bool grounded = static_cast<bool>(Physics::Raycast(Position() + kDown * 0.36f, kRight, 0.08f));
        if (grounded) _body->SetVelocityX(Repeat(Time::Now(), 1.0f) < 0.5f ? 0.5f : -0.5f);
    }

    Ref<RigidBody> _body;
};

REGISTER_COMPONENT(BenchSway);
REGISTER_COMPONENT(BenchZone);
REGISTER_COMPONENT(BenchPacer);

/// A room of 50 objects: 10 of them update, 2 are triggers and 1 is an awake body.
std::string Room(int index) {
    std::string text = fmt::format(R"({{"name": "Room{}", "position": [{}, {}], "children": [)", index, index % 20 * 12,
                                   index / 20 * 6);
    text += R"(
        {"layer": "Ground", "position": [0, -0.5], "components": {"BoxCollider": {"size": [10, 1]}}},
        {"layer": "Player", "position": [0, 0.355], "components": {"CapsuleCollider": {"size": [0.17, 0.7]},
         "RigidBody": {"constraints": "FreezeRotation"}, "BenchPacer": {}}},
        {"layer": "Trigger", "components": {"BoxCollider": {"isTrigger": true, "size": [8, 4]}, "BenchZone": {}}},
        {"layer": "Trigger", "position": [4, 1], "components": {"CircleCollider": {"isTrigger": true}, "BenchZone": {}}})";
    for (int i = 0; i < 45; ++i) {
        text += fmt::format(R"(, {{"name": "Prop{0}", "position": [{0}, 1], "components": {{{1}}}}})", i,
                            i < 10 ? R"("BenchSway": {})" : "");
    }
    return text + "]}";
}

std::string Rooms(int64_t objects) {
    std::string text = "[" + Room(0);
    for (int room = 1; room < objects / 50; ++room) text += "," + Room(room);
    return text + "]";
}

void RunFrames(benchmark::State& state, World& world) {
    for (int frame = 0; frame < 240; ++frame) world.Frame();
    const size_t before = allocations;
    for (int frame = 0; frame < 120; ++frame) world.Frame();
    const size_t made = allocations - before;

    for ([[maybe_unused]] auto _ : state) world.Frame();
    state.counters["allocations"] = static_cast<double>(made);
    if (made > 0) state.SkipWithError("a frame in which nothing starts or ends has allocated");
}

/// At most 0.5 ms for 5,000 objects, and at most twelve times that for ten times as many. Each size is loaded and
/// measured several times, and its quickest time counts.
void Frame(benchmark::State& state) {
    World world;
    if (!world.LoadSceneNow("Bench", Value::Parse(Rooms(state.range(0))))) {
        return state.SkipWithError("the scene cannot be loaded");
    }
    RunFrames(state, world);
}
BENCHMARK(Frame)
    ->Arg(kSmallScene)
    ->Arg(kLargeScene)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", [](const std::vector<double>& times) { return *std::ranges::min_element(times); })
    ->Unit(benchmark::kMicrosecond);

/// At most 50 ms, from the text to the end of the first frame, with the same scene to take down first.
void Load(benchmark::State& state) {
    const std::string text = Rooms(state.range(0));
    World world;
    for ([[maybe_unused]] auto _ : state) {
        if (!world.LoadSceneNow("Bench", Value::Parse(text))) return state.SkipWithError("the scene cannot be loaded");
        world.Frame();
    }
}
BENCHMARK(Load)->Arg(5'000)->Unit(benchmark::kMillisecond);

SceneObject& AddBox(World& world, Vec2 position, std::string_view layer) {
    SceneObject& object = world.CreateObject("Box");
    object.SetPosition(position);
    object.SetLayer(Layers::Find(layer));
    object.Add<BoxCollider>();
    return object;
}

void AddRope(World& world, Vec2 top) {
    RigidBody* above = nullptr;
    for (int i = 0; i < 20; ++i) {
        SceneObject& link = AddBox(world, top + kDown * (0.2f * static_cast<float>(i)), "Rope");
        link.SetLocalScale({0.04f, 0.2f});
        RigidBody& body = link.Add<RigidBody>();
        HingeJoint& hinge = link.Add<HingeJoint>();
        hinge.SetAnchor({0.0f, 0.5f});
        hinge.SetConnectedBody(std::exchange(above, &body));
    }
}

/// The whole tower with nobody near: 4,000 solids, 2,000 triggers, 80 crates and 40 ropes of 20 links.
void WorldAtRest(benchmark::State& state) {
    World world;
    for (int i = 0; i < 4'000; ++i) {
        const Vec2 place(i % 200, i / 200 * 8);
        AddBox(world, place, "Ground");
        if (i % 2 == 0) AddBox(world, place + kUp, "Trigger").Get<Collider>()->SetTrigger(true);
        if (i % 50 == 0) AddBox(world, place + kUp * 1.015f, "Block").Add<RigidBody>();
        if (i % 100 == 0) AddRope(world, place + kUp * 7.0f);
    }
    RunFrames(state, world);
}
BENCHMARK(WorldAtRest)->Unit(benchmark::kMicrosecond);

/// Shows what it is given, and then how much more the large scene's frame costs than the small one's.
class ScaleReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return _shown->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" &&
                run.run_name.function_name == "Frame") {
                _quickest[std::stoll(run.run_name.args)] = run.GetAdjustedRealTime();
                _leastProcessor[std::stoll(run.run_name.args)] = run.GetAdjustedCPUTime();
            }
        }
        _shown->ReportRuns(runs);
    }

    void Finalize() override {
        _shown->Finalize();
        if (!_quickest.contains(kSmallScene) || !_quickest.contains(kLargeScene)) return;
        // A loaded machine also takes the processor away in the middle of a frame, which the processor's own time
        // for the frame leaves out.
        GetErrorStream() << fmt::format(
            "Frame/{} takes {:.2f} times as long as Frame/{}, at best (at most 12), and {:.2f} times the processor "
            "time\n",
            kLargeScene, _quickest[kLargeScene] / _quickest[kSmallScene], kSmallScene,
            _leastProcessor[kLargeScene] / _leastProcessor[kSmallScene]);
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> _shown{benchmark::CreateDefaultDisplayReporter()};
    std::map<int64_t, double> _quickest;
    std::map<int64_t, double> _leastProcessor;
};

}  // namespace

/// The repetitions of all sizes take turns in a shuffled order, so that a slow spell of a shared machine does not fall
/// on one size alone. The command line may say otherwise.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    ScaleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
