/*
 * Runs a rising and a falling ramp over one sound parameter, one step a frame. Both share a single
 * routine handle, so starting either replaces the other. The speeds are read afresh at each step,
 * so a new speed also acts on a ramp that is under way.
 */
#include "game/core/audio/set_audio_parameter.h"

REGISTER_COMPONENT(SetAudioParameter);

void SetAudioParameter::Describe(Schema<SetAudioParameter>& schema) {
    schema.Field("sfx", &SetAudioParameter::sfx).Required();
    schema.Field("_onAnimSpeed", &SetAudioParameter::_onAnimSpeed);
    schema.Field("_offAnimSpeed", &SetAudioParameter::_offAnimSpeed);
    schema.Operation("PlayOn", &SetAudioParameter::PlayOn);
    schema.Operation("PlayOff", &SetAudioParameter::PlayOff);
    schema.Operation("SetSpeedOn", &SetAudioParameter::SetSpeedOn);
    schema.Operation("SetSpeedOff", &SetAudioParameter::SetSpeedOff);
    schema.Operation("SetParam", &SetAudioParameter::SetParam);
}

void SetAudioParameter::PlayOn(float start) { Restart(_ramp, Rise(start)); }

void SetAudioParameter::PlayOff(float start) { Restart(_ramp, Fall(start)); }

Routine SetAudioParameter::Rise(float level) {
    // At a speed of 2, a rise from 0 takes half a second. A start of 1 or more skips the loop, and
    // a speed of 0 holds the level where it is.
    for (; level < 1.0f; level += Time::Delta() * _onAnimSpeed) {
        SetParam(level);
        co_await NextFrame();
    }
    // The steps seldom land on 1 exactly, so the end value is set by itself.
    SetParam(1.0f);
}

Routine SetAudioParameter::Fall(float level) {
    for (; level > 0.0f; level -= Time::Delta() * _offAnimSpeed) {
        SetParam(level);
        co_await NextFrame();
    }
    SetParam(0.0f);
}
