#include "engine/physics/physics_system.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/files.h"
#include "engine/scene/world.h"

namespace {

void Separate(sim::LayerTable& table, const std::string& name, LayerMask others) {
    const int layer = Layers::Find(name);
    for (int other = 0; other < Layers::kCount; ++other) {
        if (others.Has(other)) table.Separate(layer, other);
    }
}

sim::LayerTable ReadLayerTable() {
    sim::LayerTable table;
    if (!FileExists(Content::Get().Folder() + "/data/physics.json")) return table;
    try {
        const Asset<PhysicsSettings> settings = PhysicsSettings::Get();
        for (const auto& [name, others] : settings->meetsOnly) Separate(table, name, ~others);
        for (const auto& [name, others] : settings->neverMeets) Separate(table, name, others);
    } catch (const ContentError& error) {
        Log::Error("The collision table in data/physics.json cannot be read: {}", error.what());
    }
    return table;
}

Collider& ColliderOf(const sim::Shape* shape) { return *static_cast<Collider*>(shape->owner); }

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// A callback earlier in the step may have switched one of them off.
bool IsStillOn(const sim::Contact& contact) { return ColliderOf(contact.a).IsLive() && ColliderOf(contact.b).IsLive(); }

}  // namespace

REGISTER_SYSTEM(PhysicsSystem, SystemOrder::Physics);

PhysicsSystem::PhysicsSystem() : _space(Physics::kGravity, ReadLayerTable()) {}

void PhysicsSystem::Enqueue(PhysicsComponent& component) {
    _stale[static_cast<size_t>(component._stage)].emplace_back(&component);
}

void PhysicsSystem::CatchUp() {
    CatchUp(PhysicsComponent::Stage::Bodies);
    CatchUp(PhysicsComponent::Stage::Colliders);
}

void PhysicsSystem::CatchUp(PhysicsComponent::Stage stage) {
    std::vector<Ref<PhysicsComponent>>& stale = _stale[static_cast<size_t>(stage)];
    // One that marks itself again goes behind these, and waits for the next time.
    const size_t count = stale.size();
    for (size_t i = 0; i < count; ++i) {
        PhysicsComponent* component = stale[i].Get();
        if (!component) continue;
        component->_stale = false;
        component->Synchronize(*this);
        ++_synchronized;
    }
    stale.erase(stale.begin(), stale.begin() + static_cast<ptrdiff_t>(count));
}

void PhysicsSystem::Forget(sim::Shape& shape) {
    std::vector<sim::Contact> ended;
    _space.Forget(shape, ended);
    ReportEnded(ended);
}

void PhysicsSystem::FixedStep() {
    CatchUp();
    CatchUp(PhysicsComponent::Stage::Joints);
    _space.Step(Time::kFixedStep);
    WriteTransforms();

    ReportEnded(_space.Changes().ended);
    for (const sim::Contact& contact : _space.Changes().begun) {
        if (contact.isTrigger) _watchedOverlaps.push_back(contact);
        Report(contact, contact.isTrigger ? Hook::TriggerEnter : Hook::CollisionEnter);
    }
    ReportLasting();
}

void PhysicsSystem::WriteTransforms() {
    _moved.clear();
    const std::span<sim::Body* const> bodies = _space.MovedBodies();
    for (size_t i = 0; i < bodies.size(); ++i) {
        FetchAhead(bodies, i);
        auto* body = static_cast<RigidBody*>(bodies[i]->Owner());
        _moved.push_back({DepthOf(body->Object()), static_cast<int>(_moved.size()), body});
    }
    // Parents first, or they would drag along the children that have been put in their places. Mostly they all lie
    // at one depth, and are in order already.
    const auto parentsFirst = [](const MovedBody& a, const MovedBody& b) {
        return std::pair(a.depth, a.order) < std::pair(b.depth, b.order);
    };
    if (!std::is_sorted(_moved.begin(), _moved.end(), parentsFirst))
        std::sort(_moved.begin(), _moved.end(), parentsFirst);

    _writingTransforms = true;
    for (size_t i = 0; i < _moved.size(); ++i) {
        // A move is told to the object's components.
        constexpr size_t kComponents = 2;
        if (i + kComponents < _moved.size()) {
            for (const auto& component : _moved[i + kComponents].body->Object().Components())
                __builtin_prefetch(component.get());
        }
        _moved[i].body->WriteTransform();
    }
    _writingTransforms = false;
}

void PhysicsSystem::ReportEnded(std::span<const sim::Contact> contacts) {
    for (const sim::Contact& contact : contacts) {
        if (contact.isTrigger) {
            std::erase_if(_watchedOverlaps, [&](const sim::Contact& watched) { return watched.SameShapes(contact); });
        }
        Report(contact, contact.isTrigger ? Hook::TriggerExit : Hook::CollisionExit);
    }
}

