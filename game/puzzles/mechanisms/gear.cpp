#include "game/puzzles/mechanisms/gear.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(Gear);

void Gear::Describe(Schema<Gear>&) {}

void Gear::Awake() { _sprite = Get<SpriteRenderer>(); }

void Gear::Update() {
    if (!_sprite) return;
    // Where it stands follows from the time alone, so a gear that was out of sight is where it would have been.
    const float turned = -Repeat(Time::Now() * _sprite->GetFloat("_Speed"), 1.0f) * 360.0f;
    // A gear at rest leaves its object alone, which then counts as unmoved.
    if (turned == _turned) return;
    Object().SetLocalRotation(Object().LocalRotation() + turned - std::exchange(_turned, turned));
}
