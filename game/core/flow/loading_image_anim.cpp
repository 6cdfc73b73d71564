/*
 * Swings one value of the image between min and max and back. With timeToAnim at 1, a _time of 1.5
 * has come halfway back from max.
 */
#include "game/core/flow/loading_image_anim.h"

#include "engine/ui/image.h"

REGISTER_COMPONENT(LoadingImageAnim);

void LoadingImageAnim::Describe(Schema<LoadingImageAnim>& schema) {
    schema.Field("image", &LoadingImageAnim::image).Required();
    schema.Field("min", &LoadingImageAnim::min);
    schema.Field("max", &LoadingImageAnim::max);
    schema.Field("timeToAnim", &LoadingImageAnim::timeToAnim);
}

void LoadingImageAnim::Update() {
    _time += Time::Delta();
    image->values.SetFloat("_EmissionValue", Lerp(min, max, Progress(PingPong(_time, timeToAnim), timeToAnim)));
}
