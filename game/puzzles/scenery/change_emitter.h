#pragma once

#include "engine/scene/component.h"

class SoundEmitter;

/// Lets an event set one of a sound's parameters.
class ChangeEmitter : public Component {
public:
    static void Describe(Schema<ChangeEmitter>& schema);

    void ChangeEmitterParamter(float value);

private:
    Ref<SoundEmitter> sfx_Emitter;
    int indexParamter = 0;
};
