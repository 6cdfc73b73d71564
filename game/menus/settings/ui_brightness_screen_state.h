#pragma once

#include "engine/render/volume.h"
#include "engine/ui/slider.h"
#include "game/menus/settings/ui_video_page_state.h"

/// Brightness is the exposure of a post-processing volume. Building the screen applies the stored value.
class UIBrightnessScreenState final : public UIVideoPageState {
public:
    struct Data : PageData {
        static void Describe(Schema<Data>& schema);

        Ref<Slider> BrightnessSlider;
        Ref<Volume> BrightnessVolume;
        std::vector<Ref<Volume>> Volumes;
    };

    UIBrightnessScreenState(Data data, StateMachine& machine);

    void OnEnter() override;

    void ActiveVolumes(bool active);

private:
    void LoadData() override;
    void Save() override;
    void OnRightHandlerHold() override;
    void OnLeftHandlerHold() override;

    void OnBrightnessChange(float value) { m_Data.BrightnessVolume->postExposure = value; }

    Data m_Data;
};

/// Holds the brightness screen's record for the pause controller.
class UIBrightnessScreen : public Component {
public:
    static void Describe(Schema<UIBrightnessScreen>& schema);

    void GetAllVolumeComponents();

    UIBrightnessScreenState::Data Data;
};
