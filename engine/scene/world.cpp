/*
 * Drives the scene: it runs each frame's hooks and systems in a fixed order, starts new
 * components, swaps scenes and deletes what was doomed. The World owns the objects through
 * _objects, while _roots and the hook lists hold plain pointers that must be pruned before
 * anything is freed. Destruction is therefore deferred: dooming only queues, and DestroyDoomed
 * does the work late in the frame, or when a scene is swapped or the World ends. Scene loads
 * advance a little per frame in _pending, and reach the world through Activate and Adopt.
 */
#include "engine/scene/world.h"

#include "engine/scene/object_index.h"
#include "engine/scene/scene_builder.h"

namespace {

constexpr size_t kLoadStepsPerFrame = 2000;
// Scales the builder's progress: halfway shows as 0.45. The jump to 1 comes with activation.
constexpr float kLoadedProgress = 0.9f;

using SystemKey = std::pair<SystemOrder, std::string_view>;

// A local static exists by the first call, even during the initialisation of globals. The map
// sorts by order and then name, so the order of registration does not matter. Keys only view the
// name, whose text must outlive the map.
std::map<SystemKey, std::unique_ptr<System> (*)()>& SystemFactories() {
    static std::map<SystemKey, std::unique_ptr<System> (*)()> factories;
    return factories;
}

void LogLoadFailure(std::string_view scene, std::string_view reason = "see the errors above") {
    Log::Error("The scene \"{}\" cannot be loaded: {}", scene, reason);
}

}  // namespace

// False if that order and name are taken; the first factory stays. A World that already exists
// does not gain the system.
bool RegisterSystem(SystemOrder order, std::string_view name, std::unique_ptr<System> (*create)()) {
    return SystemFactories().emplace(SystemKey(order, name), create).second;
}

