/*
 * Draws a new random offset and speed for each clip whenever it is enabled, and writes them to
 * float parameters of the Animator on the same object.
 */
#include "game/puzzles/scenery/animation_offset.h"

#include "engine/animation/animator.h"

REGISTER_COMPONENT(AnimationOffset);

namespace {

constexpr std::array kSuffixes{"", "2", "3"};

}  // namespace

void AnimationOffset::Describe(Schema<AnimationOffset>& schema) {
    schema.Field("totalAnimClips", &AnimationOffset::totalAnimClips);
    schema.Field("offsetRange", &AnimationOffset::offsetRange);
    schema.Field("speedRange", &AnimationOffset::speedRange);
}

void AnimationOffset::OnEnable() {
    // A count above the table's 3 suffixes would read past its end, so it sets nothing at all, not
    // even the first three.
    if (totalAnimClips > std::ssize(kSuffixes)) return;
    const Ref<Animator> anim = Get<Animator>();
    for (int clip = 0; clip < totalAnimClips; ++clip) {
        anim->SetFloat(fmt::format("Offset{}", kSuffixes[clip]), Random::Range(offsetRange.x, offsetRange.y));
        anim->SetFloat(fmt::format("Speed{}", kSuffixes[clip]), Random::Range(speedRange.x, speedRange.y));
    }
}
