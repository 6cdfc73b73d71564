#pragma once

#include "game/dialogue/writer.h"

class CanvasGroup;
class Character;
class Image;
struct Sprite;

/// The box in which the story's lines are spoken: a name, a portrait and the words. It fades in for a line, and
/// switches its own object off once it has faded out.
class SayDialog : public Component {
public:
    static void Describe(Schema<SayDialog>& schema);

    void SetCharacter(const Character& character);
    void SetCharacterName(const std::string& name, Color color);
    void SetCharacterImage(const Sprite* portrait);

    /// Stops the line that is up, and writes this one. The dialog may be destroyed while the routine waits.
    Routine DoSay(DialogLine line);
    void Clear();
    void Stop() { writer->Stop(); }

    /// The one that was last given a line.
    static inline Ref<SayDialog> Active;

    bool fadeWhenDone = true;

private:
    void OnEnable() override;
    void LateUpdate() override;

    void CloseOtherDialogs() const;

    Ref<Text> nameText;
    Ref<Image> namePlate;
    Ref<Image> characterImage;
    Ref<Writer> writer;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> continueButton;
    float fadeDuration = 0.25f;  // seconds
    bool closeOtherDialogs = false;

    float _targetAlpha = 0.0f;
    float _fadeCoolDown = 0.0f;
};