World::World(WorldOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _content(_options.contentDir),
      _fixedUpdates(Hook::FixedUpdate, &Component::FixedUpdate),
      _updates(Hook::Update, &Component::Update),
      _lateUpdates(Hook::LateUpdate, &Component::LateUpdate) {
    // Set before the systems are created, so that their constructors can use World::Get.
    _current = this;
    for (const auto& [key, create] : SystemFactories()) _systems.push_back(create());
}

World::~World() {
    // Set first, so that the hooks run below can ask IsEnding.
    _ending = true;
    _pending.reset();
    for (Component* component : FindAll<Component>()) component->Guarded([&] { component->OnApplicationQuit(); });
    // Takes persistent roots too, and repeats because a hook may create new roots while the old
    // ones die.
    while (!_roots.empty()) {
        for (SceneObject* root : _roots) root->Destroy();
        DestroyDoomed();
    }
    _content.ClearCache();
    while (!_systems.empty()) _systems.pop_back();
    // Cleared last, so that World::Get still works in the hooks and the systems' destructors
    // above.
    _current = nullptr;
}

void World::Frame(float seconds) {
    using Phase = RoutineWait::Kind;

    const int steps = _clock.Advance(seconds);
    RunSystems(&System::BeginFrame);
    StartPending();

    for (int step = 0; step < steps; ++step) {
        _clock.inFixedStep = true;
        _fixedUpdates.Run();
        RunSystems(&System::FixedStep);
        _scheduler.ResumeDue(Phase::FixedStep);
        _clock.inFixedStep = false;
        // Components that came in during this step get their Start before the next step or the
        // updates.
        StartPending();
    }

    _updates.Run();
    _scheduler.RunDueCalls();
    _scheduler.ResumeDue(Phase::Frame);
    StartPending();
    RunSystems(&System::Animate);
    _lateUpdates.Run();
    RunSystems(&System::Settle);
    RunSystems(&System::Draw);
    _scheduler.ResumeDue(Phase::EndOfFrame);
    // Deletion waits until the hooks of the frame are through, so none of them loses an object
    // while running.
    DestroyDoomed();
    // Comes after the updates, so components enlisted by a new scene get Start at the beginning of
    // the next frame.
    AdvanceSceneLoad();
    RunSystems(&System::EndFrame);
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string_view name) {
    // The replaced load ends as done but not failed. Nothing is read here; the first
    // AdvanceSceneLoad does that.
    if (_pending) _pending->load->done = true;
    _pending = std::make_unique<PendingScene>(std::string(name), std::make_shared<SceneLoad>());
    return _pending->load;
}

bool World::LoadSceneNow(std::string_view name) {
    // Keeps its own share of the load, since AdvanceSceneLoad lets go of _pending before the load
    // is done.
    const std::shared_ptr<SceneLoad> load = LoadScene(name);
    while (!load->done) AdvanceSceneLoad();
    return !load->failed;
}

bool World::LoadSceneNow(std::string_view name, const Value& objects) {
    try {
        SceneBuilder builder(std::make_shared<Prefab>(Prefab::FromJson(objects, std::string(name))));
        return Activate(name, builder);
    } catch (const ContentError& error) {
        LogLoadFailure(name, error.what());
        return false;
    }
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    // Objects are held by pointer, so the reference stays good when _objects grows.
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    if (!parent) _roots.push_back(&object);
    object._inWorld = true;
    object.Link(parent, /*keepWorldPlace=*/false);
    object.RefreshActive();
    return object;
}

SceneObject* World::Instantiate(const Prefab& prefab, SceneObject* parent) {
    SceneBuilder builder(prefab, SceneBuilder::Purpose::Instance, parent);
    // Returns before Adopt, so a prefab with errors adds nothing to the world.
    if (!builder.Finish() || builder.Roots().empty()) return nullptr;
    Adopt(builder);
    return builder.Roots().front();
}

SceneObject* World::Find(std::string_view path) const { return ObjectIndex(_roots).Find(path, nullptr); }

void World::SyncInOrder(std::vector<Component*>& components) {
    std::sort(components.begin(), components.end(), Component::RunsBefore);
    for (Component* component : components) component->Sync();
}

void World::Enlist(Component& component) {
    // A component that is enlisted again after its Start does not get a second one.
    if (!component._started) _unstarted.push_back(&component);
    _fixedUpdates.Add(component);
    _updates.Add(component);
    _lateUpdates.Add(component);
}

void World::RunSystems(void (System::*hook)()) {
    for (const auto& system : _systems) {
        // Caught for each system, so that one failure does not keep the others from running.
        try {
            (*system.*hook)();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void World::StartPending() {
    while (!_unstarted.empty()) {
        // Takes the whole batch, as a Start may enlist more components; those go in the next
        // round.
        std::vector<Component*> starting = std::exchange(_unstarted, {});
        std::sort(starting.begin(), starting.end(), Component::RunsBefore);
        for (Component* component : starting) {
            // The flag is set before Start runs, so a component listed twice starts once. One that
            // is not live keeps its flag unset and can still start later.
            if (!component->_live || std::exchange(component->_started, true)) continue;
            component->Guarded([&] { component->Start(); });
        }
    }
}

void World::DestroyDoomed() {
    // What OnDisable and OnDestroy doom in their turn goes in a further round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            // The reference is empty if an earlier round has already deleted the component.
            if (component) components.push_back(component.Get());
        }
        for (const Ref<SceneObject>& root : std::exchange(_doomedObjects, {})) {
            if (!root) continue;
            root->ForTree([&](SceneObject& object) {
                // Clearing the flag marks the object as dying, and collects it once even if it was
                // doomed twice or along with its parent.
                if (!std::exchange(object._inWorld, false)) return;
                object._active = false;
                objects.push_back(&object);
                for (const auto& component : object._components) components.push_back(component.get());
            });
        }
        // The reverse of the waking order, so that game code goes before the engine's components that it uses.
        std::sort(components.rbegin(), components.rend(), Component::RunsBefore);
        // A component doomed both by itself and with its object is listed twice; sorting has put
        // the two side by side.
        components.erase(std::unique(components.begin(), components.end()), components.end());
        Delete(components, objects);
    }
}

// Works in passes over the whole batch: all are disabled, then all get OnDestroy, and only then is
// anything freed. A hook can thus still reach the other dying components.
void World::Delete(const std::vector<Component*>& components, const std::vector<SceneObject*>& objects) {
    for (Component* component : components) {
        component->_doomed = true;
        component->Disable();
    }
    for (Component* component : components) {
        // A component that never woke gets no OnDestroy.
        if (component->_awake) component->Guarded([&] { component->OnDestroy(); });
        component->StopAllRoutines();
        component->_awake = false;
    }
    for (Component* component : components) component->Retire();

    // These lists hold plain pointers and look at the components, so they are pruned before the
    // components are freed below.
    std::erase_if(_unstarted, [](const Component* component) { return !component->_live; });
    _fixedUpdates.Prune();
    _updates.Prune();
    _lateUpdates.Prune();

    for (Component* component : components) {
        std::erase_if(component->_object->_components, [&](const auto& owned) { return owned.get() == component; });
    }
    for (SceneObject* object : objects) {
        // A hook may have moved an object into a dying tree, or out of one.
        for (SceneObject* child : std::vector(object->_children)) {
            // Such a child was moved in while its new parent was dying; it becomes a root. The
            // loop runs over a copy because SetParent changes the list.
            if (child->_inWorld) child->SetParent(nullptr);
        }
        if (object->_parent && object->_parent->_inWorld) std::erase(object->_parent->_children, object);
    }
    // Must come before the next line, which frees the objects whose flag is read here.
    std::erase_if(_roots, [](const SceneObject* root) { return !root->_inWorld; });
    std::erase_if(_objects, [](const auto& object) { return !object->_inWorld; });
}

void World::AdvanceSceneLoad() {
    if (!_pending) return;
    SceneLoad& load = *_pending->load;
    try {
        if (!_pending->builder) _pending->builder = std::make_unique<SceneBuilder>(Prefab::LoadScene(_pending->name));
    } catch (const ContentError& error) {
        LogLoadFailure(_pending->name, error.what());
        load.failed = load.done = true;
        _pending.reset();
        return;
    }

    SceneBuilder& builder = *_pending->builder;
    const bool built = builder.Step(kLoadStepsPerFrame);
    if (!builder.Failed()) load.progress = builder.Progress() * kLoadedProgress;
    // A failed build does not wait for allowActivation, so Activate can report it.
    if (!built || (!load.allowActivation && !builder.Failed())) return;

    // The new scene may start another load as it wakes.
    const std::unique_ptr<PendingScene> pending = std::move(_pending);
    load.failed = !Activate(pending->name, builder);
    load.done = true;
    if (!load.failed) load.progress = 1.0f;
}

bool World::Activate(std::string_view name, SceneBuilder& builder) {
    // Checked before the old scene is touched, so that a failed load leaves it running.
    if (!builder.Finish()) {
        LogLoadFailure(name);
        return false;
    }
    for (SceneObject* root : _roots) {
        if (!root->_persistent) root->Destroy();
    }
    // The old objects are gone before the new ones are adopted, and their last hooks still see the
    // old scene name.
    DestroyDoomed();
    _sceneName = name;
    Adopt(builder);
    onSceneLoaded.Raise();
    return true;
}

void World::Adopt(SceneBuilder& builder) {
    for (std::unique_ptr<SceneObject>& object : builder.TakeObjects()) {
        object->_inWorld = true;
        _objects.push_back(std::move(object));
    }
    // Gathered from all roots before any is synced, so that the running order holds across the
    // whole batch.
    std::vector<Component*> waking;
    for (SceneObject* root : builder.Roots()) {
        // The root of an instance placed under a parent is no root of the world.
        if (!root->_parent) _roots.push_back(root);
        root->SpreadActive(waking);
    }
    SyncInOrder(waking);
}
