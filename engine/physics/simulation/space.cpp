/*
 * Joins Box2D, which moves the solids, with the shape index, which finds trigger overlaps. Place
 * and Remove keep a shape's fixtures, its index entry and its body's list of shapes in step, and
 * wake the bodies nearby. Step ties the chains, runs Box2D, finishes each body, and then fills
 * _changes from both sources: overlaps from the index and collisions from Box2D's contacts.
 * Collisions are compared with those of the step before, so both lists stay sorted by shape ids.
 */
#include "engine/physics/simulation/space.h"

#include <iterator>

#include "engine/physics/simulation/fixtures.h"

namespace sim {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Static shapes share bodies: Box2D visits every body several times a step, but walks all of a body's fixtures to
/// change one of them.
constexpr uint32_t kShapesPerCarrier = 64;

bool ByShapes(const Contact& x, const Contact& y) { return x.ids < y.ids; }

b2Body* CreateStaticBody(b2World& world) {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

}  // namespace

Space::Space(Vec2 gravity, const LayerTable& layers)
    : _layers(layers), _world(ToBox2D(gravity)), _origin(CreateStaticBody(_world)) {
    _world.SetContactFilter(&_rules);
    _world.SetContactListener(&_rules);
}

void Space::Place(Shape& shape, const ShapeSettings& settings, std::span<const Convex> pieces) {
    if (shape.IsPlaced()) {
        const ShapeSettings& old = shape.settings;
        if (settings == old && std::equal(pieces.begin(), pieces.end(), shape.pieces.begin(), shape.pieces.end()))
            return;
        // Wakes the neighbours of the old place while the old bounds are still known; the call at
        // the end wakes those of the new one.
        WakeAround(shape);
        // These three decide which set, layer list and body the shape belongs to, so it is taken
        // out under its old settings and added afresh.
        if (settings.body != old.body || settings.isTrigger != old.isTrigger || settings.layer != old.layer)
            Remove(shape);
    }

    // Ids start at 1, as 0 means none yet, and they survive removal.
    if (shape.id == 0) shape.id = ++_lastShapeId;
    // Only a shape not yet placed is added, or the body would list it twice.
    if (settings.body && !shape.IsPlaced()) settings.body->_shapes.push_back(&shape);
    shape.settings = settings;
    shape.pieces.assign(pieces.begin(), pieces.end());
    shape.capsule = !pieces.empty() && pieces[0].count == 2;
    _index.Update(shape);
    if (settings.isTrigger) return;

    FitFixtures(shape, CarrierFor(shape));
    if (settings.body) settings.body->UpdateMass();
    WakeAround(shape);
}

void Space::Remove(Shape& shape) {
    if (!shape.IsPlaced()) return;
    WakeAround(shape);
    DestroyFixtures(shape);
    _index.Remove(shape);
    // The body is let go last: waking needs it, and its mass is worked out anew once the fixtures
    // are gone.
    if (Body* body = std::exchange(shape.settings.body, nullptr)) {
        std::erase(body->_shapes, &shape);
        body->UpdateMass();
    }
}

void Space::Forget(Shape& shape, std::vector<Contact>& ended) {
    Remove(shape);
    _index.Forget(shape, ended);
    // Dropped from the list as well as reported, so that the next step neither compares a dead
    // shape nor ends the contact again.
    std::erase_if(_collisions, [&](const Contact& contact) {
        if (contact.a != &shape && contact.b != &shape) return false;
        ended.push_back(contact);
        return true;
    });
}

b2Body& Space::CarrierFor(const Shape& shape) {
    if (shape.settings.body) return shape.settings.body->Native();
    if (!shape.fixtures.empty()) return *shape.fixtures[0]->GetBody();

    // Counts placings, not living shapes: numbers 0 to 63 share one carrier, and number 64 asks
    // for another.
    if (_staticPlacings++ % kShapesPerCarrier == 0) _staticCarrier = EmptyCarrier();
    return *_staticCarrier;
}

b2Body* Space::EmptyCarrier() {
    for (b2Body* carrier : _staticCarriers) {
        if (!carrier->GetFixtureList()) return carrier;
    }
    return _staticCarriers.emplace_back(CreateStaticBody(_world));
}

void Space::WakeAround(const Shape& shape) {
    if (shape.settings.isTrigger) return;
    _index.ForEachSolidNear(shape.bounds, [&](Shape& other) {
        if (!other.settings.body || !_layers.Meet(shape.settings.layer, other.settings.layer)) return;
        other.settings.body->Native().SetAwake(true);
    });
    // The search may pass over the shape's own body, if its layer does not meet itself, so that
    // body is woken separately.
    if (shape.settings.body) shape.settings.body->Native().SetAwake(true);
}

void Space::DestroyNative(b2Body& body) {
    _tethers.Forget(body);
    _world.DestroyBody(&body);
}

void Space::Step(float seconds) {
    // Comes before the world's step, so that the solver already has tethers to match the current
    // hinges.
    _tethers.Update();
    _world.Step(seconds, kVelocityIterations, kPositionIterations);

    // The bodies are gathered first, so that each can be fetched some bodies ahead of the one at hand.
    _steppedBodies.clear();
    for (b2Body* native = _world.GetBodyList(); native; native = native->GetNext()) {
        if (Body* body = OwnerOf<Body>(*native)) _steppedBodies.push_back(body);
    }
    _movedBodies.clear();
    for (size_t i = 0; i < _steppedBodies.size(); ++i) {
        constexpr size_t kBodies = 8;
        if (i + kBodies < _steppedBodies.size()) {
            const auto* place = reinterpret_cast<const char*>(_steppedBodies[i + kBodies]);
            __builtin_prefetch(place);
            __builtin_prefetch(place + 64);
        }
        // Reading _shapes touches the body itself, which was fetched four turns earlier: at i = 0
        // this asks for the shapes of body 4, and the lines above for body 8.
        if (i + kBodies / 2 < _steppedBodies.size())
            __builtin_prefetch(_steppedBodies[i + kBodies / 2]->_shapes.data());
        if (_steppedBodies[i]->FinishStep()) _movedBodies.push_back(_steppedBodies[i]);
    }

    _changes.begun.clear();
    _changes.ended.clear();
    _index.FindOverlaps(_changes);
    FindCollisions();
    // Overlaps and collisions were appended one after the other, so they are sorted here into one
    // order.
    std::sort(_changes.begun.begin(), _changes.begun.end(), ByShapes);
    std::sort(_changes.ended.begin(), _changes.ended.end(), ByShapes);
}

/// Compares pairs of shapes, not Box2D's contacts, which come and go as a shape's pieces or its body's type change.
void Space::FindCollisions() {
    // The old list is still sorted, as set_difference needs, because Forget erases from it without
    // reordering.
    std::swap(_collisions, _oldCollisions);
    _collisions.clear();
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Shape* a = OwnerOf<Shape>(*contact->GetFixtureA());
        Shape* b = OwnerOf<Shape>(*contact->GetFixtureB());
        const Vec2 point = FromBox2D(manifold.points[0]);
        const Vec2 normal = FromBox2D(manifold.normal);
        _collisions.push_back(Contact::Between(a, b, /*isTrigger=*/false, point, normal));
    }

    std::sort(_collisions.begin(), _collisions.end(), ByShapes);
    // Two shapes of several pieces can have several contacts. They are neighbours after the sort,
    // and one is kept, with its point and normal.
    _collisions.erase(std::unique(_collisions.begin(), _collisions.end(), std::mem_fn(&Contact::SameShapes)),
                      _collisions.end());

    // If the last step had pairs A and B and this one has B and C, then C begins and A ends.
    std::set_difference(_collisions.begin(), _collisions.end(), _oldCollisions.begin(), _oldCollisions.end(),
                        std::back_inserter(_changes.begun), ByShapes);
    std::set_difference(_oldCollisions.begin(), _oldCollisions.end(), _collisions.begin(), _collisions.end(),
                        std::back_inserter(_changes.ended), ByShapes);
}

}  // namespace sim