void PhysicsSystem::ReportLasting() {
    // The contacts ahead of the one at hand have not been moved yet.
    size_t next = 0;
    std::erase_if(_watchedOverlaps, [&](const sim::Contact& contact) {
        FetchAhead(_watchedOverlaps, next++);
        return IsStillOn(contact) && !Report(contact, Hook::TriggerStay);
    });

    // Going by the ids, what nobody listened to is passed over without reading the colliders or their objects.
    const std::pair<uint64_t, uint64_t> listeners = Listeners();
    if (listeners != _unheardWhen) _unheard.clear();
    _stillUnheard.clear();
    auto unheard = _unheard.begin();
    for (const sim::Contact& contact : _space.Collisions()) {
        // A callback may have given some of them a listener.
        if (Listeners() != listeners) unheard = _unheard.end();
        const std::pair ids(contact.a->id, contact.b->id);
        while (unheard != _unheard.end() && *unheard < ids) ++unheard;
        const bool known = unheard != _unheard.end() && *unheard == ids;
        if (known || (IsStillOn(contact) && !Report(contact, Hook::CollisionStay))) _stillUnheard.push_back(ids);
    }
    std::swap(_unheard, _stillUnheard);
    _unheardWhen = listeners;
    if (Listeners() != listeners) _unheard.clear();
}

void PhysicsSystem::FetchAhead(std::span<const sim::Contact> contacts, size_t next) {
    constexpr size_t kShapes = 12;
    constexpr size_t kColliders = 6;
    constexpr size_t kObjects = 3;
    if (next + kShapes < contacts.size()) {
        __builtin_prefetch(contacts[next + kShapes].a);
        __builtin_prefetch(contacts[next + kShapes].b);
    }
    if (next + kColliders < contacts.size()) {
        for (const sim::Shape* shape : {contacts[next + kColliders].a, contacts[next + kColliders].b}) {
            __builtin_prefetch(shape->owner);
        }
    }
    if (next + kObjects < contacts.size()) {
        for (const sim::Shape* shape : {contacts[next + kObjects].a, contacts[next + kObjects].b}) {
            // Whether an object listens is kept in its second and third cache lines.
            const Collider& collider = ColliderOf(shape);
            const auto* object = reinterpret_cast<const char*>(&collider.Object());
            __builtin_prefetch(object + 64);
            __builtin_prefetch(object + 128);
            collider._lastBody.Id().FetchAhead();
        }
    }
}

void PhysicsSystem::FetchAhead(std::span<sim::Body* const> bodies, size_t next) {
    constexpr size_t kBodies = 12;
    constexpr size_t kObjects = 6;
    constexpr size_t kParents = 3;
    const auto fetchObject = [](const SceneObject* object) {
        const auto* place = reinterpret_cast<const char*>(object);
        for (size_t line = 0; line < 3; ++line) __builtin_prefetch(place + line * 64);
    };
    if (next + kBodies < bodies.size()) __builtin_prefetch(bodies[next + kBodies]->Owner());
    if (next + kObjects < bodies.size())
        fetchObject(&static_cast<RigidBody*>(bodies[next + kObjects]->Owner())->Object());
    if (next + kParents < bodies.size()) {
        const SceneObject& object = static_cast<RigidBody*>(bodies[next + kParents]->Owner())->Object();
        __builtin_prefetch(object.Components().data());
        if (object.Parent()) fetchObject(object.Parent());
    }
}

std::pair<uint64_t, uint64_t> PhysicsSystem::Listeners() const {
    return {World::Get().ComponentsAdded(), _synchronized};
}

bool PhysicsSystem::Report(const sim::Contact& contact, Hook hook) {
    Collider& a = ColliderOf(contact.a);
    Collider& b = ColliderOf(contact.b);
    const bool aListens = Tell(a, b, contact, -contact.normal, hook);
    const bool bListens = Tell(b, a, contact, contact.normal, hook);
    return aListens || bListens;
}

bool PhysicsSystem::Tell(Collider& own, Collider& other, const sim::Contact& contact, Vec2 normal, Hook hook) {
    const RigidBody* body = own._lastBody.Get();
    SceneObject* bodyObject = body && &body->Object() != &own.Object() ? &body->Object() : nullptr;

    bool listens = false;
    for (SceneObject* object : {&own.Object(), bodyObject}) {
        if (!object || !object->Wants(hook)) continue;
        listens = true;
        if (!object->IsActive()) continue;
        if (contact.isTrigger) {
            object->SendTrigger(hook, other);
        } else {
            object->SendCollision(hook, {other, own, contact.point, normal});
        }
    }
    return listens;
}
