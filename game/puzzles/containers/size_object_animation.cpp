/*
 * Fits a block's sprites, mask and particles to its collider, frame by frame while the size
 * changes. Active and Desactive run as routines on one shared handle, so starting either replaces
 * the other, and both redo the whole layout through LayOut. The layout reads the collider and
 * never sets it, so whoever resizes the block has to do that separately. The red flash for a
 * failed growth has its own handle and runs beside the layout.
 */
#include "game/puzzles/containers/size_object_animation.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "game/puzzles/containers/block_spirit.h"

REGISTER_COMPONENT(SizeObjectAnimation);

namespace {

constexpr size_t kFirstCorner = 1;
constexpr size_t kBack = 5;
constexpr Vec2 kCorners[] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
// Scale per unit of block size: a block of 0.75 by 0.75 gives the emblem a scale of 0.58 by 0.6.
constexpr Vec2 kEmblemScalePerUnit{0.58f / 0.75f, 0.6f / 0.75f};
constexpr float kBackMargin = 1.045f;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void SizeObjectAnimation::Describe(Schema<SizeObjectAnimation>& schema) {
    using Self = SizeObjectAnimation;
    schema.Field("sprites", &Self::sprites).Required();
    schema.Field("colllider", &Self::colllider).Required();
    schema.Field("_blockSpiritObject", &Self::_blockSpiritObject).Required();
    schema.Field("shadowMask", &Self::shadowMask);
    schema.Field("backParticles", &Self::backParticles).Required();
    schema.Field("backParticleRenderer", &Self::backParticleRenderer).Required();
    schema.Field("cantContinueGrowingDuration", &Self::cantContinueGrowingDuration);
    schema.Field("cantContinueGrowingCurveEffect", &Self::cantContinueGrowingCurveEffect);
    schema.Field("failSFX", &Self::failSFX);
    schema.Field("failParticles", &Self::failParticles);
    schema.Status("Pause", &Self::Pause);
    schema.Operation("SetCenterSpriteSize", &Self::SetCenterSpriteSize);
    schema.Operation("InstantAnim", &Self::InstantAnim);
    schema.Operation("Active", &Self::Active);
    schema.Operation("Desactive", &Self::Desactive);
    schema.Operation("CantContinueGrowing", &Self::CantContinueGrowing);
}

void SizeObjectAnimation::SetCenterSpriteSize(float width, float height) {
    sprites.at(0)->Object().SetLocalScale(Vec2(width, height) * kEmblemScalePerUnit);
}

void SizeObjectAnimation::InstantAnim(bool big) {
    backParticles->Object().SetLocalPosition3({0.0f, 0.0f, big ? 0.5f : 1.0f});
    // The collider must already have its final size, since `big` changes only the particles'
    // depth.
    LayOut();
}

void SizeObjectAnimation::Active() { Restart(_activeCoroutine, ActiveOn()); }

void SizeObjectAnimation::Desactive() { Restart(_activeCoroutine, ActiveOff()); }

Routine SizeObjectAnimation::ActiveOn() {
    backParticleRenderer->sortingOrder = -1;
    for (float time = 0.0f; time < _blockSpiritObject->durationSize; co_await NextFrame()) {
        // `continue` still awaits the next frame, so a pause holds the loop without using up its
        // time.
        if (Pause) continue;
        LayOut();
        time += Time::Delta();
    }
    co_await NextFrame();
    // One more layout a frame later picks up the size that the collider has ended on.
    LayOut();
}

Routine SizeObjectAnimation::ActiveOff() {
    // Unlike the growth, a shrink does not heed `Pause`.
    co_await Over(_blockSpiritObject->durationSize, [this](float) { LayOut(); });
    co_await NextFrame();
    LayOut();
    backParticleRenderer->sortingOrder = -2;
}

void SizeObjectAnimation::LayOut() {
    for (size_t i = kFirstCorner; i < std::min(kBack, sprites.size()); ++i) {
        sprites[i]->Object().SetPosition(CalcPosition(i));
    }
    // SetSizeCenterEdgeSprites reads the sprite at `kBack`, so a shorter list has to stop here.
    if (sprites.size() <= kBack) return;
    const Vec2 size = SetSizeCenterEdgeSprites();
    for (size_t i = kBack; i < sprites.size(); ++i) sprites[i]->SetSize(size);
}

Vec2 SizeObjectAnimation::CalcPosition(size_t index) const {
    const Rect block = colllider->Bounds();
    // Each corner is drawn in by its own half size, to lie inside the block: with block extents of
    // 1 and sprite extents of 0.25, index 1 lands at (-0.75, 0.75) from the centre. The index must
    // be 1 to 4.
    return block.Center() + kCorners[index - kFirstCorner] * (block.Extents() - sprites[index]->Bounds().Extents());
}

Vec2 SizeObjectAnimation::SetSizeCenterEdgeSprites() {
    const Vec2 size = colllider->Size() * kBackMargin;
    if (shadowMask) shadowMask->Object().SetLocalScale(3.0f * size);

    ShaderValues& back = sprites[kBack]->values;
    back.SetVector("_RetangleSize", size);
    // Unclamped, so sides longer than 7 keep growing the mask. A collider side of 2 gives a size
    // of 2.09, and so about 0.88 across and 0.85 up.
    back.SetVector("_MaskSize",
                   Vec2(LerpUnclamped(-0.15f, 3.3f, size.x / 7.0f), LerpUnclamped(-0.15f, 3.2f, size.y / 7.0f)));

    backParticles->velocityX = {-0.5f * size.x, 0.5f * size.x};
    backParticles->velocityY = {-0.5f * size.y, 0.5f * size.y};
    return size;
}

void SizeObjectAnimation::CantContinueGrowing() {
    if (failSFX) failSFX->Play();
    if (failParticles) failParticles->Play();
    Restart(__cantContinueCoroutine, CantContinueGowing());
}

Routine SizeObjectAnimation::CantContinueGowing() {
    const Color initialColor = backParticles->startColor;
    co_await Over(cantContinueGrowingDuration, [&](float t) {
        const float redness = cantContinueGrowingCurveEffect.Evaluate(t);
        backParticles->startColor = Lerp(initialColor, kRed, redness);
        // A curve value of 0.5 gives (1, 0.5, 0.5), halfway from white to red.
        sprites.at(0)->color = Lerp(kWhite, kRed, redness);
    });
    // Ends on plain white, not on `initialColor`, which is already tinted if the flash was
    // restarted midway.
    backParticles->startColor = sprites.at(0)->color = kWhite;
}
