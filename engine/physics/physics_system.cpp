/*
 * Runs the simulation's fixed step and carries data both ways. Changed components wait in one
 * queue per stage; a catch-up empties the queues of bodies and colliders, and the step that of
 * joints too. After the space has moved, places are written back before callbacks go out, so that
 * callbacks find the objects where the step left them. Ends are reported first, then beginnings,
 * then stays. Stays remember which contacts had no listener, and two counters tell when that
 * knowledge is out of date.
 */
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
    // Without the file no pair is separated, and nothing is logged.
    if (!FileExists(Content::Get().Folder() + "/data/physics.json")) return table;
    try {
        const Asset<PhysicsSettings> settings = PhysicsSettings::Get();
        // The mask is inverted, since the table stores what is kept apart: a layer that meets only
        // 2 and 5 is separated from all the rest, itself included unless it is one of those.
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
    // Goes by index, because Synchronize may add to this very queue and move its memory.
    for (size_t i = 0; i < count; ++i) {
        PhysicsComponent* component = stale[i].Get();
        if (!component) continue;
        // Cleared before the call, or a change made during it would find the flag set and never be
        // queued.
        component->_stale = false;
        component->Synchronize(*this);
        // Joints count too, which at worst makes the listeners be looked up again without need.
        ++_synchronized;
    }
    stale.erase(stale.begin(), stale.begin() + static_cast<ptrdiff_t>(count));
}

void PhysicsSystem::Forget(sim::Shape& shape) {
    std::vector<sim::Contact> ended;
    _space.Forget(shape, ended);
    // This also takes the ended overlaps off the watch list, which holds plain pointers to shapes
    // and colliders.
    ReportEnded(ended);
}

void PhysicsSystem::FixedStep() {
    CatchUp();
    CatchUp(PhysicsComponent::Stage::Joints);
    _space.Step(Time::kFixedStep);
    WriteTransforms();

    ReportEnded(_space.Changes().ended);
    for (const sim::Contact& contact : _space.Changes().begun) {
        if (contact.isTrigger) {
            // Listed before the report, so that if the callback ends the overlap, ReportEnded
            // finds it here to remove.
            _watchedOverlaps.push_back({contact.a, contact.b, {&ColliderOf(contact.a), &ColliderOf(contact.b)}});
        }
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
        // The order breaks ties, as std::sort may shuffle equals: depths 1, 0, 1 are written as
        // second, first, third.
        return std::pair(a.depth, a.order) < std::pair(b.depth, b.order);
    };
    if (!std::is_sorted(_moved.begin(), _moved.end(), parentsFirst))
        std::sort(_moved.begin(), _moved.end(), parentsFirst);

    // While this is set, whoever is told of a move can see that it comes from the simulation.
    _writingTransforms = true;
    for (size_t i = 0; i < _moved.size(); ++i) {
        FetchAhead(_moved, i);
        _moved[i].body->WriteTransform();
    }
    _writingTransforms = false;
}

void PhysicsSystem::ReportEnded(std::span<const sim::Contact> contacts) {
    for (const sim::Contact& contact : contacts) {
        if (contact.isTrigger) {
            std::erase_if(_watchedOverlaps, [&](const WatchedOverlap& watched) {
                return watched.a == contact.a && watched.b == contact.b;
            });
        }
        // Unlike a stay, an exit is sent even if one of the colliders is off by now.
        Report(contact, contact.isTrigger ? Hook::TriggerExit : Hook::CollisionExit);
    }
}

void PhysicsSystem::ReportLasting() {
    // The contacts ahead of the one at hand have not been moved yet.
    size_t next = 0;
    std::erase_if(_watchedOverlaps, [&](WatchedOverlap& overlap) {
        FetchAhead(_watchedOverlaps, next++);
        return !ReportStay(overlap);
    });

    // Going by the ids, what nobody listened to is passed over without reading the colliders or their objects.
    const std::pair<uint64_t, uint64_t> listeners = Listeners();
    if (listeners != _unheardWhen) _unheard.clear();
    _stillUnheard.clear();
    // Both lists run in the order of ids, so one pass compares them. With (1, 2) and (3, 7)
    // unheard, the collisions (1, 2), (2, 5), (3, 7) come out known, unknown, known, and only the
    // middle one is reported.
    auto unheard = _unheard.begin();
    for (const sim::Contact& contact : _space.Collisions()) {
        // A callback may have given some of them a listener.
        if (Listeners() != listeners) unheard = _unheard.end();
        while (unheard != _unheard.end() && *unheard < contact.ids) ++unheard;
        const bool known = unheard != _unheard.end() && *unheard == contact.ids;
        // A contact with a collider that is off is not listed as unheard, so it is looked at again
        // in the next step.
        if (known || (IsStillOn(contact) && !Report(contact, Hook::CollisionStay)))
            _stillUnheard.push_back(contact.ids);
    }
    std::swap(_unheard, _stillUnheard);
    _unheardWhen = listeners;
    // What was gathered before a callback changed the listeners may no longer hold.
    if (Listeners() != listeners) _unheard.clear();
}

void PhysicsSystem::FetchAhead(std::span<const WatchedOverlap> overlaps, size_t next) {
    constexpr size_t kColliders = 8;
    constexpr size_t kObjects = 4;
    if (next + kColliders < overlaps.size()) {
        for (const Collider* collider : overlaps[next + kColliders].colliders) {
            // Its first line says whether it is on, and its second holds its body.
            const auto* place = reinterpret_cast<const char*>(collider);
            __builtin_prefetch(place);
            __builtin_prefetch(place + 64);
        }
    }
    if (next + kObjects < overlaps.size()) {
        const WatchedOverlap& overlap = overlaps[next + kObjects];
        for (size_t side = 0; side < 2; ++side) {
            if (!overlap.heard[side]) continue;
            const auto* object = reinterpret_cast<const char*>(&overlap.colliders[side]->Object());
            __builtin_prefetch(object + 64);
            __builtin_prefetch(object + 128);
            overlap.colliders[side]->_lastBody.Id().FetchAhead();
        }
    }
}

