// The commands that act on objects, scenes and achievements.

#include "engine/animation/skeleton_animation.h"
#include "game/core/achievements/achievement_manager.h"
#include "game/core/flow/gui_manager.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/do_s_action.h"
#include "game/dialogue/dialogue_event_icon_ui.h"
#include "game/narrative/commands/instant_command.h"

namespace Quellmark::Corvane::FlowCommands {

// Flowchart steps that act on the scene around the story: raising actions, reparenting objects,
// changing skeleton animations and scenes, showing the cinematic UI, hiding dialogue icons and
// recording achievements. Each takes its settings from Describe, does one call in Perform and lets
// the block go on without waiting for the result. Some reach their target through a reference set
// in the data, others through a shared manager. Of those managers, only the GUI manager is tested
// before use; the loading and achievement managers must already exist.
class InvokeActionCommand : public InstantCommand {
public:
    static void Describe(Schema<InvokeActionCommand>& schema) { schema.Field("action", &InvokeActionCommand::action); }

    // Dumps the action's serialized value, so the label follows whatever the action holds.
    std::string GetSummary() const override { return ToValue(action).Dump(); }

private:
    void Perform() override { action.Raise(true); }

    DoSAction action;
};

REGISTER_COMMAND(InvokeActionCommand, "Corvane", "Invoke Action", "Invoke Action");

class SetParentCommand : public InstantCommand {
public:
    static void Describe(Schema<SetParentCommand>& schema) {
        schema.Field("obj", &SetParentCommand::obj).Required();
        // Not marked Required, unlike obj: a command may leave the parent empty.
        schema.Field("parent", &SetParentCommand::parent);
    }

    std::string GetSummary() const override {
        return fmt::format("Set {} parento to {}", NameOr(obj, "null"), NameOr(parent, "null"));
    }

private:
    // An empty parent reaches SetParent as a null pointer, while obj is dereferenced and so must
    // be set.
    void Perform() override { obj->SetParent(parent.Get()); }

    Ref<SceneObject> obj;
    Ref<SceneObject> parent;
};

REGISTER_COMMAND(SetParentCommand, "Corvane", "Set Parent", "Set Parent");

class ChangeAnimationCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangeAnimationCommand>& schema) {
        schema.Field("skeletonAnimation", &ChangeAnimationCommand::skeletonAnimation).Required();
        schema.Field("_animation", &ChangeAnimationCommand::_animation).Required();
    }

    std::string GetSummary() const override { return _animation.empty() ? "NULL" : _animation; }

private:
    // Uses index 0 and loops, the same call that ChangeSkeletonAnimation makes for scene events.
    void Perform() override { skeletonAnimation->SetAnimation(0, _animation, /*loop=*/true); }

    // Passes the skeleton the same name that Perform plays later. Keep the two in step if the name
    // ever comes from somewhere else.
    void OnLoaded() override { skeletonAnimation->RequireAnimation(_animation); }

    Ref<SkeletonAnimation> skeletonAnimation;
    std::string _animation;
};

REGISTER_COMMAND(ChangeAnimationCommand, "Corvane", "Change Skeleton Animation", "Change the animation of a skeleton");

class LoadSceneCommand : public InstantCommand {
public:
    static void Describe(Schema<LoadSceneCommand>& schema) {
        schema.Field("sceneName", &LoadSceneCommand::sceneName).Required();
        schema.Field("withFade", &LoadSceneCommand::withFade);
    }

    std::string GetSummary() const override { return "Load " + sceneName; }

private:
    // The block goes on as soon as LoadScene returns, so commands placed after this one should not
    // count on the new scene being in place.
    void Perform() override { Loading::Instance()->LoadScene(sceneName, withFade); }

    std::string sceneName;
    // Fades unless the data turns it off.
    bool withFade = true;
};

REGISTER_COMMAND(LoadSceneCommand, "Corvane", "Load Scene Command", "Load scene");

class SetCinematicUICommand : public InstantCommand {
public:
    static void Describe(Schema<SetCinematicUICommand>& schema) {
        schema.Field("active", &SetCinematicUICommand::active);
    }

    std::string GetSummary() const override { return TrueOrFalse(active); }

private:
    void Perform() override {
        // A scene may run without a GUI manager. The command then does nothing, and the block
        // still goes on, because Continue is called outside Perform.
        if (GUIManager::instance) GUIManager::instance->OpenCinematic(active);
    }

    bool active = false;
};

REGISTER_COMMAND(SetCinematicUICommand, "Corvane", "Set cinematic UI", "Set to show or not the cinematic UI");

class DisappearDialogueEventUICommand : public InstantCommand {
public:
    static void Describe(Schema<DisappearDialogueEventUICommand>& schema) {
        schema.Field("eventUI", &DisappearDialogueEventUICommand::eventUI).Required();
    }

    std::string GetSummary() const override { return NameOr(eventUI, "null"); }

private:
    void Perform() override { eventUI->DialogueIconDisapper(); }

    Ref<Dialogue::DialogueEventIconUI> eventUI;
};

REGISTER_COMMAND(DisappearDialogueEventUICommand, "Corvane", "Disappear Dialogue Event UI",
                 "Disappear Dialogue Event UI");

class ReadPoemCommand : public InstantCommand {
public:
    static void Describe(Schema<ReadPoemCommand>& schema) { schema.Field("index", &ReadPoemCommand::index); }

private:
    // The index is passed on without a range check, and a command left at its default reports poem
    // 0.
    void Perform() override { AchievementManager::Instance()->AddPoemRead(index); }

    int index = 0;
};

REGISTER_COMMAND(ReadPoemCommand, "Corvane", "Add Poem Read To Achievement", "Add Poem Read To Achievement");

class WinAchievementCommand : public InstantCommand {
public:
    static void Describe(Schema<WinAchievementCommand>& schema) {
        schema.Field("m_Achievement", &WinAchievementCommand::m_Achievement).Required();
    }

    // The asset may still be unset when the label is drawn, so the summary falls back to an empty
    // text and does not read DisplayName through a null asset.
    std::string GetSummary() const override { return m_Achievement ? m_Achievement->DisplayName : ""; }

private:
    void Perform() override { AchievementManager::Instance()->WinAchievement(m_Achievement); }

    Asset<AchievementData> m_Achievement;
};

REGISTER_COMMAND(WinAchievementCommand, "Corvane", "Win Achievement", "Win Achievement");

}  // namespace Quellmark::Corvane::FlowCommands
