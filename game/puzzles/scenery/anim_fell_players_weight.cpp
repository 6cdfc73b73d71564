/*
 * Lowers an object by a set distance when the player enters the trigger and takes it back to its
 * rest position when she leaves. Both moves run through MoveTo and share one routine handle, and
 * each starts from wherever the object is at that moment.
 */
#include "game/puzzles/scenery/anim_fell_players_weight.h"

#include "engine/physics/collider.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(AnimFellPlayersWeight);

void AnimFellPlayersWeight::Describe(Schema<AnimFellPlayersWeight>& schema) {
    schema.Field("_objectTransform", &AnimFellPlayersWeight::_objectTransform).Required();
    schema.Field("_totalDuration", &AnimFellPlayersWeight::_totalDuration);
    schema.Field("_displacement", &AnimFellPlayersWeight::_displacement);
    schema.Field("_curve", &AnimFellPlayersWeight::_curve);
    schema.Field("OnEnterCollision", &AnimFellPlayersWeight::OnEnterCollision);
    schema.Field("OnExitCollision", &AnimFellPlayersWeight::OnExitCollision);
}

void AnimFellPlayersWeight::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Player)) Restart(_onPlayerCoroutine, OnPlayerCoroutine());
}

void AnimFellPlayersWeight::OnTriggerExit(Collider& other) {
    // Leaving while the object is inactive starts no routine, and raises no exit event either.
    if (!other.HasTag(tags::Player) || !Object().IsActive()) return;
    Restart(_onPlayerCoroutine, MoveTo(_orinalPosition));
    OnExitCollision.Raise(true);
}

Routine AnimFellPlayersWeight::OnPlayerCoroutine() {
    OnEnterCollision.Raise(true);
    // From the rest height, and not from where it is, or hopping on it would drive it ever lower.
    const Vec2 lowest = _orinalPosition + kDown * _displacement;
    co_await MoveTo(lowest);
    // Settles the object on the exact spot even if the curve does not end at 1. With a
    // displacement of 2 and a curve that ends at 0.9, the move from rest alone would stop at 1.8.
    _objectTransform->SetPosition(lowest);
}

Routine AnimFellPlayersWeight::MoveTo(Vec2 end) {
    // Start and end are captured by value, since the steps run after this call has returned.
    return Over(_totalDuration, [this, start = _objectTransform->Position(), end](float t) {
        _objectTransform->SetPosition(Lerp(start, end, _curve.Evaluate(t)));
    });
}
