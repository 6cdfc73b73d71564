#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

/// A real, headless World with a scene written in the test, and the game's content around it.
/// An error in the log fails the test, unless the test takes it with `TakeErrors`.
class TestScene {
public:
    explicit TestScene(std::string_view objects = "[]", WorldOptions options = {});
    ~TestScene();

    World& GetWorld() { return *_world; }
    /// Replaces the scene. False if it has errors.
    bool Load(std::string_view objects);

    /// By path or unique name. These throw, and so fail the test, if there is none.
    SceneObject& Object(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Ref<T>(Object(path).Get<T>());
    }

    /// "Component.field" or a field of the object, as a play script would see it.
    Value Read(std::string_view path, std::string_view member) const;
    /// Calls "Component.Operation" or sets "Component.field", as an event would.
    void Call(std::string_view path, std::string_view member, const Value& argument = {});

    void SetTimeScale(float scale) { Time::SetScale(scale); }
    void RunFrames(int count = 1);
    void Run(float realSeconds);
    /// The real seconds that it took. Fails the test if `limit` passes first.
    float RunUntil(const std::function<bool()>& condition, float limit = 20.0f);

    /// The errors logged since the last call, one a line.
    std::string TakeErrors() { return std::exchange(_errors, {}); }
    std::string TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::string _errors;
    std::string _warnings;
    LogListener _listener;
    std::unique_ptr<World> _world;
};
