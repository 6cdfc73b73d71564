#pragma once

#include "game/menus/store_page.h"
#include "game/menus/ui_state.h"

/// The list that closes the game. It stays in view behind its quit question.
class UIEndScreenState : public UIListState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Asset<SteamDataSO> SteamData;
        Ref<Button> Wishlist;
        Ref<Button> PlayAgain;
        Ref<Button> Quit;
    };

    UIEndScreenState(Data data, StateMachine& machine) : UIListState(machine, data.Selector), m_Data(data) {}

    void OnEnter() override;

private:
    void OnWishlistClick() { OpenStorePage(m_Data.SteamData); }
    void OnPlayAgainClick();
    void OnQuitClick();

    Data m_Data;
};

/// What a screen of a single button is made of.
struct SingleButtonData {
    static void Describe(Schema<SingleButtonData>& schema);

    Ref<::Button> Button;
    Color NormalColor = kWhite;
    Color HighlightColor = kWhite;
};

/// The wishlist entry as a screen of its own. No controller builds it.
class UIWishlistState : public UIState {
public:
    UIWishlistState(SingleButtonData data, StateMachine& machine) : UIState(machine), m_Data(data) {}

    void OnEnter() override;

private:
    void OnWishlistClick();

    SingleButtonData m_Data;
};

/// The play again entry as a screen of its own, which does nothing. No controller builds it.
class UIPlayAgainState : public Quellmark::Corvane::FSM::State {
public:
    UIPlayAgainState(SingleButtonData data, UIState::StateMachine& stateMachine)
        : State(stateMachine), uIPlayAgainData(data) {}

    void OnEnter() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}

    SingleButtonData uIPlayAgainData;
};
