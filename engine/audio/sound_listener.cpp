/*
 * Makes the component the audio system's listener whenever it is enabled.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/audio_system.h"

REGISTER_COMPONENT(SoundListener);

void SoundListener::OnEnable() { AudioSystem::Get().SetListener(*this); }
