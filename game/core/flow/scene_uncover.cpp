/*
 * As its scene starts, fades out the loading logo and the cover at once, the cover over duration
 * seconds.
 */
#include "game/core/flow/scene_uncover.h"

#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"

REGISTER_COMPONENT(SceneUncover);

void SceneUncover::Describe(Schema<SceneUncover>& schema) { schema.Field("duration", &SceneUncover::duration); }

void SceneUncover::Start() {
    Loading::Instance()->FadeLoadingLogo(true);
    Quellmark::Fade::FadeController::Instance()->FadeOut(duration);
}
