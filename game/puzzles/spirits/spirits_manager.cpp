/*
 * Keeps the player's spirits in a fixed row of places and gives each one a target slot, a look, a
 * drawing order and speed limits that depend on its place. Filled places come before empty ones,
 * and SpiritCount and the loops built on it depend on that, so RemoveSpirit closes the gap it
 * makes. ChangeSelected reorders the row at once and leaves the change of size to a routine, and
 * no other rotation is accepted while that runs. Until Awake has sized the row it counts as full,
 * and GetFreeSpirit does nothing.
 */
#include "game/puzzles/spirits/spirits_manager.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/spirits/spirit.h"
#include "game/puzzles/spirits/spirit_particle_life.h"

REGISTER_COMPONENT(SpiritsManager);

namespace {

// A rotation eases scale and haloAlpha step by step, while particles can only be switched.
struct Look {
    float scale = 0.0f;
    float haloAlpha = 0.0f;
    bool particles = false;
};

constexpr Look kFullLook{1.0f, 0.52f, true};
constexpr Look kTrailingLook{0.7f, 0.3f, false};
constexpr Look kClosedUpLook{0.75f, 0.3f, false};
/// The spirit that a rotation sends to the back passes in front of the others.
constexpr int kPassingOrder = 5;

Look LookOfPlace(int place) { return place == 0 ? kFullLook : kTrailingLook; }

Look LookOf(const Spirit& spirit) {
    // One axis is enough, since SetSize writes the same scale to all three. The particles flag
    // stays false here, and the routine that asks for this look does not read it.
    return {spirit.spriteTransform->LocalScale().x, spirit.GetSpiritParticleLife().GetHalo().color.a};
}

void SetSize(Spirit& spirit, float scale, float haloAlpha) {
    spirit.spriteTransform->SetLocalScale3(Vec3(scale));
    spirit.GetSpiritParticleLife().ChangeHaloAlpha(haloAlpha);
}

void SetParticles(Spirit& spirit, bool playing) {
    if (playing) {
        // The halo is left out on purpose of the switch: trailing spirits have no particles but
        // still show a halo at alpha 0.3.
        spirit.GetSpiritParticleLife().PlayParticles(/*withHalo=*/false);
    } else {
        spirit.GetSpiritParticleLife().StopParticles(/*withHalo=*/false);
    }
}

void SetLook(Spirit& spirit, const Look& look) {
    SetSize(spirit, look.scale, look.haloAlpha);
    SetParticles(spirit, look.particles);
}

}  // namespace

void SpiritsManager::Describe(Schema<SpiritsManager>& schema) {
    using Self = SpiritsManager;
    schema.Field("slotsContent", &Self::slotsContent).Required();
    schema.Field("_waitChangingSpiritsTime", &Self::_waitChangingSpiritsTime);
    schema.Field("onRotate", &Self::onRotate);
    schema.Status("playerSpirits", &Self::playerSpirits);
    schema.Status("count", &Self::SpiritCount);
    schema.Status("selected", &Self::SelectedSpirit);
    schema.Status("_changingSpirits", [](Self& self) { return self.__changingSpiritsCoroutine.IsRunning(); });
    schema.Operation("RemoveSpirit", &Self::RemoveSpirit);
    schema.Operation("RemoveAllSpirits", &Self::RemoveAllSpirits);
    schema.Operation("SetSpiritsTarget", &Self::SetSpiritsTarget);
}

SpiritsManager& SpiritsManager::OfPlayer() { return *LevelEditor::instance->player->spiritManager; }

void SpiritsManager::Awake() {
    initialXScale = slotsContent->LocalScale3();
    spiritsSlots.assign(slotsContent->Children().begin(), slotsContent->Children().end());
    // One empty entry for each slot. The size does not change afterwards, which is what lets
    // IsFull compare it with the count.
    playerSpirits.resize(spiritsSlots.size());
}

Spirit* SpiritsManager::SelectedSpirit() const { return playerSpirits.empty() ? nullptr : playerSpirits[0].Get(); }

int SpiritsManager::SpiritCount() const {
    // The index of the first empty entry is the count: a row of A, B, empty gives 2. With no empty
    // entry the search ends at the end and gives the full size.
    return static_cast<int>(std::find(playerSpirits.begin(), playerSpirits.end(), Ref<Spirit>()) -
                            playerSpirits.begin());
}

void SpiritsManager::GetFreeSpirit(Spirit& spirit) {
    if (IsFull()) return;
    const int place = SpiritCount();
    // Raised before the spirit is stored, so a listener still sees the train without it.
    OnGetSpirit.Raise(&spirit);
    playerSpirits[place] = &spirit;
    spirit.positionTarget = spiritsSlots[place];
    spirit.SetState(SpiritState::WITH_PLAYER);
    SetLook(spirit, LookOfPlace(place));
    SetSpiritSortingLayer();
}

