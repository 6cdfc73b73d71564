#include "game/creatures/boss/set_global_factory_protectos.h"

#include "engine/physics/collider.h"
#include "engine/render/shader_values.h"
#include "game/creatures/boss/tv_creature.h"

REGISTER_COMPONENT(SetGlobalFactoryProtectos);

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
    Require(_position.size() == _size.size(), "_position and _size must have as many slots as each other");
}

void SetGlobalFactoryProtectos::SetProtectorsDarururAttack(float amount) {
    ShaderValues::Globals().SetFloat(TVCreature::kAttacking, amount);
}

void SetGlobalFactoryProtectos::Update() {
    for (size_t i = 0; i < _position.size(); ++i) {
        const BoxCollider* zone = i < protectors.size() ? protectors[i].Get() : nullptr;
        _position[i] = zone ? Vec4(zone->Object().Position3(), 0.0f) : Vec4(0.0f);
        _size[i] = zone ? Vec4(DrawnSize(*zone), 0.0f, 0.0f) : Vec4(0.0f);
    }
    ShaderValues::Globals().SetVectorArray("_ProtectorsPosition", _position);
    ShaderValues::Globals().SetVectorArray("_ProtectorsRadius", _size);
    if (_testInEditor) SetProtectorsDarururAttack(_DarururAttackingValue);
}

Vec2 SetGlobalFactoryProtectos::DrawnSize(const BoxCollider& zone) const {
    const Vec2 size = zone.Size() * zone.Object().LocalScale();
    return size * Lerp(mu, mu2, InverseLerp(oo, oee, size.x));
}
