#include "game/dialogue/write_audio.h"

#include "engine/audio/audio.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(WriteAudio);

void WriteAudio::Describe(Schema<WriteAudio>& schema) {
    schema.Field("glyphEvent", &WriteAudio::glyphEvent);
    schema.Field("skipEvent", &WriteAudio::skipEvent);
}

void WriteAudio::Play(const SoundPath& sound) { Audio::PlayOneShot(sound); }

void WriteAudio::OnEnd(bool stopAudio) {
    if (stopAudio) Stop();
}

void WriteAudio::OnGlyph() {
    // A skipped line shows a hundred glyphs in one frame, and their ticks would add up to a bang.
    if (std::exchange(_lastGlyphFrame, Time::Frame()) != Time::Frame()) Play(glyphEvent);
}

}  // namespace Quellmark::Corvane::Dialogue
