/*
 * Prepares a checkpoint's music: it applies the parameters first and then starts playback, unless
 * that is turned off.
 */
#include "game/core/save/set_music_on_save.h"

#include "game/core/audio/audio_controller.h"

REGISTER_COMPONENT(SetMusicOnSave);

void SetMusicOnSave::Describe(Schema<SetMusicOnSave>& schema) {
    schema.Field("music", &SetMusicOnSave::music).Required();
    schema.Field("musicParameter", &SetMusicOnSave::musicParameter);
    schema.Field("dontPlayOnSetup", &SetMusicOnSave::dontPlayOnSetup);
    schema.Operation("Setup", &SetMusicOnSave::Setup);
}

void SetMusicOnSave::Setup() {
    // The parameters are applied even with dontPlayOnSetup, so music already playing can change.
    for (const std::string& parameter : musicParameter) music->ChangeMusicSpecificParameters(parameter);
    if (!dontPlayOnSetup) music->PlayMusic();
}
