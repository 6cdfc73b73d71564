/*
 * Shows the speech box: it fades the panel, sets up the camera, and writes a line character by
 * character under the speaker's name and face. Two routines do the work over time, one for the
 * fade and one for the text. TextAppear and SetTextImmediately share _currentCharIndex and
 * writingText, so that the second can take over wherever the first has got to.
 */
#include "game/narrative/speechbox/dialogue_text_box.h"

#include "engine/render/virtual_camera.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/framework/mathfx.h"
#include "game/dialogue/character_anim.h"

REGISTER_COMPONENT(DialogueTextBox);

namespace {

constexpr int kOpenPriority = 50;
constexpr int kClosedPriority = -1;

}  // namespace

void CharFace::Describe(Schema<CharFace>& schema) {
    schema.Field("face", &CharFace::face);
    schema.Field("name", &CharFace::name).Required();
}

void DialogueTextBox::Describe(Schema<DialogueTextBox>& schema) {
    schema.Field("virtualCamera", &DialogueTextBox::virtualCamera).Required();
    schema.Field("_canvas", &DialogueTextBox::_canvas).Required();
    schema.Field("fadeTime", &DialogueTextBox::fadeTime);
    schema.Field("_textSpeed", &DialogueTextBox::_textSpeed);
    schema.Field("_heightDialoguebox", &DialogueTextBox::_heightDialoguebox);
    schema.Field("_panelTextBox", &DialogueTextBox::_panelTextBox).Required();
    schema.Field("_text", &DialogueTextBox::_text).Required();
    schema.Field("_textName", &DialogueTextBox::_textName).Required();
    schema.Field("faceImage", &DialogueTextBox::faceImage).Required();
    schema.Field("characterAnim", &DialogueTextBox::characterAnim).Required();
    schema.Field("chars", &DialogueTextBox::chars);
    schema.Status("writingText", &DialogueTextBox::writingText);
    schema.Operation("SetPosition", &DialogueTextBox::SetPosition);
}

void DialogueTextBox::Start() {
    _panelTextBox->interactable = true;
    _panelTextBox->alpha = 0.0f;
}

bool DialogueTextBox::GetDialogueEnable() const { return _panelTextBox->alpha != 0.0f; }

void DialogueTextBox::SetPosition(float x, float y) {
    // The height after scaling: 100 at a scale of 0.01 is 1, and with _heightDialoguebox at 0.5
    // the box then sits 0.5 above y.
    const float height = _canvas->LocalRect().Size().y * _canvas->Object().LocalScale().y;
    Object().SetPosition3({x, y + _heightDialoguebox * height, 0.0f});
}

void DialogueTextBox::ActiveDialogueBox(bool open, float cameraSize, Vec3 cameraOffset, SceneObject* target) {
    fadingOut = !open;
    Restart(_fadeRoutine, FadePanel(open));
    virtualCamera->priority = open ? kOpenPriority : kClosedPriority;
    virtualCamera->orthographicSize = cameraSize;
    virtualCamera->followOffset = cameraOffset;
    virtualCamera->follow = target;
}

Routine DialogueTextBox::FadePanel(bool open) {
    co_await Over(fadeTime, [this, open](float t) {
        _panelTextBox->alpha = open ? Mathfx::Sinerp(0.0f, 1.0f, t) : Mathfx::Coserp(1.0f, 0.0f, t);
    });
    // GetDialogueEnable compares alpha with exactly 0, so the end value is set outright and not
    // left to the easing.
    _panelTextBox->alpha = open ? 1.0f : 0.0f;
    fadingOut = false;
}

void DialogueTextBox::SetText(const std::string& line, const std::string& speaker, bool withoutFadeOut) {
    if (characterAnim->inDessappearText) return;
    // Reset before the routine starts, as TextAppear counts on from here.
    _currentCharIndex = 0;
    Restart(_textRoutine, TextAppear(text::Decode(line), withoutFadeOut));
    for (const CharFace& entry : chars) {
        if (entry.name == speaker) faceImage->sprite = entry.face;
    }
    _textName->text = speaker;
}

// The line comes by value because the routine goes on after SetText has returned, when the decoded
// temporary is gone.
Routine DialogueTextBox::TextAppear(std::u32string line, bool withoutFadeOut) {
    // True from before the wait, so that a press during it does not fetch the next line.
    writingText = true;
    if (!withoutFadeOut && !_text->text.empty()) {
        characterAnim->DesappearText();
        co_await Over(characterAnim->TimeToAnimDesappearText(), [](float) {});
    }
    _text->text.clear();
    characterAnim->StopAppearing();

    for (float waited = 0.0f; _currentCharIndex < std::ssize(line); waited += Time::Delta()) {
        // At most one character a frame. With frames of 0.02 s and a _textSpeed of 0.4 the limit
        // is 0.05, passed at 0.06, so one comes every third frame. The check on Delta keeps a
        // leftover wait from passing a limit of 0 while time stands still.
        if (Time::Delta() > 0.0f && waited > Time::Delta() / _textSpeed) {
            _text->text += text::Encode(line.substr(_currentCharIndex, 1));
            characterAnim->NewAnimChar(_currentCharIndex++);
            waited = 0.0f;
        }
        co_await NextFrame();
    }
    writingText = false;
}

void DialogueTextBox::SetTextImmediately(const std::string& line) {
    if (characterAnim->inDessappearText) return;
    _textRoutine.Stop();
    _text->text = line;
    // With "Hello" stopped after two characters, this hands over 2 and "llo".
    characterAnim->CompleteAnimChar(_currentCharIndex, text::Substring(line, _currentCharIndex));
    // The stopped routine no longer reaches its own last line, which would have done this.
    writingText = false;
}
