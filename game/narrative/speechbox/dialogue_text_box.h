#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class CanvasGroup;
class CharacterAnim;
class Image;
class RectTransform;
class Text;
class VirtualCamera;

struct CharFace {
    static void Describe(Schema<CharFace>& schema);

    const Sprite* face = nullptr;
    /// The speaker's tag.
    std::string name;
};

/// The scene's one speech box. It types a line at a time, and draws a camera in on the conversation.
class DialogueTextBox : public Component {
public:
    static void Describe(Schema<DialogueTextBox>& schema);

    void ActiveDialogueBox(bool open, float cameraSize, Vec3 cameraOffset, SceneObject* target);
    bool GetDialogueEnable() const;
    /// Puts the box above that point.
    void SetPosition(float x, float y);

    // Both are ignored while the last line sinks away.
    void SetText(const std::string& line, const std::string& speaker, bool withoutFadeOut);
    void SetTextImmediately(const std::string& line);

    static inline Ref<DialogueTextBox> instance;

    /// From SetText until the whole line stands.
    bool writingText = false;
    bool fadingOut = false;

private:
    void Awake() override { instance = this; }
    void Start() override;

    Routine FadePanel(bool open);
    Routine TextAppear(std::u32string line, bool withoutFadeOut);

    Ref<VirtualCamera> virtualCamera;
    Ref<RectTransform> _canvas;
    float fadeTime = 0.3f;
    /// Above 1 it types a character in every frame, and otherwise in about 1 / `_textSpeed` frames.
    float _textSpeed = 2.0f;
    float _heightDialoguebox = 0.8f;
    Ref<CanvasGroup> _panelTextBox;
    Ref<Text> _text;
    Ref<Text> _textName;
    Ref<Image> faceImage;
    Ref<CharacterAnim> characterAnim;
    std::vector<CharFace> chars;

    int _currentCharIndex = 0;
    RoutineHandle _fadeRoutine;
    RoutineHandle _textRoutine;
};
