/*
 * Declares a screen with a single entry, where left and right step through the modes and confirm
 * or back leaves. The mode index is held twice, as read from the store and as moved by Step.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/settings/display_settings.h"
#include "game/menus/ui_state.h"

/// Tries the screen modes out on the display, and keeps the stored one. No controller builds it.
class UIScreenModeState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Ref<Button> ScreenModeButton;
        Ref<Text> TitleText;
        Ref<Text> ScreenModeText;
        Ref<Image> LeftArrow;
        Ref<Image> RightArrow;
        Color NormalColor = kWhite;
        Color HighlightColor = kWhite;
        Asset<ScreenModesData> ScreenModeData;
    };

    UIScreenModeState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnConfirm(ButtonEventData data) override;
    void OnRightHandler() override { Step(1); }
    void OnLeftHandler() override { Step(-1); }
    void OnBackHandler() override;

    void Step(int step);

    Data m_Data;
    // Must be declared before m_CurrentModeIndex. Members are initialised in this order, and the
    // constructor starts the second from the first.
    int m_SavedModeIndex;
    int m_CurrentModeIndex;
};
