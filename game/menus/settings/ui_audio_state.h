/*
 * Declares the volume page and the table that drives it. Each entry of `_channels` links a slider
 * to its handler and save key, so that loading, listening, restoring and saving are loops over the
 * same table.
 */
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
    // To add a volume, extend the array's size, the constructor's table and the entry list in
    // OnEnter together.
    struct Channel {
        Ref<Slider> slider;
        // A member pointer, so the same handler serves both as the slider's listener and for
        // direct calls from SetVolume.
        void (UIAudioState::*onChange)(float);
        // A view does not own its text, so the key must outlive the channel.
        std::string_view key;
        float defaultVolume = 1.0f;
    };

    void OnRightHandlerHold() override;
    void OnLeftHandlerHold() override;
    void OnBackHandler() override { BackAndSave(); }
    void OnSelectHandler() override;

    void LoadData();
    void SetVolume(const Channel& channel, float volume);
    void OnMasterVolumeChange(float value) { m_MasterVCA.SetVolume(value); }
    void OnMusicVolumeChange(float value) { m_MusicVCA.SetVolume(value); }
    void OnSFXVolumeChange(float value) { m_SoundFXVCA.SetVolume(value); }
    void OnAmbienceVolumeChange(float value) { m_AmbienceVCA.SetVolume(value); }
    void OnUIVolumeChange(float value) { m_InterfaceVCA.SetVolume(value); }
    void SetNormalColorToTexts();
    void OnRestoreButton();
    void OnBackButton() { BackAndSave(); }
    void BackAndSave();

    Data m_Data;
    VolumeControl m_MasterVCA{"vca:/Master"};
    VolumeControl m_MusicVCA{"vca:/Music"};
    VolumeControl m_SoundFXVCA{"vca:/SFX"};
    VolumeControl m_AmbienceVCA{"vca:/Ambience"};
    VolumeControl m_InterfaceVCA{"vca:/UI"};
    // Has to stay declared after m_Data: members are built in declaration order, and the
    // constructor fills this table from m_Data's sliders.
    std::array<Channel, 5> _channels;
};