void PhysicsSystem::FetchAhead(std::span<sim::Body* const> bodies, size_t next) {
    // Each link is read well after it was asked for. The body at index 24 is fetched at turn 0,
    // its owner at 12, the owner's object at 18, and that object's parent and component list at
    // 21.
    constexpr size_t kBodies = 12;
    constexpr size_t kObjects = 6;
    constexpr size_t kParents = 3;
    const auto fetchObject = [](const SceneObject* object) {
        const auto* place = reinterpret_cast<const char*>(object);
        for (size_t line = 0; line < 3; ++line) __builtin_prefetch(place + line * 64);
    };
    if (next + 2 * kBodies < bodies.size()) __builtin_prefetch(bodies[next + 2 * kBodies]);
    if (next + kBodies < bodies.size()) __builtin_prefetch(bodies[next + kBodies]->Owner());
    if (next + kObjects < bodies.size())
        fetchObject(&static_cast<RigidBody*>(bodies[next + kObjects]->Owner())->Object());
    if (next + kParents < bodies.size()) {
        const SceneObject& object = static_cast<RigidBody*>(bodies[next + kParents]->Owner())->Object();
        __builtin_prefetch(object.Components().data());
        if (object.Parent()) fetchObject(object.Parent());
    }
}

void PhysicsSystem::FetchAhead(std::span<const MovedBody> moved, size_t next) {
    // The entry at index 12 has its body fetched at turn 0, its simulated body and object at 4,
    // and its parent and components at 8.
    constexpr size_t kBodies = 12;
    constexpr size_t kObjects = 8;
    constexpr size_t kParts = 4;
    const auto fetch = [](const void* thing, size_t lines) {
        for (size_t line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(thing) + line * 64);
    };
    if (next + kBodies < moved.size()) fetch(moved[next + kBodies].body, 3);
    if (next + kObjects < moved.size()) {
        const RigidBody& body = *moved[next + kObjects].body;
        fetch(body._body.get(), 1);
        fetch(&body.Object(), 3);
    }
    if (next + kParts < moved.size()) {
        const SceneObject& object = moved[next + kParts].body->Object();
        if (object.Parent()) fetch(object.Parent(), 2);
        // A move is told to the object's components.
        for (const auto& component : object.Components()) fetch(component.get(), 1);
    }
}

std::pair<uint64_t, uint64_t> PhysicsSystem::Listeners() const {
    return {World::Get().ComponentsAdded(), _synchronized};
}

template <class Send>
bool PhysicsSystem::Tell(const Collider& own, Hook hook, const Send& send) {
    const RigidBody* body = own._lastBody.Get();
    // A body on the collider's own object is left out here, or that object would be told twice.
    SceneObject* bodyObject = body && &body->Object() != &own.Object() ? &body->Object() : nullptr;

    bool listens = false;
    for (SceneObject* object : {&own.Object(), bodyObject}) {
        if (!object || !object->Wants(hook)) continue;
        // Set even if the object is inactive, so that the contact is not written off as unheard
        // and stays arrive once it is active again.
        listens = true;
        if (object->IsActive()) send(*object);
    }
    return listens;
}

bool PhysicsSystem::Report(const sim::Contact& contact, Hook hook) {
    Collider& a = ColliderOf(contact.a);
    Collider& b = ColliderOf(contact.b);
    if (contact.isTrigger) {
        const bool aListens = Tell(a, hook, [&](SceneObject& object) { object.SendTrigger(hook, b); });
        const bool bListens = Tell(b, hook, [&](SceneObject& object) { object.SendTrigger(hook, a); });
        return aListens || bListens;
    }
    // Both sides are told before the results are joined, since joining the calls directly would
    // skip b whenever a listens. Each side gets the other collider first and its own normal: (0,
    // 1) reaches b as it is and a as (0, -1).
    const bool aListens =
        Tell(a, hook, [&](SceneObject& object) { object.SendCollision(hook, {b, a, contact.point, -contact.normal}); });
    const bool bListens =
        Tell(b, hook, [&](SceneObject& object) { object.SendCollision(hook, {a, b, contact.point, contact.normal}); });
    return aListens || bListens;
}

bool PhysicsSystem::ReportStay(WatchedOverlap& overlap) const {
    Collider& a = *overlap.colliders[0];
    Collider& b = *overlap.colliders[1];
    // A callback earlier in the step may have switched one of them off. The overlap ends with the next step.
    if (!a.IsLive() || !b.IsLive()) return true;
    // A side that nobody listened to is passed over until the listeners may have changed, a callback on the other
    // side included.
    const std::pair<uint64_t, uint64_t> listeners = Listeners();
    for (size_t side = 0; side < 2; ++side) {
        // The counters are read afresh for each side, so a callback on the first side that adds a
        // component gets the second side asked again.
        if (!overlap.heard[side] && overlap.heardWhen == Listeners()) continue;
        Collider& other = side == 0 ? b : a;
        overlap.heard[side] = Tell(*overlap.colliders[side], Hook::TriggerStay,
                                   [&](SceneObject& object) { object.SendTrigger(Hook::TriggerStay, other); });
    }
    // Stores the counters from before the callbacks. If they went from (40, 7) to (41, 7)
    // meanwhile, the next step sees a difference and asks both sides again.
    overlap.heardWhen = listeners;
    return overlap.heard[0] || overlap.heard[1];
}
