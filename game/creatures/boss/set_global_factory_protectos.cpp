/*
 * Each frame, picks the shelter zones near the camera's view and writes their positions and drawn
 * sizes into two global shader arrays. Update gathers the zones, sorts them and fills the slots,
 * with DrawnSize giving the size both for the view test and for the shader. The separate attack
 * amount is also a shader global, set on request or, in test mode, every frame.
 */
#include "game/creatures/boss/set_global_factory_protectos.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shader_values.h"
#include "game/creatures/boss/tv_creature.h"

REGISTER_COMPONENT(SetGlobalFactoryProtectos);

namespace {

/// The camera may still move before the picture is drawn.
constexpr float kViewMargin = 2.0f;

}  // namespace

void SetGlobalFactoryProtectos::Describe(Schema<SetGlobalFactoryProtectos>& schema) {
    schema.Field("protectors", &SetGlobalFactoryProtectos::protectors);
    schema.Field("_position", &SetGlobalFactoryProtectos::_position);
    schema.Field("_size", &SetGlobalFactoryProtectos::_size);
    schema.Field("oo", &SetGlobalFactoryProtectos::oo);
    schema.Field("oee", &SetGlobalFactoryProtectos::oee);
    schema.Field("mu", &SetGlobalFactoryProtectos::mu);
    schema.Field("mu2", &SetGlobalFactoryProtectos::mu2);
    schema.Field("_testInEditor", &SetGlobalFactoryProtectos::_testInEditor);
    schema.Field("_DarururAttackingValue", &SetGlobalFactoryProtectos::_DarururAttackingValue);
    schema.Operation("SetProtectorsDarururAttack", &SetGlobalFactoryProtectos::SetProtectorsDarururAttack);
}

void SetGlobalFactoryProtectos::OnLoaded() {
    // Update walks both arrays by the length of `_position`, so a shorter `_size` would be written
    // past its end.
    Require(_position.size() == _size.size(), "_position and _size must have as many slots as each other");
}

void SetGlobalFactoryProtectos::SetProtectorsDarururAttack(float amount) {
    ShaderValues::Globals().SetFloat(TVCreature::kAttacking, amount);
}

void SetGlobalFactoryProtectos::Update() {
    // No pixel of the picture lies in a zone out of view, so only those in view take up the shaders' slots, the
    // nearest to the middle of the view first, should there be more than the slots.
    const Camera* camera = Camera::Main();
    // Without a main camera there is no view to test against: every zone that is set counts as in
    // view, and they stay in listed order.
    const std::optional<Rect> view = camera ? std::optional(camera->Bounds().Grown(kViewMargin)) : std::nullopt;
    // These are plain pointers, so the list is rebuilt before each use and must not be read
    // outside this method.
    _inView.clear();
    for (const Ref<BoxCollider>& protector : protectors) {
        const BoxCollider* zone = protector.Get();
        // Tested with the drawn size, since a zone drawn larger than its collider can reach into
        // view while the collider does not.
        if (zone && (!view || Rect::Around(zone->Object().Position(), DrawnSize(*zone)).Overlaps(*view))) {
            _inView.push_back(zone);
        }
    }
    if (view) {
        // Stable, so zones equally far from the middle keep their listed order and do not swap
        // slots from frame to frame.
        std::stable_sort(_inView.begin(), _inView.end(), [&](const BoxCollider* a, const BoxCollider* b) {
            return Distance(a->Object().Position(), view->Center()) < Distance(b->Object().Position(), view->Center());
        });
    }
    // All slots are rewritten, because a zone that has left the view would otherwise stay in the
    // shader. With 8 slots and 3 zones in view, slots 3 to 7 become zero; with 10 zones, the two
    // farthest are dropped.
    for (size_t i = 0; i < _position.size(); ++i) {
        const BoxCollider* zone = i < _inView.size() ? _inView[i] : nullptr;
        _position[i] = zone ? Vec4(zone->Object().Position3(), 0.0f) : Vec4(0.0f);
        _size[i] = zone ? Vec4(DrawnSize(*zone), 0.0f, 0.0f) : Vec4(0.0f);
    }
    ShaderValues::Globals().SetVectorArray("_ProtectorsPosition", _position);
    ShaderValues::Globals().SetVectorArray("_ProtectorsRadius", _size);
    // Runs last and every frame, so in test mode it overrides an amount set earlier.
    if (_testInEditor) SetProtectorsDarururAttack(_DarururAttackingValue);
}

Vec2 SetGlobalFactoryProtectos::DrawnSize(const BoxCollider& zone) const {
    const Vec2 size = zone.Size() * zone.Object().LocalScale();
    // The width alone decides the factor, and the height shares it. With `oo` 2, `oee` 6, `mu` 1.5
    // and `mu2` 1, a zone of 4 by 2 lies halfway, gets 1.25 and is drawn 5 by 2.5.
    return size * Lerp(mu, mu2, InverseLerp(oo, oee, size.x));
}
