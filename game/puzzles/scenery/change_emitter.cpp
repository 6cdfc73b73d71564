/*
 * Forwards a value to one parameter of an emitter, chosen by index. The value is not scaled or
 * clamped here, so callers must send it in the parameter's own range.
 */
#include "game/puzzles/scenery/change_emitter.h"

#include "engine/audio/sound_emitter.h"

REGISTER_COMPONENT(ChangeEmitter);

void ChangeEmitter::Describe(Schema<ChangeEmitter>& schema) {
    schema.Field("sfx_Emitter", &ChangeEmitter::sfx_Emitter).Required();
    schema.Field("indexParamter", &ChangeEmitter::indexParamter);
    schema.Operation("ChangeEmitterParamter", &ChangeEmitter::ChangeEmitterParamter);
}

void ChangeEmitter::ChangeEmitterParamter(float value) { sfx_Emitter->SetParameter(indexParamter, value); }
