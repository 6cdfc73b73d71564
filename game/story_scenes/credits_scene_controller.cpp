#include "game/story_scenes/credits_scene_controller.h"

REGISTER_COMPONENT(CreditsSceneController);

namespace {

constexpr float kStartDelay = 1.0f;

}  // namespace

void CreditsSceneController::Describe(Schema<CreditsSceneController>& schema) {
    schema.Operation("CreditEnd", &CreditsSceneController::CreditEnd);
}

void CreditsSceneController::Start() {
    CallAfter(kStartDelay, [this] { OnCreditsStart.Raise(); });
}
