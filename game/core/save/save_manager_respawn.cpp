/*
 * Brings the heroine back at a checkpoint. LoadSavePoint finds the flag, resets her, reloads the
 * kept positions and sets up the flag, then starts WaitToActive. That routine holds her in place
 * through the camera wait and the room loading, shows her, and uncovers the screen. She gets
 * control back through FreeHeroine, called either by the routine itself or by AfterBorn. Both
 * halves share flagBehavior, which may be null.
 */
#include "engine/physics/rigid_body.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/log_utils.h"
#include "game/core/rooms/room.h"
#include "game/core/rooms/rooms_controller.h"
#include "game/core/save/flag_behavior.h"
#include "game/core/save/flags_pool.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/transform_save.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/heroine/vessa_death_behavior.h"

namespace {

// A flag at (3, 1) puts her at (3, 1.2).
constexpr Vec2 kAboveFlag{0.0f, 0.2f};
constexpr float kUncoverTime = 1.0f;

}  // namespace

void SaveManager::LoadSavePoint(int flagId) {
    LogUtils::debugLog(fmt::format("加载还原点:{}", flagId));
    flagBehavior = FlagsPool::instance ? FlagsPool::instance->GetFlag(flagId) : nullptr;
    Loading::Instance()->SetPauseTrueEffectsSFX();

    PlayerController& player = *LevelEditor::instance->player;
    // Without a pool or a matching flag nothing is reset, and she is brought back where she
    // already stands.
    if (flagBehavior) {
        player.PlayerReset();
        player.rb->SetSimulated(false);
        // This comes before the flag's Setup, so that a LoadTrasform called from there finds the
        // stored positions and not later ones from memory.
        TransformSave::LoadTrasformList();
        FlagsPool::instance->ActiveArtOlderFlags(flagId);
        flagBehavior->Setup();
    }
    Restart(_placement, WaitToActive(flagBehavior ? flagBehavior->Position() : player.Position()));
}

// The position has to stay a value, because the routine reads it again after its waits, when the
// caller has long returned.
Routine SaveManager::WaitToActive(Vec2 position) {
    // This object outlives the scene, which may be left at any of the waits.
    const Ref<LevelEditor> director = LevelEditor::instance;
    const Ref<PlayerController> player = director->player;

    // While this is false, TransformSave does not overwrite the records it already has.
    director->SetIsPlayerReady(false);
    // Each step blocks and places her again, which overrides anything that moved or freed her in
    // between.
    co_await Over(m_WaitToChangeCam, [&](float) {
        if (!director) return;
        director->SetBlockPlayer(true);
        player->rb->SetSimulated(false);
        player->Object().SetPosition(position + kAboveFlag);
    });
    // The return inside the callback ends only that one call, so the routine needs its own check.
    if (!director) co_return;
    director->camAblandPriority = 0;

    if (flagBehavior && flagBehavior->IsInStreamedRoom()) {
        const Ref<Room> room = flagBehavior->AssignedRoom();
        RoomsController::Instance()->LoadRoom(room.Get());
        // The wait also ends if the room itself is gone, since its neighbours could then never
        // finish loading.
        co_await Until([room] { return !room || room->AdjacentRoomsLoaded(); });
        if (!director) co_return;
    }
    // Nothing holds her in place during the room wait, so she is placed once more.
    player->Object().SetPosition(position + kAboveFlag);
    player->RestoreJump();

    VessaDeathBehavior& look = *player->animator->vessaDeathBehavior;
    // In a birth with particles she stays blocked here, and AfterBorn frees her. Otherwise she is
    // shown and freed at once.
    if (flagBehavior && flagBehavior->bornWithParticle) {
        look.Born(m_WaitToBorn);
    } else {
        look.ZeroBloom();
        look.SetAlpha(1.0f);
        FreeHeroine();
    }
    director->SetIsPlayerReady(true);
    OnSetPlayerOnLoad.Raise();

    co_await NextFrame();
    // Resumes the effects that LoadSavePoint paused.
    Loading::Instance()->FadeLoadingLogo(true, [] { Loading::Instance()->SetPauseFalseEffectsSFX(); });
    Quellmark::Fade::FadeController::Instance()->FadeOut(kUncoverTime);
}

void SaveManager::AfterBorn() {
    PlayerController& player = *LevelEditor::instance->player;
    player.animator->SetTimeScale(1.0f);
    FreeHeroine();
    player.rb->SetVelocity(Vec2(0.0f));
}

// Undoes the block and the stopped simulation of the respawn. It needs a live LevelEditor.
void SaveManager::FreeHeroine() {
    LevelEditor& director = *LevelEditor::instance;
    director.SetBlockPlayer(false);
    director.player->rb->SetSimulated(true);
    director.player->rb->SetKinematic(false);
    director.ReleaseCamera();
}
