#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object_index.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"

/// Makes the objects of a scene or prefab, apart from the running scene and a slice at a time. First all objects
/// and components are made, then their fields are read, so that every reference finds its target.
/// Errors are logged with their file, object and field.
class SceneBuilder {
public:
    enum class Purpose {
        Scene,
        /// For the running scene, whose objects its paths may name.
        Instance,
        /// A prefab on its own, which may lack what it expects around it.
        Check,
    };

    /// The prefab must outlive the builder.
    SceneBuilder(const Prefab& prefab, Purpose purpose, SceneObject* parent = nullptr);
    explicit SceneBuilder(std::shared_ptr<const Prefab> scene);
    ~SceneBuilder();

    /// Works through up to this many objects. True once there is nothing left to do.
    bool Step(size_t objectCount);
    /// Does all that is left. False if there were errors.
    bool Finish();
    float Progress() const;
    bool Failed() const { return _failed; }

    std::span<SceneObject* const> Roots() const { return _roots; }
    std::vector<std::unique_ptr<SceneObject>> TakeObjects() { return std::move(_objects); }

private:
    struct Planned {
        const ObjectDescription* description;
        std::optional<size_t> parent;
    };
    static constexpr size_t kPassCount = 3;

    void Plan(const std::vector<ObjectDescription>& descriptions, std::optional<size_t> parent);
    void Create(size_t index);
    void ReadFields(size_t index);
    void NotifyLoaded(size_t index);
    template <class Work>
    void Attempt(size_t index, std::string_view component, const Work& work);

    std::shared_ptr<const Prefab> _scene;
    Purpose _purpose;
    SceneObject* _parent;
    std::vector<Planned> _plan;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::optional<ObjectIndex> _index;
    size_t _stepsDone = 0;
    bool _failed = false;
};

/// Builds every scene and prefab without running it, and runs the registered content checks. Logs each error.
void CheckAllContent();
/// Builds every scene without running it, which marks the types that they use in the TypeRegistry.
void CheckScenes();
