#pragma once

#include "engine/scene/component.h"

/// The ear, usually on the main camera. Of several, the one enabled last listens.
class SoundListener : public Component {
private:
    void OnEnable() override;
};
