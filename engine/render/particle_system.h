#pragma once

#include "engine/render/particle_cloud.h"
#include "engine/render/renderer.h"

/// Emits and draws particles; its settings are those of ParticleSettings. Out of sight it does no work, and catches
/// up when it is next seen or asked.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    // These three also reach the systems on the active objects below this one.
    /// Starts a cycle of emission. A system that loops and is emitting just goes on.
    void Play();
    /// Stops emitting. The particles live out their lives.
    void Stop();
    void Clear();

    void Emit(int count);

    /// From Play until Stop, or until a system that does not loop has lost its last particle.
    bool IsPlaying();
    int ParticleCount();

    /// Plays whenever it is enabled.
    bool playOnAwake = true;
    /// Starts out as if it had been looping for long.
    bool prewarm = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    Affine DrawTransform() const override { return worldSpace ? Affine{} : Emitter(); }
    void OnSeen() override { CatchUp(); }

    void PlayAlone();
    void CatchUp();
    /// The object's place, turn and mirroring, without its size.
    Affine Emitter() const;

    ParticleCloud _cloud{0};
    double _caughtUpTo = 0.0;
    bool _stopped = true;
};
