#include "game/dialogue/write_audio.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(WriteAudio);

void WriteAudio::Describe(Schema<WriteAudio>& schema) {
    schema.Field("glyphEvent", &WriteAudio::glyphEvent);
    schema.Field("skipEvent", &WriteAudio::skipEvent);
    schema.Status("voice", [](WriteAudio& audio) { return audio.HeardVoice(); });
}

void WriteAudio::Play(const SoundPath& sound) { Audio::PlayOneShot(sound); }

void WriteAudio::OnVoiceover(const SoundPath& voice) {
    if (!voice) return;
    _voice = voice;
    _voiceSound = Audio::PlayOneShot(voice);
}

std::string WriteAudio::HeardVoice() const {
    const auto sound = _voiceSound.lock();
    return sound && sound->IsPlaying() ? _voice.Text() : std::string();
}

void WriteAudio::OnEnd(bool stopAudio) {
    if (stopAudio) Stop();
}

void WriteAudio::OnGlyph() {
    // A skipped line shows a hundred glyphs in one frame, and their ticks would add up to a bang.
    if (std::exchange(_lastGlyphFrame, Time::Frame()) != Time::Frame()) Play(glyphEvent);
}

}  // namespace Quellmark::Corvane::Dialogue
