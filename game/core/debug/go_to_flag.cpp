/*
 * Takes the heroine to a chosen save flag for testing, and answers Ctrl shortcuts that direct a
 * light creature and show or hide three scene objects. The jump runs in a fixed order: check the
 * choice, lock the camera and shorten its blends, switch the flags, wait, set up the flag, place
 * her and release the camera.
 */
#include "game/core/debug/go_to_flag.h"

#include "engine/input/input.h"
#include "engine/render/camera_brain.h"
#include "game/core/debug/debug_keys.h"
#include "game/core/framework/level_editor.h"
#include "game/core/save/flag_behavior.h"
#include "game/core/save/flags_pool.h"
#include "game/creatures/zizare/light_creature.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(GoToFlag);

namespace {

constexpr float kQuickBlend = 0.05f;

bool WasDigitPressed(int digit) {
    // The digits above the letters and those of the number pad count alike.
    return Input::WasPressed(fmt::format("<Keyboard>/{}", digit)) ||
           Input::WasPressed(fmt::format("<Keyboard>/numpad{}", digit));
}

}  // namespace

void GoToFlag::Describe(Schema<GoToFlag>& schema) {
    schema.Field("lightCreature", &GoToFlag::lightCreature);
    schema.Field("vessaPart1", &GoToFlag::vessaPart1);
    schema.Field("vessaPart2", &GoToFlag::vessaPart2);
    schema.Field("vessaGhost", &GoToFlag::vessaGhost);
    schema.Field("_currentFlag", &GoToFlag::_currentFlag);
    schema.Field("_wait", &GoToFlag::_wait);
    schema.Operation("SetCurrentId", &GoToFlag::SetCurrentId);
    schema.Operation("WaitToMove", &GoToFlag::WaitToMove);
}

void GoToFlag::Update() {
    if (!IsCtrlHeld()) return;
    if (WasDigitPressed(1)) lightCreature->GoToPoint(true);
    if (WasDigitPressed(0)) lightCreature->GoToPoint(false);
    if (Input::WasPressed("<Keyboard>/u")) {
        // The first part decides for all three, so that they end up alike even if they differed
        // before.
        const bool show = !vessaPart1->IsActiveSelf();
        for (const Ref<SceneObject>& part : {vessaPart1, vessaPart2, vessaGhost}) part->SetActive(show);
    }
}

Routine GoToFlag::WaitToMove() {
    const std::vector<Ref<FlagBehavior>> flags = FlagsPool::instance->GetFlagList();
    // The choice is copied before the wait. If _currentFlag changes meanwhile, the jump still uses
    // the index that passed the range check.
    const int chosen = _currentFlag;
    // With four flags, 0 to 3 pass. The check stands ahead of LockCamera, so a refused choice does
    // not leave the camera locked.
    if (chosen < 0 || chosen >= std::ssize(flags)) {
        LogError(fmt::format("there is no flag {}", chosen));
        co_return;
    }

    const Ref<LevelEditor> director = LevelEditor::instance;
    director->LockCamera();
    director->mainCamBrain->RetimeBlend(kQuickBlend);
    director->mainCamBrain->defaultBlendTime = kQuickBlend;
    // Flags before the chosen one go off and the rest come on: with 2 chosen out of four, 0 and 1
    // are off, 2 and 3 on.
    for (int i = 0; i < std::ssize(flags); ++i) flags[i]->Object().SetActive(i >= chosen);
    co_await Seconds(_wait);

    flags[chosen]->Setup();
    director->player->Object().SetPosition(flags[chosen]->Position());
    // The camera is released last, when she already stands at the flag.
    director->ReleaseCamera();
}
