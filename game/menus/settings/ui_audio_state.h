#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/ui_state.h"

/// The five volumes. They are heard as they change, and stored on going back. Building it applies the stored ones.
class UIAudioState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        /// The entries' labels, in the list's order.
        std::vector<Ref<Text>> ButtonTexts;
        Ref<Slider> MasterVolume;
        Ref<Slider> MusicVolume;
        Ref<Slider> SFXVolume;
        Ref<Slider> AmbienceVolume;
        Ref<Slider> UIVolume;
        Ref<Button> RestoreButton;
        Ref<Button> BackButton;
        Color NormalColor = kWhite;
        Color HighlightColor = kWhite;
    };

    UIAudioState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnExit() override;

private:
    struct Channel {
        void Set(float volume) const;

        Ref<Slider> slider;
        VolumeControl control;
        std::string_view key;
        float defaultVolume = 1.0f;
    };

    void OnRightHandlerHold() override;
    void OnLeftHandlerHold() override;
    void OnBackHandler() override { BackAndSave(); }
    void OnSelectHandler() override;

    void LoadData();
    void SetNormalColorToTexts();
    void OnRestoreButton();
    void OnBackButton() { BackAndSave(); }
    void BackAndSave();

    Data m_Data;
    std::array<Channel, 5> _channels;
};
