/*
 * Moves a sound's carrier, frame by frame, to the point of an area that is nearest the heroine.
 * Contact with the trigger starts one routine, which plays the sound, places the follower each
 * frame and stops the sound once the place falls outside the box.
 */
#include "game/core/audio/ambience_follow_player_position.h"

#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(AmbienceFollowPlayerPosition);

void AmbienceFollowPlayerPosition::Describe(Schema<AmbienceFollowPlayerPosition>& schema) {
    using Self = AmbienceFollowPlayerPosition;
    schema.Field("blockX", &Self::blockX);
    schema.Field("blockY", &Self::blockY);
    schema.Field("objectToFollowPlayer", &Self::objectToFollowPlayer).Required();
    schema.Field("cc", &Self::cc).Required();
    schema.Field("_size", &Self::_size);
    schema.Field("_sizeY", &Self::_sizeY);
    schema.Field("sfx_Ambience", &Self::sfx_Ambience).Required();
    schema.Operation("ChangeParam", &Self::ChangeParam);
}

void AmbienceFollowPlayerPosition::OnTriggerStay(Collider& other) {
    // The stay event repeats while she is inside, so the running check keeps this to one routine.
    // After that has ended, the next contact starts a new one.
    if (other.HasTag(tags::Player) && !_updateCoroutine.IsRunning()) _updateCoroutine = StartRoutine(Follow());
}

Routine AmbienceFollowPlayerPosition::Follow() {
    sfx_Ambience->Play();
    for (bool inside = true; inside;) {
        inside = PlaceFollower();
        co_await NextFrame();
    }
    sfx_Ambience->Stop();
}

bool AmbienceFollowPlayerPosition::PlaceFollower() {
    const Vec2 origin = Position();
    const Rect area = Rect::Around(origin, {_size, _sizeY});
    // Clamping each axis gives the nearest point: if the area spans x from 0 to 10, a heroine at
    // 14 puts the place at 10.
    const Vec2 place = glm::clamp(LevelEditor::instance->player->bodyPosition(), area.min, area.max);
    objectToFollowPlayer->SetPosition({blockX ? origin.x : place.x, blockY ? origin.y : place.y});
    return Rect::Around(cc->Bounds().Center(), cc->Size()).Contains(place);
}
