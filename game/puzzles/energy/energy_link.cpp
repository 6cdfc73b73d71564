/*
 * Draws a quad in world coordinates between a receiver and the neighbour that feeds it. Without a
 * feeder, LateUpdate puts both ends on the receiver, and Draw then adds nothing.
 */
#include "game/puzzles/energy/energy_link.h"

#include "game/puzzles/energy/energy_receiver.h"

REGISTER_COMPONENT(EnergyLink);

void EnergyLink::Describe(Schema<EnergyLink>& schema) {
    schema.Extends<Renderer>();
    schema.Field("receiver", &EnergyLink::receiver).Required();
    schema.Field("width", &EnergyLink::width);
}

void EnergyLink::LateUpdate() {
    const EnergyReceiver* feeder = receiver->Feeder();
    const Vec2 to = receiver->Position();
    const Vec2 from = feeder ? feeder->Position() : to;
    if (from == _from && to == _to) return;
    _from = from;
    _to = to;
    values.SetFloat("_Length", Distance(from, to));
    InvalidateBounds();
}

Rect EnergyLink::LocalBounds() const { return Rect{_from, _from}.Including(_to).Grown(width); }

void EnergyLink::Draw(DrawList& list) {
    // Equal ends have no direction to normalize, so an unfed link stops here.
    if (_from == _to) return;
    // Half the width goes to each side: 0.3 gives 0.15.
    const Vec2 side = Perpendicular(Normalized(_to - _from)) * (0.5f * width);
    const auto corner = [this](Vec2 position, Vec2 local) {
        return Vertex{.position = position, .color = color, .local = local};
    };
    const Vertex corners[] = {corner(_from - side, {0.0f, 0.0f}), corner(_to - side, {1.0f, 0.0f}),
                              corner(_to + side, {1.0f, 1.0f}), corner(_from + side, {0.0f, 1.0f})};
    list.AddQuad({}, corners);
}
