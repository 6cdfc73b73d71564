/*
 * Turns box, capsule, circle and polygon measures into convex pieces and keeps the matching shape
 * in the physics space up to date. Setters and transform changes mark a collider stale;
 * Synchronize then has Pieces call the subclass's AddPieces with a map to the body's space, or to
 * the world if there is no body, and places the result. Bounds, ClosestPoint and Contains build
 * their own pieces from the current transform instead, so they do not wait for Synchronize. A
 * shape that is not sound yields no pieces and is taken out of the space.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr std::string_view kUnsound = "the shape has no area, crosses itself or holds something that is not a number";

/// From the object's space to its body's, which has no scale. Made of local places alone, it does not change by a bit
/// when the body moves.
Affine MapToBody(const SceneObject& object, const SceneObject& bodyObject) {
    // The recursion climbs to the body's object, which must be this object or an ancestor, and
    // takes nothing but the scale from it. A child at local (2, 0) under a body of scale 3 lands
    // at (6, 0), wherever the body is.
    if (&object == &bodyObject) return Affine::From(Vec2(0.0f), 0.0f, object.Scale());
    return MapToBody(*object.Parent(), bodyObject) *
           Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

std::optional<sim::OneWay> OneWayOf(const Collider& collider, const Affine& map) {
    if (!collider.IsOneWay()) return std::nullopt;
    // The arc is split evenly to both sides of up: 160 degrees leaves 80 on each, kept as a cosine
    // of about 0.17.
    return sim::OneWay{Normalized(map.y), std::cos(collider.Get<OneWayPlatform>()->SurfaceArc() / 2.0f * kDegToRad)};
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(OneWayPlatform);

void Collider::Describe(Schema<Collider>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    schema.Property("offset", &Collider::Offset, &Collider::SetOffset);
    schema.Property("material", &Collider::Material, &Collider::SetMaterial);
}

Collider::Collider() : PhysicsComponent(Stage::Colliders) {}

Collider::~Collider() = default;

RigidBody* Collider::Body() const { return RigidBody::Above(Object()); }

bool Collider::IsOneWay() const {
    const OneWayPlatform* platform = Get<OneWayPlatform>();
    // A platform that is switched off leaves the collider solid from all sides.
    return platform && platform->IsLive();
}

Rect Collider::Bounds() const {
    const std::span<const sim::Convex> pieces = BareWorldPieces();
    // Without sound pieces, this is a rectangle of no size at the object's position.
    return pieces.empty() ? Rect{Position(), Position()} : sim::BoundsOf(pieces);
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    sim::Gap nearest{kInfinity, Position()};
    if (!Check(sim::IsSane(point), "the point is not a number")) return nearest.point;
    // The point is measured as a circle of radius 0 against each piece, and the smallest gap wins.
    for (const sim::Convex& piece : BareWorldPieces()) {
        const sim::Gap gap = sim::MeasureGap(sim::Convex::Circle(point, 0.0f), piece);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    // A gap of 0 or less means the point is inside. It is returned unchanged, bit for bit, because
    // Contains compares for exact equality.
    return nearest.distance <= 0.0f ? point : nearest.point;
}

bool Collider::Contains(Vec2 point) const { return ClosestPoint(point) == point; }

std::span<sim::Convex> Collider::Pieces(const Affine& objectMap) const {
    // One buffer serves all colliders and spares an allocation per call. Use or copy the result
    // before asking another collider.
    static std::vector<sim::Convex> pieces;
    pieces.clear();
    // The offset goes through the map, so an offset of (1, 0) under a scale of 2 moves the pieces
    // by 2.
    AddPieces({objectMap.x, objectMap.y, objectMap.Point(offset)}, pieces);
    // One unsound piece discards them all: a shape is placed whole or not at all.
    if (!std::all_of(pieces.begin(), pieces.end(), std::mem_fn(&sim::Convex::IsSound))) pieces.clear();
    return pieces;
}

std::span<const sim::Convex> Collider::BareWorldPieces() const {
    const std::span<sim::Convex> pieces = Pieces(Object().ToWorld());
    for (sim::Convex& piece : pieces) {
        // Polygon pieces carry the skin in their radius, as BoxCollider::AddPieces shows; circles
        // and capsules are built without it, so nothing is taken off them. Writing in place is
        // fine, since Pieces has just refilled the buffer.
        if (piece.IsPolygon()) piece.radius -= sim::kSkin;
    }
    return pieces;
}

void Collider::OnLoaded() { Require(!Pieces({}).empty(), kUnsound); }

void Collider::OnDestroy() {
    if (_shape) PhysicsSystem::Get().Forget(*_shape);
}

void Collider::OnTransformChanged() {
    // A step moves a collider together with its body.
    if (!PhysicsSystem::Get().IsWritingTransforms()) MarkStale();
}

void Collider::Synchronize(PhysicsSystem& physics) {
    RigidBody* body = Body();
    // The body component may exist before its simulated body does, and counts as off until then.
    const bool bodyIsOff = body && !(body->_body && body->_body->Settings().enabled);
    if (!IsLive() || bodyIsOff) {
        // The shape leaves the space but the object is kept, so switching on again places the same
        // one.
        if (_shape) physics.Space().Remove(*_shape);
        return;
    }

    if (!_shape) _shape = std::make_unique<sim::Shape>(this);
    // Relative to a body, the pieces stay the same while it moves. Without one they are fixed in
    // the world, so a moved object has to be placed again.
    const Affine map = body ? MapToBody(Object(), body->Object()) : Object().ToWorld();
    const std::span<const sim::Convex> pieces = Pieces(map);
    // Remembering the last outcome logs the error once when the shape turns unsound, not at each
    // synchronization.
    const bool wasUnsound = std::exchange(_unsound, pieces.empty());
    if (_unsound) {
        physics.Space().Remove(*_shape);
        if (!wasUnsound) LogError(kUnsound);
        return;
    }

    _lastBody = body;
    const sim::ShapeSettings settings{.body = body ? body->_body.get() : nullptr,
                                      .material = material.Get(),
                                      .oneWay = OneWayOf(*this, map),
                                      .layer = Object().Layer(),
                                      .isTrigger = isTrigger};
    physics.Space().Place(*_shape, settings, pieces);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    schema.Property("edgeRadius", &BoxCollider::EdgeRadius, &BoxCollider::SetEdgeRadius);
}

void BoxCollider::AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const {
    // A negative size gives the same box as a positive one.
    const Rect rect = Rect::Around(Vec2(0.0f), glm::abs(size));
    // The skin is there even without an edge radius, and a negative edge radius counts as 0.
    pieces.push_back(sim::Convex::Box(rect, sim::kSkin + std::max(edgeRadius, 0.0f)).Mapped(map));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Property("size", &CapsuleCollider::Size, &CapsuleCollider::SetSize);
}

void CapsuleCollider::AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const {
    constexpr float kShortestShaft = 0.002f;
    // Adding nothing makes Pieces return empty, which callers treat as an unsound shape.
    if (!sim::IsSane(size)) return;

    // At scale 1 the default size (0.5, 1) gives a radius of 0.25 and a half shaft of 0.5 - 0.25 =
    // 0.25, so the ends' centers lie 0.25 above and below the origin.
    const float radius = Length(map.x * size.x) / 2.0f;
    const float halfShaft = Length(map.y * size.y) / 2.0f - radius;
    const Vec2 toEnd = Normalized(map.y) * halfShaft;
    // A size of (1, 0.5) makes the half shaft -0.25 and so ends up here as a circle of radius 0.5.
    // The small minimum also keeps out capsules whose ends all but coincide.
    pieces.push_back(halfShaft < kShortestShaft ? sim::Convex::Circle(map.origin, radius)
                                                : sim::Convex::Capsule(map.origin - toEnd, map.origin + toEnd, radius));
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

void CircleCollider::AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const {
    // A radius of 0.5 under a scale of (1, 2) becomes 1.
    pieces.push_back(sim::Convex::Circle(map.origin, radius * std::max(Length(map.x), Length(map.y))));
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>();
    schema.Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);
}

PolygonCollider::PolygonCollider() = default;

PolygonCollider::~PolygonCollider() = default;

void PolygonCollider::SetPoints(const std::vector<Vec2>& value) {
    // The outline is cut up once here, so that AddPieces has only to map the result. Points and
    // pieces must change together.
    _pieces = sim::Decompose(value);
    Change(points, value);
}

void PolygonCollider::AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const {
    for (const sim::Convex& piece : _pieces) pieces.push_back(piece.Mapped(map));
}

void OneWayPlatform::Describe(Schema<OneWayPlatform>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("surfaceArc", &OneWayPlatform::surfaceArc);
}

void OneWayPlatform::MarkCollidersStale() {
    // Whether a collider is one-way is read when it synchronizes, so a switch of the platform
    // takes effect through this.
    for (Collider* collider : Object().GetAll<Collider>()) collider->MarkStale();
}
