/*
 * Keeps the tree of objects, the active state that flows down it and the delivery of hooks to
 * components. A change of parent or of the active flag ends in RefreshActive, which updates
 * _active down the tree and passes the affected components to the World. Hooks go through Send,
 * where the _hooks mask spares objects whose components cannot override them: Attach sets bits,
 * and Send and Wants clear those that prove useless.
 */
#include "engine/scene/scene_object.h"

#include <charconv>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

void SceneObject::Describe(Schema<SceneObject>& schema) {
    schema.Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    schema.Property("tag", &SceneObject::Tag, &SceneObject::SetTag);
    schema.Property(
        "layer", [](SceneObject& self) { return Layers::Name(self._layer); },
        [](SceneObject& self, const std::string& name) { self.SetLayer(Layers::Find(name)); });
    schema.Property("position", &SceneObject::LocalPosition3, &SceneObject::SetLocalPosition3);
    schema.Property("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
    schema.Property("scale", &SceneObject::LocalScale3, &SceneObject::SetLocalScale3);
    schema.Operation("SetActive", &SceneObject::SetActive);
    // Content names the parent alone, so the object keeps its world place by default. The plus
    // turns the lambda into a plain function pointer.
    schema.Operation("SetParent", +[](SceneObject& self, SceneObject* parent) { self.SetParent(parent); });
    schema.Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because the header only declares Component, and deleting the owned components needs
// the full type.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetTag(std::string_view tag) {
    const std::vector<std::string>& tags = Content::Get().Project().tags;
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        throw ContentError(fmt::format("unknown tag \"{}\"", tag));
    }
    _tag = tag;
}

template <class Call>
void SceneObject::Send(Hook hook, const Call& call) {
    if ((_hooks & Component::Bit(hook)) == 0) return;
    bool heard = false;
    // Going by index lets a hook add components during the walk. One that has not woken is not
    // called but still counts as heard, so the bit is there when it wakes.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component.MayOverride(hook)) continue;
        heard = true;
        if (component._awake) component.Guarded([&] { call(component); });
    }
    if (!heard) _hooks &= ~Component::Bit(hook);
}

