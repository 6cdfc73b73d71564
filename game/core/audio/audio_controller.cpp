/*
 * Turns scene operations into parameter changes on one emitter. Texts pass through Parse to become
 * an index and a value, and the plain setters then use Differs to drop a change that would alter
 * nothing. The step up, the step down and the raise-only setter work from the value that the
 * emitter holds now.
 */
#include "game/core/audio/audio_controller.h"

#include "game/core/audio/parameter_text.h"

REGISTER_COMPONENT(AudioController);

namespace {

constexpr float kWaitToPlay = 0.1f;  // seconds

}  // namespace

void AudioController::Describe(Schema<AudioController>& schema) {
    schema.Field("music", &AudioController::music).Required();
    schema.Field("__testMusicFloat", &AudioController::__testMusicFloat);
    schema.Field("test", &AudioController::test);
    schema.Status("IsPlaying", &AudioController::IsPlaying);
    schema.Operation("PlayMusic", &AudioController::PlayMusic);
    schema.Operation("StopMusic", &AudioController::StopMusic);
    schema.Operation("ChangeMusic", &AudioController::ChangeMusic);
    // The method is overloaded, so the lambda picks the text form, and the unary plus turns it
    // into a plain function pointer.
    schema.Operation(
        "ChangeMusicSpecificParameters",
        +[](AudioController& self, std::string_view text) { self.ChangeMusicSpecificParameters(text); });
    schema.Operation("ChangeMusicSpecificParametersInt", &AudioController::ChangeMusicSpecificParametersInt);
    schema.Operation("ChangeMusicSpecificParametersTest", &AudioController::ChangeMusicSpecificParametersTest);
    schema.Operation("ChangeMusicAddSpecificParameters", &AudioController::ChangeMusicAddSpecificParameters);
    schema.Operation("ChangeMusicSubSpecificParameters", &AudioController::ChangeMusicSubSpecificParameters);
    schema.Operation("ChangeMusicParameters", &AudioController::ChangeMusicParameters);
    schema.Operation("ChangeMusicParametersToincrease", &AudioController::ChangeMusicParametersToincrease);
    schema.Operation("ChangeMusicParametersSubSection", &AudioController::ChangeMusicParametersSubSection);
    schema.Operation("ChangeMusicZizareSectionParameters", &AudioController::ChangeMusicZizareSectionParameters);
    schema.Operation("ChangeMusicDungeonIntencityParameters", &AudioController::ChangeMusicDungeonIntencityParameters);
}

void AudioController::PlayMusic() { StartRoutine(PlayMusicWait()); }

Routine AudioController::PlayMusicWait() {
    // The wait comes before the test for silence. Of two calls close together, the later one finds
    // the music playing and leaves it alone.
    co_await Seconds(kWaitToPlay);
    music->PlayIfSilent();
}

void AudioController::ChangeMusicSpecificParameters(int index, float value) {
    if (Differs({index, value})) music->SetParameter(index, value);
}

void AudioController::ChangeMusicSpecificParameters(std::string_view text) {
    if (const auto change = Parse(text)) ChangeMusicSpecificParameters(change->index, change->value);
}

void AudioController::ChangeMusicSpecificParametersInt(std::string_view text) {
    const auto change = Parse(text);
    // The comparison is with the stored, unrounded value: a repeated "12.5" stops here, while
    // "12.4" goes on although both round to 2.
    if (!change || !Differs(*change)) return;
    music->SetParameter(change->index, change->value);
    // With "12.5", parameter 1 keeps 2.5 and the playing music is sent 2; with "13.5" it is sent
    // 4.
    music->SendParameter(change->index, std::nearbyint(change->value));
}

void AudioController::ChangeMusicAddSpecificParameters(int index) {
    if (music->CheckParameter(index)) music->SetParameter(index, GetParamenter(index) + 1.0f);
}

void AudioController::ChangeMusicSubSpecificParameters(int index) {
    const float value = GetParamenter(index);
    // The test is on the value before the step: 1 goes down to 0, and 0 stays.
    if (value > 0.0f) music->SetParameter(index, value - 1.0f);
}

void AudioController::ChangeMusicParametersToincrease(float value) {
    // The section can only go up by this route: at 3, a 2 or a 3 changes nothing and a 4 is set.
    if (music->CheckParameter(kSection) && value > GetParamenter(kSection)) music->SetParameter(kSection, value);
}

std::optional<AudioController::Change> AudioController::Parse(std::string_view text) const {
    // One character is the whole index, so "112" means parameter 1 with the value 12. The test for
    // empty text must come first, as text[0] is read next. A lone "1" leaves nothing for the
    // value, fails to parse and is logged.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        if (const auto value = ParseParameterValue(text.substr(1))) return Change{text[0] - '0', *value};
    }
    LogError(fmt::format("\"{}\" is not a digit followed by a number", text));
    return std::nullopt;
}

bool AudioController::Differs(Change change) const {
    // The index is checked first, so that a refused one is never read. The comparison is exact,
    // and the slightest difference counts as a change.
    return music->CheckParameter(change.index) && GetParamenter(change.index) != change.value;
}
