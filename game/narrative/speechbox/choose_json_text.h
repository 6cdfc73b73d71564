#pragma once

#include "engine/scene/component.h"
#include "game/narrative/ink_file.h"

/// The scene's second story, for speech boxes and captions. It keeps a place of its own, so they never disturb a
/// conversation. Text comes without its last line break.
class ChooseJsonText : public Component {
public:
    static void Describe(Schema<ChooseJsonText>& schema);

    /// Null if there is none.
    ink::Story* GetStory() const { return story.get(); }
    /// The first line there. Nothing if the story lacks the place, which is logged.
    std::optional<std::string> GetStoryText(const std::string& knot, const std::string& stitch);
    std::string GetContinueStory();
    std::string GetContinueMaximallyStory();
    bool GetCanContinue() const { return story && story->CanContinue(); }

    static inline Ref<ChooseJsonText> instance;

private:
    void Awake() override;
    void Start() override;

    void FollowLanguage();

    /// With none, the story is built from the director's file, in whichever language that is.
    Asset<InkFile> json;

    std::unique_ptr<ink::Story> story;
};