void SceneObject::SetLayer(int layer) {
    _layer = Clamp(layer, 0, Layers::kCount - 1);
    Send(Hook::HierarchyChanged, [](Component& component) { component.OnHierarchyChanged(); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// Follows the first child whose name matches and does not turn back: with two children named
// "Arm", "Arm/Hand" is looked for under the first.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (parent == _parent) return;
    // A loop in the tree would make Path and IsInside recurse without end.
    if (parent && parent->IsInside(*this)) {
        Log::Error("{} cannot become a child of {}", Path(), parent->Path());
        return;
    }
    // An object without a parent is listed in the world's roots instead, so a move leaves one list
    // and joins another. Link joins a parent's list but not the roots.
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        std::erase(World::Get()._roots, this);
    }
    if (!parent) World::Get()._roots.push_back(this);
    Link(parent, keepWorldPlace);
    ForTree([](SceneObject& moved) {
        moved.Send(Hook::HierarchyChanged, [](Component& component) { component.OnHierarchyChanged(); });
    });
    // The new ancestors may be switched on or off differently from the old ones.
    RefreshActive();
}

void SceneObject::MakePersistent() {
    SetParent(nullptr);
    _persistent = true;
}

void SceneObject::Destroy() {
    // A repeated call ends here, so the World is told once.
    if (_doomed) return;
    _doomed = true;
    ForTree([](SceneObject& object) {
        // The descendants' components are marked at once, but of the objects only this one gets
        // its own flag.
        for (const auto& component : object._components) component->_doomed = true;
    });
    World::Get().Doom(*this);
}

Component* SceneObject::FindComponent(std::string_view key) const {
    const size_t mark = key.find('#');
    int wanted = 1;
    // "Light#2" sets wanted to 2, and each Light found counts it down, so the second is returned.
    // Without a readable number it stays 1; "Light#0" finds nothing.
    if (mark != std::string_view::npos) std::from_chars(key.data() + mark + 1, key.data() + key.size(), wanted);
    for (const auto& component : _components) {
        if (component->Type().name == key.substr(0, mark) && --wanted == 0) return component.get();
    }
    return nullptr;
}

SceneObject::Member SceneObject::FindMember(std::string_view name) {
    const size_t dot = name.find('.');
    const std::string_view head = name.substr(0, dot);
    const TypeInfo& own = TypeOf<SceneObject>();
    // The object's own fields win over components, so "position.x" stays whole and belongs to the
    // object, while "Light.intensity" gives the Light and "intensity". The returned name is a view
    // into the caller's text, which must outlive it.
    if (dot == std::string_view::npos || own.FindField(head)) return {this, &own, name};

    Component* component = FindComponent(head);
    if (!component) throw ContentError(fmt::format("{} has no {}", Path(), head));
    return {component, &component->Type(), name.substr(dot + 1)};
}

bool SceneObject::Wants(Hook hook) const {
    if ((_hooks & Component::Bit(hook)) == 0) return false;
    if (std::any_of(_components.begin(), _components.end(), [&](const auto& one) { return one->MayOverride(hook); })) {
        return true;
    }
    // Clearing the bit makes the next question a single test, until Attach sets it again.
    _hooks &= ~Component::Bit(hook);
    return false;
}

void SceneObject::SendTrigger(Hook hook, Collider& other) {
    Send(hook, [&](Component& component) {
        if (hook == Hook::TriggerEnter) component.OnTriggerEnter(other);
        if (hook == Hook::TriggerStay) component.OnTriggerStay(other);
        if (hook == Hook::TriggerExit) component.OnTriggerExit(other);
    });
}

void SceneObject::SendCollision(Hook hook, const Collision& collision) {
    Send(hook, [&](Component& component) {
        if (hook == Hook::CollisionEnter) component.OnCollisionEnter(collision);
        if (hook == Hook::CollisionStay) component.OnCollisionStay(collision);
        if (hook == Hook::CollisionExit) component.OnCollisionExit(collision);
    });
}

void SceneObject::SendVisibility(bool visible) {
    if (visible) {
        Send(Hook::BecameVisible, [](Component& component) { component.OnBecameVisible(); });
    } else {
        Send(Hook::BecameInvisible, [](Component& component) { component.OnBecameInvisible(); });
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_object = this;
    component->_type = &type;
    component->_place = World::Get()._nextPlace++;
    // Adds a bit for each hook that the type is not known to lack. Bits from earlier components
    // stay.
    _hooks |= ~type.absentHooks;
    // The new component may want to hear of moves. OnMoved turns quiet moves back on if it does
    // not.
    SetQuietMoves(false);
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    // On an inactive object the component waits until SpreadActive gathers it.
    if (_active) component.Sync();
}

// The caller must first take the object out of its old parent's list or the roots, as SetParent
// does.
void SceneObject::Link(SceneObject* parent, bool keepWorldPlace) {
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        parent->SetQuietMoves(false);
    }
    Transform::Attach(parent, keepWorldPlace);
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
    const bool active = _inWorld && _activeSelf && (!_parent || _parent->_active);
    // A child's state depends on this one and its own flag, so if nothing changed here, the tree
    // below needs no visit.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (SceneObject* child : _children) child->SpreadActive(changed);
}

void SceneObject::RefreshActive() {
    // Gathering first means that _active is settled in the whole tree before any component is
    // synced.
    std::vector<Component*> changed;
    SpreadActive(changed);
    World::SyncInOrder(changed);
}

void SceneObject::OnMoved() {
    MarkMoved();
    // The children's components hear of the move before this object's own.
    for (SceneObject* child : _children) child->OnMoved();
    Send(Hook::TransformChanged, [](Component& component) { component.OnTransformChanged(); });
    // Until a child or a component comes, a move of an object with neither needs no more than the mark.
    SetQuietMoves(_children.empty() && (_hooks & Component::Bit(Hook::TransformChanged)) == 0);
}

void SceneObject::OnBadNumber() const { Log::Error("{} was given a place that is not a number", Path()); }
