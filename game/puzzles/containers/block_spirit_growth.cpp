/*
 * Switches a block between its small and its big size, either at once through ReSize or over time
 * through the two animation routines. Each routine waits out its delay, moves the size cycle on,
 * and then changes body size, buoyancy and reach together frame by frame. Grow leaves the time for
 * which it was held back in m_CanResizeTimeCheck, and ReSizeBoxAnim reads it afterwards to tell a
 * finished growth from one that gave up.
 */
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/mathfx.h"
#include "game/core/framework/objects.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/resize_check.h"
#include "game/puzzles/containers/size_object_animation.h"
#include "game/puzzles/water/buoyant_body.h"

using enum BlockSpirit::SIZE_STATES;

void BlockSpirit::ReSizeSoonIfWanted() {
    if (!dontResizeOnStart && Object().IsActive()) Restart(_startUpResize, ReSizeSoon());
}

Routine BlockSpirit::ReSizeSoon() {
    co_await NextFrame();
    co_await NextFrame();
    ReSize();
}

// The flag isThisBig is settled first, because the later steps read it; initiateBig makes the
// block big even without a size spirit. With an original size of (1, 1), a factor of 2 and an edge
// radius of 0.01, the body becomes (1.99, 1.99) when big and (0.99, 0.99) when small.
void BlockSpirit::ReSize() {
    isThisBig = AreThereSizeSpirit() || initiateBig;
    _stateSize = isThisBig ? ON : OFF;
    parentObject->SetColliderEdgeScale(_collisorEdgeRadius);
    SetBodySize((isThisBig ? originalSize * _sizeChangePercentage : originalSize) - _collisorEdgeRadius);
    SetBuoyancy(isThisBig ? 0.0f : 1.0f);
    SetBackParticles(isThisBig);
    if (backParticle) backParticle->radius = isThisBig ? particleRadius : minParticleRadius;
    if (sizeObjectAnim) sizeObjectAnim->InstantAnim(isThisBig);
    // A kinetic spirit may have lit it already.
    if (setTriggerAnimation && setTriggerAnimation->GetFloatAnim() != 1.0f) {
        setTriggerAnimation->SetFloatAnim(isThisBig ? 1.0f : 0.0f);
    }
}

Vec2 BlockSpirit::GrownSize() const {
    const Vec2 size = originalSize * _sizeChangePercentage;
    const Vec2 up = parentObject->Object().Up();
    // A block lying on its side has its own axes swapped against those of the world. An original
    // size of (1, 2) with factors (3, 1) gives (3, 2) upright, and (2, 3) on its side.
    const bool onItsSide = std::abs(up.x) >= std::abs(up.y);
    return onItsSide ? Vec2(size.y, size.x) : size;
}

void BlockSpirit::SetBodySize(Vec2 size) {
    parentObject->SetScaleX(size.x, /*save=*/false);
    parentObject->SetScaleY(size.y, /*save=*/false);
    if (playerEffectCollider) playerEffectCollider->SetSize(size);
}

void BlockSpirit::SetBuoyancy(float scale) {
    if (parentObject->buoyantBody) parentObject->buoyantBody->circlesBuoyancyScale = scale;
}

/// Sizes what surrounds the block, for a `growth` from 0 (small) to 1 (big).
void BlockSpirit::SetReach(float growth) {
    // The reach is round, so the larger of the two factors counts for it. With factors (2, 3) and
    // a light range of 2, the light goes from radius 2 at growth 0 to radius 6 at growth 1.
    const float factor = Mathfx::Hermite(1.0f, std::max(_sizeChangePercentage.x, _sizeChangePercentage.y), growth);
    if (light2D) light2D->outerRadius = lightRange * factor;
    if (circleColliderRange) circleColliderRange->SetRadius(batteryRange * factor);
    if (spriteEnergyRange) spriteEnergyRange->Object().SetLocalScale(Vec2(2.0f * batteryRange * factor));
    if (backParticle) backParticle->radius = Mathfx::Hermite(minParticleRadius, particleRadius, growth);
}

