#pragma once

#include "engine/scene/component.h"
#include "game/heroine/shared_material_value.h"

class ParticleSystem;

/// What the boss's light does to her: embers, and a red tint from 0 (none) to 1 (burnt through).
class DarururAttackVessaFeedback : public Component {
public:
    static void Describe(Schema<DarururAttackVessaFeedback>& schema);

    void PlayParticleBurn(bool play);
    void ChangeRedVariable(float value) { Tint().Set(value); }

    // The rise and the fade do not stop each other.
    void ChangeColorWithTime(float duration);
    void StopChangeColorWWithTime() { _ChangeColorWithTimeCoroutine.Stop(); }
    void TurnOffRedColor();
    void StopTurnOffAnim() { _turnOffRedColorCoroutine.Stop(); }

private:
    SharedMaterialValue Tint() const { return {meshRenderer, "_DarururDead"}; }
    Routine ChangeColorWithTimeAnim(float duration) const { return Tint().FadeTo(1.0f, duration); }
    Routine TurnOffRedColorAnim() const { return Tint().FadeTo(0.0f, turnOffDuration); }

    std::vector<Ref<MeshRenderer>> meshRenderer;
    Ref<ParticleSystem> particleBurn;
    float turnOffDuration = 0.5f;

    RoutineHandle _ChangeColorWithTimeCoroutine;
    RoutineHandle _turnOffRedColorCoroutine;
};
