#pragma once

#include "engine/scene/component.h"

/// The lights that change at the finale of the credits.
class CreditsLights : public Component {
public:
    static void Describe(Schema<CreditsLights>& schema);

    /// Switches each on if it is off, and off if it is on.
    void FinalLights();

private:
    std::vector<Ref<SceneObject>> lights;
};
