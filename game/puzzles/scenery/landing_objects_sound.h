#pragma once

#include "engine/scene/component.h"

class Objects;
class ParticleSystem;
class RigidBody;
class ShakeCamInAnimation;
class SoundEmitter;

/// The sound, the dust and the shake of a loose piece that falls and lands.
class LandingObjectsSound : public Component {
public:
    static void Describe(Schema<LandingObjectsSound>& schema);

private:
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void ProbeGround();

    Ref<RigidBody> rb2D;
    Ref<Objects> thisObjects;
    /// Its first parameter, if it has one, is the strength of the impact.
    Ref<SoundEmitter> sfx_Landing;
    Ref<SoundEmitter> sfx_Fall;
    Ref<ParticleSystem> particle_Landing;
    Ref<ShakeCamInAnimation> shakeCam;
    float velocityMaxParameter = 5.0f;

    std::optional<Vec2> _probedAt;
    float _lastYVelocity = 0.0f;
    bool _playerFall = false;
};
