#pragma once

#include "engine/audio/sound_emitter.h"

class BoxCollider;

/// Keeps an ambience beside the heroine while she is in its trigger box, so that a long thing such as a shore or a
/// waterfall is heard from its nearest point.
class AmbienceFollowPlayerPosition : public Component {
public:
    static void Describe(Schema<AmbienceFollowPlayerPosition>& schema);

    void ChangeParam(float value) { sfx_Ambience->SetParameter(0, value); }

    Ref<SoundEmitter> sfx_Ambience;

private:
    void OnTriggerStay(Collider& other) override;
    Routine Follow();
    /// False if the place, before it is blocked, lies outside the box.
    bool PlaceFollower();

    bool blockX = false;
    bool blockY = false;
    Ref<SceneObject> objectToFollowPlayer;
    Ref<BoxCollider> cc;
    // The area that the follower keeps to. If it lies wholly inside the box, the ambience never ends.
    float _size = 0.0f;
    float _sizeY = 0.0f;
    RoutineHandle _updateCoroutine;
};
