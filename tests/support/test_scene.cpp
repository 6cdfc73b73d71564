/*
 * Drives a World from a test. The log listener is hooked up before the world is built, so what
 * building and loading log is caught too. Members are reached by resolving a path to an object,
 * then a member name to its owner and type. Frames pass only when the test runs them.
 */
#include "tests/support/test_scene.h"

TestScene::TestScene(std::string_view objects, WorldOptions options)
    : _listener([this](LogLevel level, std::string_view text) {
          if (level != LogLevel::Info) (level == LogLevel::Error ? _errors : _warnings).append(text).push_back('\n');
      }),
      _world(std::make_unique<World>(std::move(options))) {
    Load(objects);
}

TestScene::~TestScene() {
    // The world goes first, so that errors logged while it is torn down still count below.
    _world.reset();
    EXPECT_EQ(_errors, "") << "errors were logged";
}

bool TestScene::Load(std::string_view objects) { return _world->LoadSceneNow("Test", Value::Parse(objects)); }

SceneObject& TestScene::Object(std::string_view path) const { return *ReadContext().FindObject(path); }

Value TestScene::Read(std::string_view path, std::string_view member) const {
    const SceneObject::Member found = Object(path).FindMember(member);
    const FieldInfo* field = found.type->FindField(found.name);
    if (!field) throw ContentError(fmt::format("{} has no field {}", path, member));
    return field->Write(*found.owner);
}

void TestScene::Call(std::string_view path, std::string_view member, const Value& argument) {
    SceneObject& object = Object(path);
    const SceneObject::Member found = object.FindMember(member);
    found.type->Bind(found.name, argument, {&object})(*found.owner);
}

void TestScene::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _world->Frame();
}

// Rounds to the nearest whole frame, so less than half a step runs none.
void TestScene::Run(float realSeconds) { RunFrames(static_cast<int>(std::lround(realSeconds / Time::kFixedStep))); }

float TestScene::RunUntil(const std::function<bool()>& condition, float limit) {
    float seconds = 0.0f;
    // Tested before the first frame: a condition that already holds runs none and gives 0.
    for (; !condition(); seconds += Time::kFixedStep) {
        if (seconds > limit) {
            ADD_FAILURE() << "the condition did not come true within " << limit << " s";
            break;
        }
        _world->Frame();
    }
    return seconds;
}
