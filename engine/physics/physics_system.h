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

    /// A trigger overlap whose stays somebody may want. It keeps what a stay needs, so that a step reads neither the
    /// shapes nor, on a side that nobody listens to, the collider's objects.
    struct WatchedOverlap {
        const sim::Shape* a;
        const sim::Shape* b;
        std::array<Collider*, 2> colliders;
        /// Whether anybody listened on each side, when the components added and the colliders and bodies brought up
        /// to date were these.
        std::pair<uint64_t, uint64_t> heardWhen{UINT64_MAX, UINT64_MAX};
        std::array<bool, 2> heard{};
    };

    void FixedStep() override;
    void CatchUp(PhysicsComponent::Stage stage);
    void WriteTransforms();
    void ReportEnded(std::span<const sim::Contact> contacts);
    void ReportLasting();
    /// Reporting a stay goes from the colliders to their objects and bodies, which in a big scene lie far apart in
    /// memory and far from those of the overlap before. Each is fetched some overlaps ahead of the one that needs it,
    /// and the one before it in that chain some overlaps ahead again.
    static void FetchAhead(std::span<const WatchedOverlap> overlaps, size_t next);
    /// The same for writing the places of moved bodies: each body, its object, and the object's parent, which the
    /// place is worked out from.
    static void FetchAhead(std::span<sim::Body* const> bodies, size_t next);
    /// And for the moves themselves, which read the body, its object, the object's parent and its components.
    static void FetchAhead(std::span<const MovedBody> moved, size_t next);
    /// The components added and the colliders and bodies brought up to date, so far.
    std::pair<uint64_t, uint64_t> Listeners() const;
    /// False if nobody listens.
    static bool Report(const sim::Contact& contact, Hook hook);
    bool ReportStay(WatchedOverlap& overlap) const;
    /// Calls `send` on the collider's object and on its body's, those of them that are active and have a component
    /// that may override the hook. False if neither has one.
    template <class Send>
    static bool Tell(const Collider& own, Hook hook, const Send& send);

    sim::Space _space;
    std::array<std::vector<Ref<PhysicsComponent>>, 3> _stale;
    std::vector<MovedBody> _moved;
    /// The trigger overlaps whose stays somebody may want.
    std::vector<WatchedOverlap> _watchedOverlaps;
    /// The collisions whose stays nobody listened to, by their shapes' ids, in the order of the space's list. They
    /// hold until a component is added or a collider or body changes, either of which may give them a listener.
    std::vector<std::pair<uint32_t, uint32_t>> _unheard;
    std::vector<std::pair<uint32_t, uint32_t>> _stillUnheard;
    std::pair<uint64_t, uint64_t> _unheardWhen{0, 0};
    uint64_t _synchronized = 0;
    bool _writingTransforms = false;
};
