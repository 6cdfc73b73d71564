#pragma once

#include "engine/scene/component.h"
#include "game/narrative/ink_file.h"

class CanvasGroup;
class Image;
class Text;

/// The scene's caption: a line on a dark band that fades in, stays a while and fades out. It measures in pixels, so
/// its band belongs on a canvas that does not scale with the screen.
class MonologueGUI : public Component {
public:
    static void Describe(Schema<MonologueGUI>& schema);

    /// Takes over from the caption that is up, at the alpha that has reached.
    void ShowMonologue(std::string line, float seconds);

    static inline Ref<MonologueGUI> instance;

private:
    void Awake() override { instance = this; }
    void Start() override { ScaleBand(); }

    void ScaleBand();
    void BreakWideLine();
    Routine AppearMonologue();
    Routine DisappearMonologue() { return FadeTo(0.0f); }
    Routine FadeTo(float alpha);

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> textField;
    Ref<Image> bgImage;
    float fadeTime = 1.0f;
    float _timeShowing = 1.0f;
    Vec2 _defaultScreenSize{1920.0f, 1080.0f};
    /// Content may set this, but captions come from ChooseJsonText's story.
    Asset<InkFile> inkJson;

    RoutineHandle _appearMonologueRoutine;
};
