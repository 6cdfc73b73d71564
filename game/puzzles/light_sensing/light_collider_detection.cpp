/*
 * Keeps a list of the lights inside the trigger and raises events when the first enters, when the
 * last leaves, and while the nearest is within reach. The trigger callbacks enable and disable the
 * component, so `Update` measures only while there is something to measure.
 */
#include "game/puzzles/light_sensing/light_collider_detection.h"

#include "engine/physics/collider.h"
#include "game/core/framework/lists.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(LightColliderDetection);

namespace {

// The starting value for the search of the minimum, and the result when no listed light is still
// alive. `ReachDistance` must stay below it.
constexpr float kNoLight = 10000.0f;

bool IsLight(const Collider& collider) { return collider.HasTag(tags::LightCollider) || collider.HasTag(tags::Energy); }

}  // namespace

void LightColliderDetection::Describe(Schema<LightColliderDetection>& schema) {
    schema.Field("Distance", &LightColliderDetection::Distance);
    schema.Field("ReachDistance", &LightColliderDetection::ReachDistance);
    schema.Field("OnLightDetectionEnter", &LightColliderDetection::OnLightDetectionEnter);
    schema.Field("OnLightDetectionExit", &LightColliderDetection::OnLightDetectionExit);
    schema.Field("OnLightDetectionReached", &LightColliderDetection::OnLightDetectionReached);
    schema.Status("m_LightSource", &LightColliderDetection::m_LightSource);
    schema.Operation("ResetLightList", &LightColliderDetection::ResetLightList);
}

void LightColliderDetection::Awake() {
    cc = Get<Collider>();
    // The trigger callbacks must still arrive while it is disabled, since `OnTriggerEnter` is what
    // enables it.
    SetEnabled(false);
}

void LightColliderDetection::Update() {
    if (ReachedDistance()) OnLightDetectionReached.Raise();
}

bool LightColliderDetection::ReachedDistance() {
    Distance = kNoLight;
    for (const Ref<Collider>& light : lights) {
        // The `::` is needed because the member `Distance` hides the function. Lights at 3 and 1.5
        // give 1.5.
        if (light) Distance = std::min(Distance, ::Distance(Position(), light->Position()));
    }
    return Distance <= ReachDistance;
}

void LightColliderDetection::OnTriggerEnter(Collider& other) {
    if (!IsLight(other)) return;
    if (lights.empty()) {
        m_LightSource = &other.Object();
        SetEnabled(true);
        // Listeners find the source set and the component enabled, but the light is not yet in the
        // list.
        OnLightDetectionEnter.Raise();
    }
    AddOnce(lights, &other);
}

void LightColliderDetection::OnTriggerExit(Collider& other) {
    if (!IsLight(other)) return;
    // Dead references go too, or a destroyed light would keep the list from ever becoming empty.
    std::erase_if(lights, [&](const Ref<Collider>& light) { return !light || light == &other; });
    if (!lights.empty()) return;
    SetEnabled(false);
    m_LightSource = nullptr;
    Distance = 0.0f;
    OnLightDetectionExit.Raise();
}
