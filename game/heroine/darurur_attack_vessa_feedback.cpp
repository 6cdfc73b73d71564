/*
 * Switches her burning particles and moves one tint value on the listed meshes, at once or over
 * time. The rise and the fade have separate handles but write the same value, so a caller who
 * changes direction must stop the other one first.
 */
#include "game/heroine/darurur_attack_vessa_feedback.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

REGISTER_COMPONENT(DarururAttackVessaFeedback);

void DarururAttackVessaFeedback::Describe(Schema<DarururAttackVessaFeedback>& schema) {
    using Self = DarururAttackVessaFeedback;
    schema.Field("meshRenderer", &Self::meshRenderer);
    schema.Field("particleBurn", &Self::particleBurn).Required();
    schema.Field("turnOffDuration", &Self::turnOffDuration);
    schema.Operation("PlayParticleBurn", &Self::PlayParticleBurn);
    schema.Operation("ChangeRedVariable", &Self::ChangeRedVariable);
    schema.Operation("ChangeColorWithTime", &Self::ChangeColorWithTime);
    schema.Operation("StopChangeColorWWithTime", &Self::StopChangeColorWWithTime);
    schema.Operation("TurnOffRedColor", &Self::TurnOffRedColor);
    schema.Operation("StopTurnOffAnim", &Self::StopTurnOffAnim);
}

void DarururAttackVessaFeedback::PlayParticleBurn(bool play) {
    // Lets a caller repeat the same request without starting or stopping the particles again.
    if (play == particleBurn->IsPlaying()) return;
    if (play) {
        particleBurn->Play();
    } else {
        particleBurn->Stop();
    }
}

void DarururAttackVessaFeedback::ChangeColorWithTime(float duration) {
    Restart(_ChangeColorWithTimeCoroutine, ChangeColorWithTimeAnim(duration));
}

// The fade takes its length from turnOffDuration, whereas the caller gives the length of the rise.
void DarururAttackVessaFeedback::TurnOffRedColor() { Restart(_turnOffRedColorCoroutine, TurnOffRedColorAnim()); }
