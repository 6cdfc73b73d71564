/*
 * Turns the distance between this object and its listener into a sound parameter, frame by frame.
 * Within _distance, Follow writes the value either to the emitter or to a global music parameter.
 * Beyond it, a playing emitter is stopped if so configured, and otherwise its own parameter rests
 * at min. Her death switches the whole object off, which ends these updates too.
 */
#include "game/puzzles/scenery/approach_play.h"

#include "engine/audio/sound_emitter.h"
#include "game/core/audio/stop_musics.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(ApproachPlay);

void ApproachPlay::Describe(Schema<ApproachPlay>& schema) {
    schema.Field("sfx_emmiter", &ApproachPlay::sfx_emmiter);
    schema.Field("indexParamter", &ApproachPlay::indexParamter);
    schema.Field("stopWithOutOfRage", &ApproachPlay::stopWithOutOfRage);
    schema.Field("changeAGloalParameter", &ApproachPlay::changeAGloalParameter);
    schema.Field("gloalParameter", &ApproachPlay::gloalParameter);
    schema.Field("target", &ApproachPlay::target);
    schema.Field("_distance", &ApproachPlay::_distance);
    schema.Field("min", &ApproachPlay::min);
    schema.Field("max", &ApproachPlay::max);
    schema.Field("animationCurveLerpLeft", &ApproachPlay::animationCurveLerpLeft);
    schema.Field("animationCurveLerpRight", &ApproachPlay::animationCurveLerpRight);
    schema.Field("useY", &ApproachPlay::useY);
}

void ApproachPlay::Update() {
    const PlayerController& player = *LevelEditor::instance->player;
    if (player.IsDead()) {
        Object().SetActive(false);
        return;
    }
    if (!sfx_emmiter) return;

    const Vec2 offset = (target ? target->Position() : player.Position()) - Position();
    // The strict test also keeps a _distance of 0 out of Follow, which divides by it.
    if (Length(offset) < _distance) {
        Follow(offset);
    } else if (stopWithOutOfRage && sfx_emmiter->IsPlaying()) {
        sfx_emmiter->Stop();
    } else if (!changeAGloalParameter) {
        sfx_emmiter->SetParameter(indexParamter, min);
    }
}

void ApproachPlay::Follow(Vec2 offset) {
    // The offset runs from this object to the listener, so a negative x means she is on the left.
    // Zero counts as left.
    const bool left = useY ? offset.y >= 0.0f : offset.x <= 0.0f;
    const Curve& curve = left ? animationCurveLerpLeft : animationCurveLerpRight;
    // max comes first because nearness is the curve's 0. With min 0, max 1, a _distance of 10 and
    // a linear curve, a listener 2.5 away gives 0.75.
    const float value = Lerp(max, min, curve.Evaluate(Length(offset) / _distance));
    if (changeAGloalParameter) {
        StopMusics::instance->ChangeMusicSpecificParametersFloat(gloalParameter, value);
    } else {
        // Set before playing, so that a silent emitter starts with the value for this distance.
        sfx_emmiter->SetParameter(indexParamter, value);
        sfx_emmiter->PlayIfSilent();
    }
}
