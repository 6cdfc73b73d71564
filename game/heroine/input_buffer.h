#pragma once

enum class InputBufferType { JUMP, INTERACT, ROTATE_SPIRITS, PUT_IN_SPIRITS, PUT_OUT_SPIRITS, CONTINUE_DIALOGUE, SKIP };

/// A press that came too early, kept until it can act or has grown too old.
struct InputBuffer {
    InputBufferType type = InputBufferType::JUMP;
    float maxTime = 0.0f;
    float currentTime = 0.0f;
};
