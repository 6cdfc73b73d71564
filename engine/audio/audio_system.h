#pragma once

#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/system.h"

class SceneObject;
class SoundListener;

/// Joins the mixer to the World: it opens the speakers of a windowed run, carries sounds along with their objects,
/// and moves everything on once a frame. To hear a headless run, see Mixer::StartCapture.
class AudioSystem : public Service<AudioSystem> {
public:
    AudioSystem();

    Mixer& GetMixer() { return _mixer; }
    const SoundBank& Bank();

    void Attach(std::weak_ptr<Sound> sound, SceneObject& object);
    void SetListener(SoundListener& listener);

private:
    struct Attachment {
        std::weak_ptr<Sound> sound;
        Ref<SceneObject> object;
    };

    void EndFrame() override;

    Mixer _mixer;
    std::optional<SoundBank> _bank;
    std::vector<Attachment> _attachments;
    Ref<SoundListener> _listener;
};
