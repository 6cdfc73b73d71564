#pragma once

#include "engine/audio/sound_path.h"

namespace Quellmark::Corvane::Dialogue {

/// A component on or below a writer's object that hears what the writer does.
class IWriterListener {
public:
    /// The player asked to go on while a line was up.
    virtual void OnInput() = 0;
    virtual void OnStart(const SoundPath& sound) = 0;
    /// The writer begins to wait for the player.
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnEnd(bool stopAudio) = 0;
    virtual void OnAllWordsWritten() = 0;
    virtual void OnGlyph() = 0;
    virtual void OnVoiceover(const SoundPath& voice) = 0;

protected:
    ~IWriterListener() = default;
};

}  // namespace Quellmark::Corvane::Dialogue
