#include "engine/audio/audio_system.h"

#include "engine/audio/sound_listener.h"
#include "engine/scene/world.h"

REGISTER_SYSTEM(AudioSystem, SystemOrder::Audio);

AudioSystem::AudioSystem() {
    if (World::Get().Options().windowed && !_mixer.OpenSpeakers()) Log::Info("No sound device: playing silently");
}

const SoundBank& AudioSystem::Bank() {
    if (!_bank) _bank.emplace(World::Get().Options().assetsDir + "/audio");
    return *_bank;
}

void AudioSystem::Attach(std::weak_ptr<Sound> sound, SceneObject& object) {
    _attachments.push_back({std::move(sound), &object});
}

void AudioSystem::SetListener(SoundListener& listener) { _listener = &listener; }

void AudioSystem::EndFrame() {
    std::erase_if(_attachments, [](const Attachment& entry) { return entry.sound.expired() || !entry.object; });
    for (const Attachment& entry : _attachments) entry.sound.lock()->position = entry.object->Position();
    // With its listener gone the ear stays where it was, so that a scene's last sounds do not leap in volume.
    if (_listener) _mixer.listener = _listener->Position();
    _mixer.Update(Time::RealDelta());
}
