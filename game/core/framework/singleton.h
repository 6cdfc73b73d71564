#pragma once

#include "engine/scene/world.h"

/// What every singleton shares.
class SingletonBase : public Component {
public:
    /// The application is ending: no singleton is looked for or made any more.
    static bool Quitting() { return World::Get().IsEnding(); }
};

/// A component of which one exists, by default for as long as the application runs. A subclass with a schema of its
/// own begins it with `schema.Extends<Singleton>()`, and wakes in OnAwake.
template <class T>
class Singleton : public SingletonBase {
public:
    static void Describe(Schema<Singleton>& schema) { schema.Field("_persistent", &Singleton::_persistent); }

    /// Found in the scene, or made if the scene has none. Empty only while quitting.
    static Ref<T> Instance() {
        if (Quitting()) return {};
        if (!_instance) _instance = FindOrCreate();
        return _instance;
    }

protected:
    virtual void OnAwake() {}

    bool _persistent = true;

private:
    void Awake() final {
        if (_instance && _instance != static_cast<T*>(this)) {
            Object().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        if (_persistent) Object().MakePersistent();
        OnAwake();
    }

    static T* FindOrCreate() {
        const std::vector<T*> found = World::Get().FindAll<T>();
        if (found.empty()) {
            Log::Info(
                "[Singleton < {}>] An instance is needed in the scene and no existing instances were found, so a new "
                "instance will be created.",
                TypeName<T>());
            return &World::Get().CreateObject(fmt::format("[MAN] {}", TypeName<T>())).template Add<T>();
        }
        if (found.size() > 1) {
            Log::Warning(
                "[Singleton < {}>] There should never be more than one {{nameof(Singleton)}} of type {{typeof(T)}} in "
                "the scene, but {{count}} were found. The first instance found will be used, and all others will be "
                "destroyed.",
                TypeName<T>());
        }
        for (size_t i = 1; i < found.size(); ++i) found[i]->Destroy();
        return found.front();
    }

    static inline Ref<T> _instance;
};
