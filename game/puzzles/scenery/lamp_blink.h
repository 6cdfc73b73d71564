#pragma once

#include "engine/scene/component.h"

/// Tells a background lamp's animator whether it is lit, and whether it blinks.
class LampBlink : public Component {
public:
    static void Describe(Schema<LampBlink>& schema);

private:
    void OnEnable() override;

    bool on = false;
    bool blinking = false;
};