void SpiritsManager::RemoveSpirit(Spirit& spirit) {
    const auto found = std::find(playerSpirits.begin(), playerSpirits.end(), &spirit);
    if (found != playerSpirits.end()) {
        // The spirit may have been small and without particles at the back, so it gets the full
        // look again as it leaves. Its state is not changed here, unlike in RemoveAllSpirits.
        SetLook(spirit, kFullLook);
        *found = nullptr;
        OnRemoveSpirit.Raise(&spirit);
    }
    // Carries the gap to the back in one pass. From empty, B, C the first step gives B, empty, C
    // and the second B, C, empty; B takes slot 0 with the full look and C takes slot 1. Spirits
    // ahead of the gap are not touched, and if the spirit was not in the train nothing moves.
    for (size_t place = 0; place + 1 < playerSpirits.size(); ++place) {
        if (playerSpirits[place] || !playerSpirits[place + 1]) continue;
        std::swap(playerSpirits[place], playerSpirits[place + 1]);
        playerSpirits[place]->positionTarget = spiritsSlots[place];
        SetLook(*playerSpirits[place], place == 0 ? kFullLook : kClosedUpLook);
    }
    SetSpiritSortingLayer();
}

void SpiritsManager::RemoveAllSpirits() {
    for (Ref<Spirit>& spirit : playerSpirits) {
        if (!spirit) continue;
        // This method frees each spirit itself and does not raise OnRemoveSpirit.
        spirit->SetState(SpiritState::FREE);
        SetLook(*spirit, kFullLook);
        spirit = nullptr;
    }
}

void SpiritsManager::SetSpiritsTarget() {
    for (int place = 0; place < SpiritCount(); ++place) playerSpirits[place]->positionTarget = spiritsSlots[place];
}

void SpiritsManager::SetFlipX(bool left) {
    // Starts from the recorded scale, so calling it twice with the same side does not flip back.
    // Mirroring the parent carries all the slots to the other side.
    slotsContent->SetLocalScale3(initialXScale * Vec3(left ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void SpiritsManager::SetSpiritSortingLayer() {
    for (int place = 0; place < SpiritCount(); ++place) {
        Spirit& spirit = *playerSpirits[place];
        const auto behind = static_cast<float>(place);
        // Places 0, 1 and 2 get orders -1, -6 and -7. Their speed arguments are 7 and 15, then
        // 22.5 and 10, then 15 and 5.
        spirit.spriteRenderer->sortingOrder = place == 0 ? -1 : -5 - place;
        spirit.SetMaxSpeed(place == 0 ? 7.0f : 30.0f - 7.5f * behind, 15.0f - 5.0f * behind);
    }
}

void SpiritsManager::ChangeSelected(const ButtonEventData& data) {
    const int count = SpiritCount();
    if (data.currentState != InputState::PRESSED || count <= 1 || __changingSpiritsCoroutine.IsRunning()) return;

    // Only the filled part turns, so the empty places stay last: A, B, C, empty becomes B, C, A,
    // empty.
    std::rotate(playerSpirits.begin(), playerSpirits.begin() + 1, playerSpirits.begin() + count);
    SetSpiritsTarget();
    for (int place = 0; place < count; ++place) {
        // With three spirits the new order values are -6, -7 and 5, the last for the one passing
        // to the back. They hold only during the change; the routine ends by restoring the usual
        // ones.
        playerSpirits[place]->spriteRenderer->sortingOrder = place == count - 1 ? kPassingOrder : -6 - place;
    }
    Restart(__changingSpiritsCoroutine, WaitChangingSpirits());
    onRotate.Raise();
}

Routine SpiritsManager::WaitChangingSpirits() {
    // The first place keeps the empty look, so that the newly selected spirit grows out of nothing.
    std::vector<Look> from(playerSpirits.size());
    // Taken after the rotation, so each entry is the look of the spirit now in that place, still
    // at the size it had in its former one.
    for (int place = 1; place < SpiritCount(); ++place) from[place] = LookOf(*playerSpirits[place]);

    // Halfway, at t = 0.5, the new first spirit has scale 0.5 and halo alpha 0.26, while the one
    // sent back from the front has 0.85 and 0.41.
    co_await Over(_waitChangingSpiritsTime, [&](float t) {
        for (int place = 0; place < SpiritCount(); ++place) {
            const Look to = LookOfPlace(place);
            SetSize(*playerSpirits[place], Lerp(from[place].scale, to.scale, t),
                    Lerp(from[place].haloAlpha, to.haloAlpha, t));
        }
    });
    // Particles switch only once the sizes have settled, so the spirit sent back keeps its spray
    // while it shrinks.
    for (int place = 0; place < SpiritCount(); ++place) {
        SetParticles(*playerSpirits[place], LookOfPlace(place).particles);
    }
    SetSpiritSortingLayer();
}
