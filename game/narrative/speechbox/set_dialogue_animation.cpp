/*
 * Checks the two animation names when the component loads, and later loops one of them on track 0
 * of the skeleton. An empty name is allowed: the check skips it, and a switch to it requests no
 * animation.
 */
#include "game/narrative/speechbox/set_dialogue_animation.h"

REGISTER_COMPONENT(SetDialogueAnimation);

void SetDialogueAnimation::Describe(Schema<SetDialogueAnimation>& schema) {
    schema.Field("skeletonAnimation", &SetDialogueAnimation::skeletonAnimation).Required();
    schema.Field("idle", &SetDialogueAnimation::idle);
    schema.Field("talk", &SetDialogueAnimation::talk);
    schema.Operation("SetAnimation", &SetDialogueAnimation::SetAnimation);
}

void SetDialogueAnimation::OnLoaded() {
    for (const std::string& name : {idle, talk}) {
        if (!name.empty()) skeletonAnimation->RequireAnimation(name);
    }
}

void SetDialogueAnimation::SetAnimation(int state) {
    const std::string& name = state == 0 ? idle : talk;
    if (!name.empty()) skeletonAnimation->SetAnimation(0, name, /*loop=*/true);
}
