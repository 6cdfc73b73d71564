/*
 * Shows a line by handing it to the writer, and lets the box follow the writer's state. DoSay ends
 * the line that is up, switches the object on and starts the new line; from then on LateUpdate
 * reads IsWriting each frame to fade the box in, hold it, fade it out and switch the object off.
 * Active is shared by all say dialogs, and tells a new speaker which one to close.
 */
#include "game/dialogue/say_dialog.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/dialogue/character.h"
#include "game/dialogue/write_audio.h"

REGISTER_COMPONENT(SayDialog);

namespace {

/// Keeps the box from flickering between two lines.
constexpr float kFadeCoolDown = 0.1f;

}  // namespace

void SayDialog::Describe(Schema<SayDialog>& schema) {
    schema.Field("nameText", &SayDialog::nameText);
    schema.Field("namePlate", &SayDialog::namePlate);
    schema.Field("characterImage", &SayDialog::characterImage);
    // The writer and the canvas group are used without a test, hence Required; the other
    // references are tested before use.
    schema.Field("writer", &SayDialog::writer).Required();
    schema.Field("canvasGroup", &SayDialog::canvasGroup).Required();
    schema.Field("continueButton", &SayDialog::continueButton);
    schema.Field("fadeDuration", &SayDialog::fadeDuration);
    schema.Field("fadeWhenDone", &SayDialog::fadeWhenDone);
    schema.Field("closeOtherDialogs", &SayDialog::closeOtherDialogs);
}

void SayDialog::OnEnable() { canvasGroup->alpha = 0.0f; }

void SayDialog::SetCharacter(const Character& character) {
    SetCharacterName(character.ShownName(), character.nameColor);
}

// An empty name hides the plate. Without a nameText the plate is left as it is.
void SayDialog::SetCharacterName(const std::string& name, Color color) {
    if (!nameText) return;
    nameText->text = name;
    nameText->color = color;
    if (namePlate) namePlate->SetEnabled(!name.empty());
}

void SayDialog::SetCharacterImage(const Sprite* portrait) {
    if (!characterImage) return;
    characterImage->overrideSprite = portrait;
    characterImage->Object().SetActive(portrait != nullptr);
}

Routine SayDialog::DoSay(DialogLine line) {
    const Ref<SayDialog> self = this;
    // Stop merely raises a flag, so the old line is still running afterwards. The loop looks again
    // on each frame, and tests self on waking, before it touches a member.
    while (writer->IsWriting()) {
        Stop();
        co_await NextFrame();
        if (!self) co_return;
    }
    // Must come before Active is replaced, since that is how the other dialog is found.
    if (closeOtherDialogs) CloseOtherDialogs();
    Active = this;
    Object().SetActive(true);
    fadeWhenDone = line.fadeWhenDone;
    // The voice has to be read before the line is moved into the writer below.
    if (auto* audio = writer->Object().GetInChildren<Quellmark::Corvane::Dialogue::WriteAudio>()) {
        audio->OnVoiceover(line.voice);
    }
    // On the writer, so that the line ends with its scene.
    co_await writer->StartRoutine(writer->Write(std::move(line)));
}

void SayDialog::CloseOtherDialogs() const {
    if (Active && Active.Get() != this) Active->Object().SetActive(false);
}

void SayDialog::Clear() { writer->ClearText(); }

// With the default fadeDuration, a box that may fade holds for 0.1 s after its line and then fades
// for 0.25 s. If a new line starts within the hold, the target never leaves 1. Without
// fadeWhenDone the target stays put and the box remains.
void SayDialog::LateUpdate() {
    if (writer->IsWriting()) {
        _targetAlpha = 1.0f;
        _fadeCoolDown = kFadeCoolDown;
    } else if (fadeWhenDone && _fadeCoolDown <= 0.0f) {
        _targetAlpha = 0.0f;
    } else {
        _fadeCoolDown -= Time::Delta();
    }
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, _targetAlpha, Progress(Time::Delta(), fadeDuration));
    if (continueButton) continueButton->SetActive(writer->IsWaitingForInput());
    // At time scale 0 a new line stands at alpha 0 too.
    if (canvasGroup->alpha <= 0.0f && _targetAlpha == 0.0f) Object().SetActive(false);
}
