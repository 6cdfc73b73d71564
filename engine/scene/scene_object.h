#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/hook.h"
#include "engine/scene/pooled_vector.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

class Collider;
class Component;
struct Collision;

namespace detail {

/// The component as a T, or nothing. Objects are asked for their components many times a frame, and a cast that
/// fails compares the names of the whole chain of the component's bases: so the answer for each concrete type is
/// kept, for the last types met.
template <class T, class C>
T* CastComponent(C* component) {
    if constexpr (std::is_base_of_v<C, T> && requires { static_cast<T*>(component); }) {
        static constexpr int kSlotBits = 6;
        static constexpr size_t kKept = size_t{1} << kSlotBits;
        static std::array<const std::type_info*, kKept> types{};
        static std::array<bool, kKept> answers{};
        if (!component) return nullptr;
        const std::type_info& type = typeid(*component);
        // Types lie side by side: mixed, their places spread over the slots.
        const size_t slot =
            static_cast<size_t>(reinterpret_cast<uintptr_t>(&type) * 0x9E3779B97F4A7C15ULL >> (64 - kSlotBits));
        if (types[slot] != &type) {
            types[slot] = &type;
            answers[slot] = dynamic_cast<T*>(component) != nullptr;
        }
        return answers[slot] ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail

/// A named node of the scene's tree: a place, a tag, a layer and the components that give it behaviour.
/// Objects come from scenes, from World::CreateObject and from World::Instantiate.
class SceneObject final : public Entity, public Transform {
public:
    static void* operator new(size_t size) { return ScenePool::Allocate(size); }
    static void operator delete(void* place, size_t size) { ScenePool::Free(place, size); }

    /// What content can set on, and call on, the object itself.
    static void Describe(Schema<SceneObject>& schema);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/Name".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// Throws ContentError for a tag that the project lacks. The empty tag means none.
    void SetTag(std::string_view tag);

    int Layer() const { return _layer; }
    bool IsOnLayer(std::string_view name) const { return Layers::Name(_layer) == name; }
    void SetLayer(int layer);

    /// Switched on, as are all its ancestors.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    std::span<SceneObject* const> Children() const { return _children; }
    /// The descendant at "Child/Grandchild", or nothing.
    SceneObject* FindChild(std::string_view path) const;
    /// True of the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// With no parent it becomes a root of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);

    /// Makes it a root that outlives scene loads.
    void MakePersistent();
    /// It goes, with its children, at the end of the frame. Until then it wakes and enables nothing.
    void Destroy();

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// By its type's name, as in content: "Light", or "Light#2" for the second.
    Component* FindComponent(std::string_view key) const;

    /// The first component that is a T, or nothing. T may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = detail::CastComponent<T>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, /*descend=*/false, /*includeInactive=*/false);
        return found;
    }

    /// Looks on this object, then on its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Looks on this object, then depth first among the descendants that are switched on.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_activeSelf) found = _children[i]->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, /*descend=*/true, includeInactive);
        return found;
    }

    /// On an active object it wakes at once. To set its fields first, pass `configure`.
    template <class T, class Configure = void (*)(T&)>
    T& Add(const Configure& configure = [](T&) {}) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
        TypeRegistry::MarkUsed(TypeName<Component>(), TypeOf<T>().name);
        configure(component);
        Wake(component);
        return component;
    }

    struct Member {
        Entity* owner;
        const TypeInfo* type;
        std::string_view name;
    };
    /// Splits "Light.intensity" into that component and the rest; with no component named, the member is the
    /// object's own. Throws ContentError if the component is missing.
    Member FindMember(std::string_view name);

    // For the systems that raise hooks. Every component that has woken is told, enabled or not.
    /// False once it is known that none of the components overrides the hook.
    bool Wants(Hook hook) const;
    void SendTrigger(Hook hook, Collider& other);
    void SendCollision(Hook hook, const Collision& collision);
    void SendVisibility(bool visible);

private:
    friend class SceneBuilder;
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found, bool descend, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = detail::CastComponent<T>(component.get())) found.push_back(match);
        }
        if (!descend) return;
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_activeSelf) child->Collect(found, descend, includeInactive);
        }
    }

    /// Calls `visit` on this object and then on all its descendants.
    template <class Visit>
    void ForTree(const Visit& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForTree(visit);
    }

    template <class Call>
    void Send(Hook hook, const Call& call);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    void Link(SceneObject* parent, bool keepWorldPlace);
    /// Brings `_active` up to date in the tree, and gathers the components of the objects where it changed.
    void SpreadActive(std::vector<Component*>& changed);
    void RefreshActive();
    void OnMoved() override;
    void OnBadNumber() const override;

    // What a move reads comes first, next to the transform: the two share the object's first two cache lines.
    // A hook's bit is clear once none of the components may override it, which spares a moving object the walk.
    mutable uint32_t _hooks = 0;
    int _layer = 0;
    PooledVector<SceneObject*> _children;
    SceneObject* _parent = nullptr;
    PooledVector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;
    bool _inWorld = false;  // false while its scene is still loading
    bool _persistent = false;
    bool _doomed = false;
    std::string _name;
    std::string _tag;
};
