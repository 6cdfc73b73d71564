#pragma once

#include "engine/ui/text.h"
#include "game/menus/ui_state.h"
#include "game/narrative/languages_data.h"

/// Names the language that the game runs in. It changes nothing: the language is chosen at the first start.
class UILanguageState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<SceneObject> Selector;
        Ref<Button> LanguageButton;
        Ref<Button> BackButton;
        Ref<Text> LanguageText;
        Asset<LanguagesData> LanguageData;
    };

    UILanguageState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnSelectHandler() override { m_Data.Selector->SetActive(m_Index == 0); }
    void OnBackHandler() override { BackAndSave(); }

    void LoadData();
    void SetLanguageField();
    /// Makes the shown language the story's and the stored one. No row calls it: the language is set at the first
    /// start, and this screen only names it.
    void ChangeLanguage();
    void OnBackButtonClick() { BackAndSave(); }
    void BackAndSave();

    Data m_Data;
    int m_SaveLanguageIndex = 0;
    int m_CurrentLanguageIndex = 0;
};
