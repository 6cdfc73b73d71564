#include "game/dressing/glow.h"

#include "engine/render/light.h"

REGISTER_COMPONENT(Glow);

void Glow::Describe(Schema<Glow>& schema) {
    schema.Extends<SpriteRenderer>();
    schema.Field("light", &Glow::light).Required();
}

void Glow::OnSeen() {
    const Vec3 brightness = light && light->IsLive() ? light->Brightness() : Vec3(0.0f);
    // Scaled as a whole: cutting each channel off at 1 would turn a bright amber yellow.
    color = Color(brightness / std::max({brightness.r, brightness.g, brightness.b, 1.0f}), color.a);
}
