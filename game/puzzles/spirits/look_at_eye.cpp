/*
 * Turns the object by its offset from the target each time UpdateScript is called.
 */
#include "game/puzzles/spirits/look_at_eye.h"

REGISTER_COMPONENT(LookAtEye);

void LookAtEye::Describe(Schema<LookAtEye>& schema) {
    schema.Field("target", &LookAtEye::target).Required();
    schema.Field("startDistance", &LookAtEye::startDistance);
    schema.Field("enable", &LookAtEye::enable);
    schema.Status("localPos", &LookAtEye::localPos);
    schema.Operation("UpdateScript", &LookAtEye::UpdateScript);
}

void LookAtEye::UpdateScript() {
    localPos = Position() - target->Position();
    if (!enable) return;
    const bool near = std::abs(localPos.x) <= startDistance && std::abs(localPos.y) <= startDistance;
    // -localPos points from the eye to the target, so a target straight below gives 0. Very near,
    // small moves would swing the angle widely.
    Object().SetRotation(near ? 0.0f : SignedAngle(kDown, -localPos));
}
