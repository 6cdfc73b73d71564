/*
 * Turns a prefab's tree of descriptions into objects by walking one flat plan three times: create,
 * read fields, notify. _stepsDone counts across all three walks, so the work can pause after any
 * object and go on later. A plan entry and its object share an index. An error caught along the
 * way is logged and sets _failed, but the build goes on, so one run can report several.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/component.h"
#include "engine/scene/files.h"

namespace {

template <class Build>
void CheckFolder(const char* folder, const Build& build) {
    for (const std::string& name : ListFiles(Content::Get().Folder() + folder, ".json")) {
        try {
            build(name);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

}  // namespace

SceneBuilder::SceneBuilder(const Prefab& prefab, Purpose purpose, SceneObject* parent)
    : _purpose(purpose), _parent(parent) {
    Plan(prefab.objects, std::nullopt);
    _objects.reserve(_plan.size());
}

SceneBuilder::SceneBuilder(std::shared_ptr<const Prefab> scene) : SceneBuilder(*scene, Purpose::Scene) {
    // The plan points into the prefab's descriptions, so the builder keeps its share of the prefab
    // for as long as it lives.
    _scene = std::move(scene);
}

SceneBuilder::~SceneBuilder() {
    // An instance that was never taken must not stay in its parent's list.
    if (!_parent || _objects.empty()) return;
    // TakeObjects moves _objects out and leaves it empty, so reaching this line means that the
    // objects are about to be deleted with the builder.
    for (SceneObject* root : _roots) std::erase(_parent->_children, root);
}

bool SceneBuilder::Step(size_t objectCount) {
    const size_t total = _plan.size() * kPassCount;
    for (; objectCount > 0 && _stepsDone < total; --objectCount, ++_stepsDone) {
        // With 5 objects, step 7 is index 2 of the second pass, ReadFields(2). An empty plan makes
        // the total 0, so the divisions by its size are not reached.
        const size_t index = _stepsDone % _plan.size();
        switch (_stepsDone / _plan.size()) {
            case 0: Create(index); break;
            case 1: ReadFields(index); break;
            default: NotifyLoaded(index); break;
        }
    }
    return _stepsDone == total;
}

bool SceneBuilder::Finish() {
    Step(SIZE_MAX);
    return !_failed;
}

float SceneBuilder::Progress() const {
    return ::Progress(static_cast<float>(_stepsDone), static_cast<float>(_plan.size() * kPassCount));
}

void SceneBuilder::Plan(const std::vector<ObjectDescription>& descriptions, std::optional<size_t> parent) {
    for (const ObjectDescription& description : descriptions) {
        // A parent goes in ahead of its children, so Create finds the parent's object already
        // made. A root with two children gives the parents none, 0, 0.
        _plan.push_back({&description, parent});
        Plan(description.children, _plan.size() - 1);
    }
}

// The object must already be in _objects, as the log line asks it for its path.
template <class Work>
void SceneBuilder::Attempt(size_t index, std::string_view component, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        _failed = true;
        Log::Error("{}: {}: {}{}{}", _plan[index].description->file, _objects[index]->Path(), component,
                   component.empty() ? "" : ": ", error.what());
    }
}

void SceneBuilder::Create(size_t index) {
    const auto& [description, parent] = _plan[index];
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(description->name));
    // Unlike SetParent, Link leaves the world's list of roots alone and raises no hook.
    object.Link(parent ? _objects[*parent].get() : _parent, /*keepWorldPlace=*/false);
    if (!parent) _roots.push_back(&object);

    Attempt(index, {}, [&] { TypeOf<SceneObject>().Read(object, description->fields, {}); });
    Attempt(index, {}, [&] {
        // An exception ends this loop, so the attached components are a leading run of the
        // described ones. ReadFields relies on that when it pairs the two lists by position. A key
        // such as "Light#2" is looked up as "Light".
        for (const auto& [key, fields] : description->components) {
            const auto& entry =
                TypeRegistry::Use(TypeName<Component>(), std::string_view(key).substr(0, key.find('#')));
            object.Attach(std::unique_ptr<Component>(static_cast<Component*>(entry.create().release())), entry.type());
        }
    });
}

void SceneBuilder::ReadFields(size_t index) {
    // Built once, at the start of the second pass, when all the roots exist. An instance gets no
    // index of its own.
    if (!_index && _purpose != Purpose::Instance) _index.emplace(_roots);
    SceneObject& object = *_objects[index];
    const ReadContext context{&object, _index ? &*_index : nullptr, _purpose == Purpose::Check};

    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        const auto& [key, fields] = _plan[index].description->components[i];
        Attempt(index, key, [&] { component.Type().Read(component, fields, context); });
    }
}

void SceneBuilder::NotifyLoaded(size_t index) {
    // With fields missing, a component's own checks would only repeat the errors, or trip over them.
    if (_failed || _purpose == Purpose::Check) return;
    // One error anywhere in the build keeps OnLoaded from all objects still to come.
    for (size_t i = 0; i < _objects[index]->_components.size(); ++i) {
        Component& component = *_objects[index]->_components[i];
        Attempt(index, component.Type().name, [&] { component.OnLoaded(); });
    }
}

void CheckScenes() {
    // Scenes go through all three passes, OnLoaded included, while prefabs built with
    // Purpose::Check skip the last.
    CheckFolder("/scenes", [](const std::string& name) { SceneBuilder(Prefab::LoadScene(name)).Finish(); });
}

void CheckAllContent() {
    CheckScenes();
    CheckFolder("/prefabs", [](const std::string& name) {
        const std::shared_ptr<const Prefab> prefab = Prefab::Load(name);
        SceneBuilder(*prefab, SceneBuilder::Purpose::Check).Finish();
    });
    ContentChecks::RunAll();
}
