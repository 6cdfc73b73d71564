#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class SetDialogueAnimation;

/// One conversation of a speech-box owner.
struct DialogueConfig {
    static void Describe(Schema<DialogueConfig>& schema);

    std::string knotTag;
    std::string stitch;
    /// If set, the conversation is offered only while the speech story's variable of this name is true.
    std::string variableToWork;
    bool once = false;
    /// Not stored: a scene load offers the conversation again.
    bool happened = false;
    float camSize = 0.0f;
    Vec3 camOffset{0.0f};
};

struct DialogueCharacter {
    static void Describe(Schema<DialogueCharacter>& schema);

    /// The first tag of this speaker's lines, and the name shown.
    std::string tag;
    Ref<SceneObject> charTransform;
    Ref<SetDialogueAnimation> setDialogueAnimation;
    Ref<SceneObject> boxPosition;
    /// Raised for a line of this speaker's, and for a line of another's.
    DoSAction activeAnimDialogue;
    DoSAction desactiveAnimDialogue;
};

/// Someone the heroine can talk to in the speech box, on an object tagged "Dialogue". An enabled owner ends every
/// dialogue that is not its own, so of several in a scene only the one she stands at may be enabled.
class DialogueBehavior : public Component {
public:
    static void Describe(Schema<DialogueBehavior>& schema);

    static constexpr std::string_view TAG = "DialogueBehavior";

private:
    void OnEnable() override;
    /// She has left its reach: the conversation ends, since nothing would hear her go on with it.
    void OnDisable() override;

    void DoDialogue(SceneObject* object);
    void ContinueDialogue(SceneObject* object);
    void WriteStartText(const DialogueConfig& dialogue);
    void WriteContinueText(std::string line);
    void WriteLine(std::string line, const std::string& speaker, bool withoutFadeOut);
    void ShowBox(bool open) const;
    void Close();

    /// The first that is on offer is taken.
    std::vector<DialogueConfig> dialogues;
    std::vector<DialogueCharacter> chars;
    /// What the box's camera follows.
    Ref<SceneObject> target;

    /// Only during a conversation.
    std::optional<size_t> _selectedDialogue;
    std::string _lastTag;
    std::string __text;
};
