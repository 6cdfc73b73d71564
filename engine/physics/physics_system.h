#pragma once

#include "engine/physics/physics_component.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/system.h"

class RigidBody;

/// Joins the scene to the simulation: passes changes in, steps it, and passes places and contacts out.
/// For this folder alone, since it brings in Box2D.
class PhysicsSystem : public Service<PhysicsSystem> {
public:
    PhysicsSystem();

    sim::Space& Space() { return _space; }

    void Enqueue(PhysicsComponent& component);
    /// Passes on every change to a body or a collider. Joints wait for the step.
    void CatchUp();
    /// For a collider that is being destroyed: the others hear of its exit while it still exists.
    void Forget(sim::Shape& shape);

    bool IsWritingTransforms() const { return _writingTransforms; }

private:
    struct MovedBody {
        int depth;
        int order;
        RigidBody* body;
    };

    void FixedStep() override;
    void CatchUp(PhysicsComponent::Stage stage);
    void WriteTransforms();
    void ReportEnded(std::span<const sim::Contact> contacts);
    void ReportLasting();
    /// Reporting a contact goes from its shapes to their colliders and on to their objects and bodies, which in a big
    /// scene lie far apart in memory and far from those of the contact before. Each is fetched some contacts ahead of
    /// the one that needs it, and the one before it in that chain some contacts ahead again.
    static void FetchAhead(std::span<const sim::Contact> contacts, size_t next);
    /// The same for writing the places of moved bodies: each body, its object, and the object's parent, which the
    /// place is worked out from.
    static void FetchAhead(std::span<sim::Body* const> bodies, size_t next);
    /// The components added and the colliders and bodies brought up to date, so far.
    std::pair<uint64_t, uint64_t> Listeners() const;
    /// False if nobody listens.
    static bool Report(const sim::Contact& contact, Hook hook);
    static bool Tell(Collider& own, Collider& other, const sim::Contact& contact, Vec2 normal, Hook hook);

    sim::Space _space;
    std::array<std::vector<Ref<PhysicsComponent>>, 3> _stale;
    std::vector<MovedBody> _moved;
    /// The trigger overlaps whose stays somebody may want.
    std::vector<sim::Contact> _watchedOverlaps;
    /// The collisions whose stays nobody listened to, by their shapes' ids, in the order of the space's list. They
    /// hold until a component is added or a collider or body changes, either of which may give them a listener.
    std::vector<std::pair<uint32_t, uint32_t>> _unheard;
    std::vector<std::pair<uint32_t, uint32_t>> _stillUnheard;
    std::pair<uint64_t, uint64_t> _unheardWhen{0, 0};
    uint64_t _synchronized = 0;
    bool _writingTransforms = false;
};
