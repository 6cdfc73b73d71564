#include "game/story_scenes/credits_lights.h"

REGISTER_COMPONENT(CreditsLights);

void CreditsLights::Describe(Schema<CreditsLights>& schema) {
    schema.Field("lights", &CreditsLights::lights);
    schema.Operation("FinalLights", &CreditsLights::FinalLights);
}

void CreditsLights::FinalLights() {
    for (const Ref<SceneObject>& light : lights) light->SetActive(!light->IsActiveSelf());
}
