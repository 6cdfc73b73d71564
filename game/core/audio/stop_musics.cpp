/*
 * Stops a configured list of emitters, rearms a set of triggers, and sets parameters by name for
 * the audio system as a whole, not for one emitter. The text operation splits its argument and
 * hands the parts to the float one.
 */
#include "game/core/audio/stop_musics.h"

#include "engine/audio/audio.h"
#include "game/core/audio/parameter_text.h"
#include "game/core/save/reset_triggers_on_save.h"

REGISTER_COMPONENT(StopMusics);

void StopMusics::Describe(Schema<StopMusics>& schema) {
    schema.Field("musics", &StopMusics::musics);
    schema.Field("triggersToReset", &StopMusics::triggersToReset);
    schema.Operation("SetupTriggers", &StopMusics::SetupTriggers);
    schema.Operation("StopAllMusic", &StopMusics::StopAllMusic);
    schema.Operation("ChangeMusicSpecificParameters", &StopMusics::ChangeMusicSpecificParameters);
    schema.Operation("ChangeMusicSpecificParametersFloat", &StopMusics::ChangeMusicSpecificParametersFloat);
}

void StopMusics::StopAllMusic() {
    for (const Ref<SoundEmitter>& music : musics) music->Stop();
}

void StopMusics::SetupTriggers() {
    // The reference is optional; without it the operation does nothing.
    if (triggersToReset) triggersToReset->Setup();
}

void StopMusics::ChangeMusicSpecificParameters(std::string_view text) {
    // The first underscore ends the name and a second one ends the number, so "Exposed_1_x" sets
    // Exposed to 1. A name that itself holds an underscore cannot be given this way.
    const size_t cut = text.find('_');
    // Without an underscore the rest is empty, which does not parse, so the text ends up in the
    // log.
    const std::string_view rest = cut == text.npos ? std::string_view() : text.substr(cut + 1);
    if (const auto value = ParseParameterValue(rest.substr(0, rest.find('_')))) {
        ChangeMusicSpecificParametersFloat(text.substr(0, cut), *value);
    } else {
        LogError(fmt::format("\"{}\" is not a name and a number joined by '_'", text));
    }
}

void StopMusics::ChangeMusicSpecificParametersFloat(std::string_view name, float value) {
    Audio::SetGlobalParameter(name, value);
}
