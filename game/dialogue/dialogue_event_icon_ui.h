#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

namespace Quellmark::Corvane::Dialogue {

/// The sign over a dialogue zone: it fades in, pulses and bobs while the heroine is there.
class DialogueEventIconUI : public Component {
public:
    static void Describe(Schema<DialogueEventIconUI>& schema);

    void DialogueIconApper();
    void DialogueIconDisapper();

private:
    void Start() override;

    Routine FadeTo(float alpha);
    Routine FadeOut();
    Routine Swing();
    void IconEffectsSet() { Restart(_effects, Swing()); }
    void IconEffectsReset();
    /// Each share is 0 at rest.
    void Pose(float pulse, float bob);

    Ref<CanvasGroup> _dialogueIconCanvas;
    float _fadeDuration = 1.0f;
    Ref<SceneObject> _dialogueIconBorder;
    float _scaleDuration = 1.0f;  // half a pulse
    float _scale = 1.05f;
    bool dontScale = false;
    Ref<SceneObject> _dialogueIcon;
    float _moveDuration = 3.0f;  // half a bob
    float _yMoveDistance = 0.5f;
    bool dontMove = false;

    /// In its parent's space.
    Vec2 _iconPosition{0.0f};
    RoutineHandle _iconCanvasGroup;
    RoutineHandle _effects;
};

}  // namespace Quellmark::Corvane::Dialogue
