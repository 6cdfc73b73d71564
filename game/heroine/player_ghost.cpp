/*
 * Plays one after-image in a loop, advanced by calls to UpdateGhost(). Time runs up from a
 * negative delay; at zero the ghost copies her meshes and place, then fades out over _duration and
 * starts again.
 */
#include "game/heroine/player_ghost.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/framework/mathfx.h"

REGISTER_COMPONENT(PlayerGhost);

namespace {

constexpr float kFirstAlpha = 0.75f;
constexpr float kLastHue = 0.2f;

}  // namespace

void PlayerGhost::Describe(Schema<PlayerGhost>& schema) {
    schema.Field("thisMeshRenderer", &PlayerGhost::thisMeshRenderer);
    schema.Field("_duration", &PlayerGhost::_duration);
    schema.Status("animating", &PlayerGhost::animating);
    schema.Operation("SetDelay", &PlayerGhost::SetDelay);
    schema.Operation("SetDuration", &PlayerGhost::SetDuration);
}

void PlayerGhost::UpdateGhost() {
    _time += Time::Delta();
    if (_time < 0.0f) return;

    // Yields the old flag while raising it, so TakeCopy() runs once per cycle, on its first step.
    const bool fading = std::exchange(animating, true);
    if (!fading) TakeCopy();
    Object().SetPosition(_position);
    SetValue("_Alpha", Lerp(kFirstAlpha, 0.0f, Progress(_time, _duration)));
    SetHue(Mathfx::Coserp(0.0f, kLastHue, Progress(_time, _duration)));

    if (fading && _time >= _duration) {
        // Subtracting keeps the overshoot: 0.52 of a 0.5 second fade leaves 0.02, so the ghosts
        // stay evenly spaced.
        _time -= _duration;
        animating = false;
        SetHue(0.0f);
    }
}

void PlayerGhost::TakeCopy() {
    // Stops at the shorter list. The ghost ends up with the position and scale of the last part
    // copied.
    for (size_t i = 0; i < std::min(playerMeshFilter.size(), thisMeshRenderer.size()); ++i) {
        const MeshRenderer& part = *playerMeshFilter[i];
        thisMeshRenderer[i]->EditMesh() = part.GetMesh();
        _position = part.Position();
        Object().SetLocalScale(part.Object().Scale());
    }
}

void PlayerGhost::SetValue(std::string_view name, float value) {
    for (const Ref<MeshRenderer>& renderer : thisMeshRenderer) renderer->values.SetFloat(name, value);
}
