#pragma once

#include "engine/scene/component.h"

/// Lets a portal's events switch its effect on and off.
class EnablePortalParticles : public Component {
public:
    static void Describe(Schema<EnablePortalParticles>& schema);

    void SpawnParticle() { particle->SetActive(true); }
    void ResetParticle() { particle->SetActive(false); }

private:
    Ref<SceneObject> particle;
};
