#pragma once

#include "engine/scene/component.h"
#include "game/dialogue/writer_listener.h"

namespace Quellmark::Corvane::Dialogue {

/// The sounds of a say dialog. They are all one-shots, so there is never anything to pause or stop.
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
    void OnVoiceover(const SoundPath& voice) override { Play(voice); }

private:
    SoundPath glyphEvent;
    SoundPath skipEvent;

    uint64_t _lastGlyphFrame = 0;
};

}  // namespace Quellmark::Corvane::Dialogue
