#pragma once

#include "engine/ui/slider.h"
#include "game/menus/settings/ui_video_page_state.h"

/// Scales a sample dialogue panel. The real ones read the stored size when they are next shown.
class UIDialogueSizeState final : public UIVideoPageState {
public:
    struct Data : PageData {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> DialoguePanel;
        Ref<Slider> SizeSlider;
    };

    UIDialogueSizeState(Data data, StateMachine& machine);

    void OnEnter() override;

private:
    void LoadData() override;
    void Save() override;
    void OnRightHandler() override;
    void OnLeftHandler() override;

    void OnSizeChange(float value) { m_Data.DialoguePanel->SetLocalScale3(Vec3(value)); }

    Data m_Data;
};

/// Marks the dialogue size screen's object.
class UIDialogueSize : public Component {};