void BlockSpirit::SetBackParticles(bool big) {
    if (!backParticle) return;
    // With dontStopBackPrticle set, the particles keep playing around a small block too.
    if (big || dontStopBackPrticle) {
        backParticle->Play();
    } else {
        backParticle->Stop();
    }
}

Routine BlockSpirit::ReSizeBoxAnim() {
    blockInteract = isThisBig = true;
    co_await Seconds(waitIn);
    SizeCycle().Advance(ON);
    SetUpBodyByContents();
    SetBackParticles(/*big=*/true);

    // Taken after the delay, so the way the block lies when the growth begins decides which axis
    // gets which factor.
    const Vec2 finalSize = GrownSize();
    co_await Grow(finalSize);
    if (m_ResizeCheck) m_ResizeCheck->ClearPoints();
    blockInteract = false;
    SetUpBodyByContents();

    // Grow resets the counter on each free frame, so it can reach the limit here only if the
    // growth was abandoned.
    const bool gaveUp = m_CanResizeTimeCheck >= m_maxResizeCheckTime;
    if (!gaveUp) {
        // The last step of Grow lies short of full growth, as its loop ends once the time is up.
        // The exact end values are set here.
        SetBodySize(finalSize - _collisorEdgeRadius);
        SetBuoyancy(0.0f);
        SetReach(1.0f);
        if (typeSize == SpiritObjectType::CONTINUOS) co_return;
        co_await Seconds(momentaneosTimeSize);
    }
    // Reached after the holding time, or directly when the growth gave up. The spirit is not taken
    // out while one is still being put in.
    co_await Until([this] { return !IsPuttingIn(); });
    RemoveSpiritAfterTime(SpiritType::SIZE);
}

Routine BlockSpirit::Grow(Vec2 finalSize) {
    const Vec2 initialSize = parentObject->spriteRenderer->Size();
    m_CanResizeTimeCheck = 0.0f;
    // Time advances only on frames in which the block may grow, so an obstacle pauses the growth
    // instead of making it jump. The `continue` below still waits for the next frame, since the
    // wait is the loop's own step.
    for (float time = 0.0f; time < durationSize; co_await NextFrame()) {
        const bool heldBack = m_ResizeCheck && !m_ResizeCheck->CanResize();
        if (sizeObjectAnim) sizeObjectAnim->Pause = heldBack;
        if (heldBack) {
            m_CanResizeTimeCheck += Time::Delta();
            if (m_CanResizeTimeCheck < m_maxResizeCheckTime) continue;
            if (sizeObjectAnim) sizeObjectAnim->CantContinueGrowing();
            co_return;
        }
        // Only unbroken blocking counts: with a limit of 1.5, two stops of 1 second with a free
        // frame between them do not end the growth.
        m_CanResizeTimeCheck = 0.0f;
        const float growth = time / durationSize;
        SetBodySize(Mathfx::Hermite(initialSize, finalSize, growth) - _collisorEdgeRadius);
        SetBuoyancy(Mathfx::Hermite(parentObject->buoyantValue, 0.0f, growth));
        SetReach(growth);
        time += Time::Delta();
    }
}

Routine BlockSpirit::ReSizeToinitialBoxAnim() {
    if (m_ResizeCheck) m_ResizeCheck->ClearPoints();
    blockInteract = true;
    co_await Seconds(waitOut);
    SizeCycle().Advance(OFF);
    SetUpBodyByContents();

    // Starts from the size it has now, so a growth that stopped halfway shrinks from there without
    // a jump.
    const Vec2 initialSize = parentObject->spriteRenderer->Size();
    co_await Over(durationSize, [&](float t) {
        SetBodySize(Mathfx::Hermite(initialSize, originalSize - _collisorEdgeRadius, t));
        SetBuoyancy(Mathfx::Sinerp(0.0f, parentObject->buoyantValue, t));
        SetReach(1.0f - t);
    });
    SetBackParticles(/*big=*/false);
    // Cleared only at the end, so the block counts as big for as long as it is shrinking.
    blockInteract = isThisBig = false;
    SetUpBodyByContents();
}
