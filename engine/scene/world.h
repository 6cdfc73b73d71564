#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"
#include "engine/scene/world_options.h"

class SceneBuilder;

/// A scene on its way in. The running scene plays on until the new one is activated, at the end of a frame.
struct SceneLoad {
    /// Rises to 0.9, where the load waits for `allowActivation`, and is 1 once the scene runs.
    float progress = 0.0f;
    bool allowActivation = true;
    /// It has been activated, has failed, or has been replaced by a later load.
    bool done = false;
    /// The errors are in the log, and the running scene is untouched.
    bool failed = false;
};

/// The running game: its objects, its systems and its frame. One exists at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get() { return *_current; }

    /// Runs one frame that took this many real seconds.
    void Frame(float seconds = Time::kFixedStep);

    /// Loads content/scenes/<name>.json over the next frames.
    std::shared_ptr<SceneLoad> LoadScene(std::string_view name);
    /// For programs and tests, between frames. False if the scene has errors, which are logged.
    bool LoadSceneNow(std::string_view name);
    /// The same for a scene that is not in a file.
    bool LoadSceneNow(std::string_view name, const Value& objects);
    const std::string& SceneName() const { return _sceneName; }
    /// A scene is on its way in, over the frames.
    bool IsLoadingScene() const { return _pending != nullptr; }
    /// Raised when the new scene's objects have woken.
    Event<> onSceneLoaded;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A new copy, placed as the prefab says, relative to `parent`. Nothing if it has errors, which are logged.
    SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);

    std::span<SceneObject* const> Roots() const { return _roots; }
    /// By path or unique name, active or not. Nothing if there is none or several.
    SceneObject* Find(std::string_view path) const;

    /// Every T on an active object. This walks the whole scene.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            if (includeInactive || root->IsActive()) root->Collect(found, /*descend=*/true, includeInactive);
        }
        return found;
    }

    /// Asks the program to end after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// The World is being taken down.
    bool IsEnding() const { return _ending; }

    /// Counts up with every component added. Until it changes, no object hears of a hook that none of its components
    /// has been found to override.
    uint64_t ComponentsAdded() const { return _nextPlace; }

    const WorldOptions& Options() const { return _options; }
    Clock& GetClock() { return _clock; }
    Content& GetContent() { return _content; }
    RandomStream& GetRandom() { return _random; }
    Scheduler& GetScheduler() { return _scheduler; }

private:
    friend class Component;
    friend class SceneObject;

    struct PendingScene {
        std::string name;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<SceneBuilder> builder;
    };

    static void SyncInOrder(std::vector<Component*>& components);
    void Enlist(Component& component);
    void Doom(Component& component) { _doomedComponents.emplace_back(&component); }
    void Doom(SceneObject& object) { _doomedObjects.emplace_back(&object); }

    void RunSystems(void (System::*hook)());
    void StartPending();
    void DestroyDoomed();
    void Delete(const std::vector<Component*>& components, const std::vector<SceneObject*>& objects);
    void AdvanceSceneLoad();
    bool Activate(std::string_view name, SceneBuilder& builder);
    void Adopt(SceneBuilder& builder);

    static inline World* _current = nullptr;

    WorldOptions _options;
    Clock _clock;
    RandomStream _random;
    Content _content;
    Scheduler _scheduler{_clock};
    std::vector<std::unique_ptr<System>> _systems;

    std::string _sceneName;
    std::unique_ptr<PendingScene> _pending;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    uint64_t _nextPlace = 0;

    std::vector<Component*> _unstarted;
    HookList _fixedUpdates;
    HookList _updates;
    HookList _lateUpdates;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    bool _quitRequested = false;
    bool _ending = false;
};
