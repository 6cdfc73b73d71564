#include "game/story_scenes/cinematic_controller.h"

REGISTER_COMPONENT(CinematicController);

void CinematicController::Describe(Schema<CinematicController>& schema) {
    schema.Operation("WakingCinematicBegin", &CinematicController::WakingCinematicBegin);
    schema.Operation("WakingCinematicEnd", &CinematicController::WakingCinematicEnd);
}
