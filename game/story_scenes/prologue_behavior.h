#pragma once

#include "engine/scene/component.h"

class Animator;
class CanvasGroup;
class Image;
class InputManager;
class SoundEmitter;
class Text;
struct InkFile;

namespace ink {
class Story;
}

/// Runs the prologue: it fills the panels from the story, plays the animation while the game loads behind it, and
/// lets the player skip by holding any key.
class PrologueBehavior : public Component {
public:
    struct PrologueTextTag {
        static void Describe(Schema<PrologueTextTag>& schema);

        std::string p_knotTag;
        std::string p_stitch;
    };

    static void Describe(Schema<PrologueBehavior>& schema);

    void SetJson(const Asset<InkFile>& json);
    /// Empty if the story lacks that place, which is logged.
    std::string GetStoryText(std::string_view knot, std::string_view stitch);
    void PlayAudio();
    void InspectorChangeScene() { ChangeScene(m_NextScene); }
    /// The scene is always the one that is loading.
    void ChangeScene(std::string_view ignored);

private:
    void OnLoaded() override;
    void Start() override;
    void Update() override;
    void OnFadeComplete();
    Routine OfferSkip();
    Routine FadePrompt(float alpha, float duration);

    Ref<SceneObject> m_Panel;
    Ref<Animator> m_AnimState;
    Ref<SoundEmitter> audioPrologue;
    std::vector<Ref<Text>> texts;
    /// For each text, where the story has its words.
    std::vector<PrologueTextTag> inkTextsTag;
    std::string m_NextScene = "Game";
    Ref<InputManager> m_InputManager;
    Ref<CanvasGroup> m_SkipCanvas;
    Ref<Image> fillImage;
    /// Real seconds: how long the prompt stays with no key held, and how long one must be held in all.
    float uiPopTime = 3.0f;
    float timeToSkip = 2.0f;

    std::shared_ptr<ink::Story> story;
    bool hasSkippedPrologue = false;
    RoutineHandle _skipOffer;
};
