#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/dialogue/writer_listener.h"

class Sound;

namespace Quellmark::Corvane::Dialogue {

/// The sounds of a say dialog. They are all one-shots, so there is never anything to pause or stop. The latest voice
/// is watched, not held: `voice` reads its path while it is heard, and is empty once it is over.
class WriteAudio : public Component, public IWriterListener {
public:
    static void Describe(Schema<WriteAudio>& schema);

    virtual void Play(const SoundPath& sound);
    virtual void Pause() {}
    virtual void Stop() {}
    virtual void Resume() {}

    void OnInput() override { Play(skipEvent); }
    void OnStart(const SoundPath& sound) override { Play(sound); }
    void OnPause() override { Pause(); }
    void OnResume() override { Resume(); }
    void OnEnd(bool stopAudio) override;
    void OnAllWordsWritten() override {}
    void OnGlyph() override;
    void OnVoiceover(const SoundPath& voice) override;

    std::string HeardVoice() const;

private:
    SoundPath glyphEvent;
    SoundPath skipEvent;

    uint64_t _lastGlyphFrame = 0;
    SoundPath _voice;
    std::weak_ptr<const Sound> _voiceSound;
};

}  // namespace Quellmark::Corvane::Dialogue
