/*
 * Shifts background layers according to where the camera is within a box, and fades an overlay
 * from black to its resting colour. Awake records each layer's rest pose, on which every later
 * placement is based. The trigger raises a flag while she is inside, and LateUpdate uses it up to
 * place the layers and advance the fade. After a save has put the player in place, ActiveColission
 * does the same work at once, without waiting for the trigger.
 */
#include "game/puzzles/scenery/parallax_with_collision.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/tags.h"
#include "game/core/save/save_manager.h"

REGISTER_COMPONENT(ParallaxWithCollision);

void ObjectToParallax::Describe(Schema<ObjectToParallax>& schema) {
    schema.Field("objectTrasform", &ObjectToParallax::objectTrasform).Required();
    schema.Field("maxX", &ObjectToParallax::maxX);
    schema.Field("maxY", &ObjectToParallax::maxY);
    schema.Field("maxSizePercent", &ObjectToParallax::maxSizePercent);
    schema.Field("offsetWithMaxSize", &ObjectToParallax::offsetWithMaxSize);
}

// A detached object's local scale is its world scale, so the size is set without regard to the
// parent's own scale.
void ObjectToParallax::SetSize(float x, float y, float z) const {
    SceneObject* parent = objectTrasform->Parent();
    objectTrasform->SetParent(nullptr);
    objectTrasform->SetLocalScale3({x, y, z});
    objectTrasform->SetParent(parent);
}

// `camera` is not a position but the camera's share of the way across the box, with 0.5 in the
// middle on each axis.
void ObjectToParallax::Place(Vec2 camera) const {
    const Vec2 scale = objectTrasform->Scale();
    // How far the layer has grown, from 0 at its initial width to 1 at its largest. With an
    // initial 2 and a maxSizePercent of 0.5, a width of 2.5 gives 0.5.
    const float growth = InverseLerp(initialScale.x, initialScale.x * (1.0f + maxSizePercent), scale.x);
    // Layers move against the camera. With maxX 2, a share of 0 puts the layer 2 to the right of
    // its rest place, 0.5 leaves it there, and 0.75 puts it 1 to the left. The last term matters
    // only once the layer has grown.
    const float x = initialPosition.x + Lerp(maxX, -maxX, camera.x) - camera.x * offsetWithMaxSize.x * growth;
    const float y = initialPosition.y + Lerp(maxY, -maxY, camera.y);
    SetPosition(x, y - y * (initialScale.y - scale.y), initialPosition.z);
}

void ParallaxWithCollision::Describe(Schema<ParallaxWithCollision>& schema) {
    using Self = ParallaxWithCollision;
    schema.Field("cam", &Self::cam);
    schema.Field("coll2D", &Self::coll2D).Required();
    schema.Field("lightScript", &Self::lightScript);
    schema.Field("_colorInitial", &Self::_colorInitial);
    schema.Field("_fadeDark", &Self::_fadeDark);
    schema.Field("maxOrthoCam", &Self::maxOrthoCam);
    schema.Field("minOrthoCam", &Self::minOrthoCam);
    schema.Field("objectsParallax", &Self::objectsParallax);
    schema.Operation("ActiveColission", &Self::ActiveColission);
}

void ParallaxWithCollision::ActiveColission() {
    // Treats the fade as finished, so that a loaded game shows the resting colour and not a fade
    // from black.
    _fadeElapsed = _fadeDark;
    PlaceLayers();
    FadeOverlay();
    // Makes the next LateUpdate place the layers once more, even if no trigger callback has come
    // by then.
    _onCollision = true;
}

void ParallaxWithCollision::Awake() {
    for (ObjectToParallax& layer : objectsParallax) {
        // Must be read before the first placement moves the layer, or the shift would become part
        // of the rest pose.
        layer.initialPosition = layer.objectTrasform->Position3();
        layer.initialScale = {layer.objectTrasform->Scale(), 1.0f};
    }
}

void ParallaxWithCollision::OnEnable() {
    // Without a SaveManager, the layers simply wait for the trigger.
    if (const Ref<SaveManager> saves = SaveManager::Instance()) {
        saves->OnSetPlayerOnLoad.AddWhileEnabled(this, &ParallaxWithCollision::ActiveColission);
    }
}

void ParallaxWithCollision::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::Player)) _onCollision = true;
}

void ParallaxWithCollision::LateUpdate() {
    // Taking the flag down here ends the work when the trigger callbacks stop, and the layers then
    // stay where they were last put.
    if (!std::exchange(_onCollision, false)) return;
    PlaceLayers();
    FadeOverlay();
}

void ParallaxWithCollision::PlaceLayers() {
    if (!cam) cam = Camera::Main();
    const Vec2 extents = coll2D->Bounds().Extents();
    const Vec2 offset = cam->Position() - Position();
    // In a box with half width 10, a camera 5 to the right of this object has a share of 0.75.
    const Vec2 across{InverseLerp(-extents.x, extents.x, offset.x), InverseLerp(-extents.y, extents.y, offset.y)};
    for (const ObjectToParallax& layer : objectsParallax) layer.Place(across);
}

void ParallaxWithCollision::FadeOverlay() {
    // The overlay is left alone once it is no more opaque than its resting colour, so the fade
    // ends by itself.
    if (!lightScript || lightScript->color.a <= _colorInitial.a) return;
    lightScript->color = Lerp(kBlack, _colorInitial, Progress(_fadeElapsed, _fadeDark));
    // Time counts only in frames that get this far, so a fade pauses when she leaves and goes on
    // when she returns.
    _fadeElapsed += Time::Delta();
}
