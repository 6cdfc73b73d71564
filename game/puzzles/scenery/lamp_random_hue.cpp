#include "game/puzzles/scenery/lamp_random_hue.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(LampRandomHue);

namespace {

/// In degrees. The middle one comes up twice as often.
constexpr std::array kHues{0.0f, 120.0f, 120.0f, 240.0f};

}  // namespace

void LampRandomHue::Start() {
    const Ref<SpriteRenderer> lamp = Get<SpriteRenderer>();
    lamp->values.SetFloat("_Seed", Random::Unit());
    lamp->values.SetFloat("_Hue", kHues[Random::Range(0, static_cast<int>(kHues.size()))]);
}
