#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/settings/display_settings.h"
#include "game/menus/settings/ui_video_page_state.h"

/// Picks a resolution and stores its index. Nothing applies it to the display.
class UIResolutionState final : public UIVideoPageState {
public:
    struct Data : PageData {
        static void Describe(Schema<Data>& schema);

        Ref<RectTransform> Selector;
        Ref<Button> ResolutionButton;
        Ref<Text> ResolutionText;
        /// With a Button beside it, an arrow can be clicked.
        Ref<Image> LeftArrow;
        Ref<Image> RightArrow;
        const Sprite* ArrowEnable = nullptr;
        Asset<GameResolutionData> GameResolutions;
    };

    UIResolutionState(Data data, StateMachine& machine);

    void OnEnter() override;

private:
    void LoadData() override;
    void Save() override;
    void OnUp(ButtonEventData data) override;
    void OnDown(ButtonEventData data) override;
    void OnRightHandler() override { NextResolution(); }
    void OnLeftHandler() override { PreviousResolution(); }
    void OnSelectHandler() override;

    void NextResolution() { Step(1); }
    void PreviousResolution() { Step(-1); }
    void Step(int step);
    void ConfigureResolutions(int index);
    /// Selects the row.
    void OnResolutionButton();
    void OnLeftArrowClick();
    void OnRightArrowClick();

    Data m_Data;
    std::vector<GameResolution> _resolutions;
    int m_ResolutionIndex = 0;
    /// The entry shown, which may be one that the display lacks.
    int m_CurrentResolutionIndex = 0;
};
