#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/ui_state.h"

class Camera;

/// Restarts the game from any checkpoint flag reached so far.
class UILoadState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Ref<Camera> LoadCamera;
        Ref<Button> SelectorButton;
        Ref<Button> BackButton;
        /// These two move the marker for a player who has only a pointer.
        Ref<Button> PreviousButton;
        Ref<Button> NextButton;
        const Sprite* m_WhiteFlag = nullptr;
        const Sprite* m_GreenFlag = nullptr;
        Ref<Image> m_Thumb;
        /// By flag id. One with a Button beside it can be clicked.
        std::vector<Ref<Image>> Flags;
        Ref<Text> m_LevelShow;
    };

    UILoadState(Data data, StateMachine& machine) : UIState(machine), m_Data(std::move(data)) {}

    void OnEnter() override;
    void OnExit() override;

private:
    void OnRightHandler() override;
    void OnLeftHandler() override;
    void OnBackHandler() override { Back(); }
    void OnSelectHandler() override;

    void SetupFlags();
    int FarthestStep() const;
    void PutMarkerOn(int flagId);
    void MoveSelectorFlag();
    void UpdateLevelShow(int flagId);
    void OnFlagClick(int flagId);
    void OnPreviousButtonClick();
    void OnNextButtonClick();
    void OnSelectorButtonClick();
    void OnBackButtonClick() { Back(); }
    void ChangeScene();
    void Back();

    Data m_Data;
    int m_IndexFlag = 0;
};
