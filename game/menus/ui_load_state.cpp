/*
 * Shows a row of checkpoint flags, lets the player move a marker along it and starts the game
 * scene from the marked one. Entering paints the reached flags and puts the marker on the last
 * save point. Later moves go through PutMarkerOn, which repaints the flag being left, and
 * MoveSelectorFlag, which updates the label, thumbnail and preview camera. Confirming stores the
 * marked id before the scene is loaded.
 */
#include "game/menus/ui_load_state.h"

#include "engine/render/camera.h"
#include "game/core/audio/stop_musics.h"
#include "game/core/flow/loading.h"
#include "game/core/save/flag_behavior.h"
#include "game/core/save/flags_pool.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/vav_oza_test.h"
#include "game/menus/ui_pause_state.h"

namespace {

constexpr int kFlagRow = 0;
constexpr int kHighestIcon = 63;
constexpr int kHighestIconNumber = 48;
constexpr int kFarthestStep = 23;  // the marker goes no further to the right
constexpr float kCameraDepth = -10.0f;
constexpr float kCameraSize = 3.0f;

}  // namespace

void UILoadState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("LoadCamera", &Data::LoadCamera).Required();
    schema.Field("SelectorButton", &Data::SelectorButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
    schema.Field("PreviousButton", &Data::PreviousButton);
    schema.Field("NextButton", &Data::NextButton);
    schema.Field("m_WhiteFlag", &Data::m_WhiteFlag).Required();
    schema.Field("m_GreenFlag", &Data::m_GreenFlag).Required();
    schema.Field("m_Thumb", &Data::m_Thumb).Required();
    schema.Field("Flags", &Data::Flags).Required();
    schema.Field("m_LevelShow", &Data::m_LevelShow).Required();
}

void UILoadState::OnEnter() {
    UIState::OnEnter();
    // The order fixes the indices: entry 0 is the flag row, which kFlagRow stands for, and entry 1
    // is the back button.
    SetEntries({m_Data.SelectorButton, m_Data.BackButton});
    SetupFlags();
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.SelectorButton, &UILoadState::OnSelectorButtonClick);
    OnClick(m_Data.BackButton, &UILoadState::OnBackButtonClick, PauseAudioController::OnBack);
    OnClick(m_Data.PreviousButton, &UILoadState::OnPreviousButtonClick, PauseAudioController::OnHorizontal);
    OnClick(m_Data.NextButton, &UILoadState::OnNextButtonClick, PauseAudioController::OnHorizontal);
    // Flags beyond the farthest step get no handler, so a click can't reach them. The id is
    // captured by value, which gives each handler its own flag.
    for (int id = 0; id <= FarthestStep(); ++id) {
        auto* icon = m_Data.Flags[id]->Get<Button>();
        if (icon) icon->onClick.AddWhileEnabled(this, [this, id] { OnFlagClick(id); });
    }
    SelectEntry(kFlagRow);
}

void UILoadState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
    m_Data.Selector->Object().SetActive(false);
    m_Data.LoadCamera->SetEnabled(false);
}

// The marker is visible just while the flag row is selected, and hidden on the back button.
void UILoadState::OnSelectHandler() { m_Data.Selector->Object().SetActive(m_Index == kFlagRow); }

void UILoadState::SetupFlags() {
    const SaveManager& save = *SaveManager::Instance();
    const int highest = std::min(kHighestIcon, static_cast<int>(m_Data.Flags.size()) - 1);
    // Throws on an empty list, so the screen needs at least one flag. The first flag also lends
    // its colour, made opaque, to the other reached ones.
    const Color reached = WithAlpha(m_Data.Flags.at(0)->color, 1.0f);
    // The clamp keeps the loop inside the list: with 30 flags and a far save point of 40 it stops
    // at id 29. A negative save point still paints flag 0.
    for (int id = 0; id <= Clamp(save.FarSavePoint, 0, highest); ++id) {
        m_Data.Flags[id]->overrideSprite = m_Data.m_GreenFlag;
        m_Data.Flags[id]->color = reached;
    }
    const int stored = save.LastSavePoint;
    // A stored id outside the list falls back to the first flag.
    m_IndexFlag = stored >= 0 && stored <= highest ? stored : 0;
    MoveSelectorFlag();
}

int UILoadState::FarthestStep() const {
    // The smallest limit wins: with save point 40 and 30 flags the result is 23.
    return std::min({SaveManager::Instance()->FarSavePoint, kFarthestStep, static_cast<int>(m_Data.Flags.size()) - 1});
}

void UILoadState::OnRightHandler() {
    if (m_Index == kFlagRow && m_IndexFlag < FarthestStep()) PutMarkerOn(m_IndexFlag + 1);
}

void UILoadState::OnLeftHandler() {
    if (m_Index == kFlagRow && m_IndexFlag > 0) PutMarkerOn(m_IndexFlag - 1);
}

void UILoadState::PutMarkerOn(int flagId) {
    // Must run before m_IndexFlag changes, or the old flag would stay white.
    m_Data.Flags[m_IndexFlag]->overrideSprite = m_Data.m_GreenFlag;
    m_IndexFlag = flagId;
    MoveSelectorFlag();
}

void UILoadState::MoveSelectorFlag() {
    UpdateLevelShow(m_IndexFlag);
    Image& icon = *m_Data.Flags[m_IndexFlag];
    icon.overrideSprite = m_Data.m_WhiteFlag;
    m_Data.Selector->AttachTo(icon.Object());

    const FlagBehavior* flag = FlagsPool::instance ? FlagsPool::instance->GetFlag(m_IndexFlag) : nullptr;
    // The label and marker have already moved by now; without a flag object the thumbnail and
    // camera stay as they were.
    if (!flag) return;
    if (flag->flagImage) m_Data.m_Thumb->sprite = flag->flagImage;
    Camera& camera = *m_Data.LoadCamera;
    camera.Object().SetPosition3({flag->Position(), kCameraDepth});
    camera.orthographicSize = kCameraSize;
    camera.SetEnabled(true);
}

void UILoadState::UpdateLevelShow(int flagId) {
    // Ids count from 0 and labels from 1, so id 4 reads as 5. Id 63 is the exception and reads as
    // 48.
    m_Data.m_LevelShow->text = fmt::format("第 {} 关", flagId == kHighestIcon ? kHighestIconNumber : flagId + 1);
}

void UILoadState::OnFlagClick(int flagId) {
    PauseAudioController::OnHorizontal();
    SelectEntry(kFlagRow);
    PutMarkerOn(flagId);
}

void UILoadState::OnPreviousButtonClick() {
    // The row has to be selected first, because OnLeftHandler ignores a step made from any other
    // entry.
    SelectEntry(kFlagRow);
    OnLeftHandler();
}

void UILoadState::OnNextButtonClick() {
    SelectEntry(kFlagRow);
    OnRightHandler();
}

void UILoadState::OnSelectorButtonClick() {
    // Calls the base version on purpose of scope: this screen's own OnExit would also hide the
    // canvas and switch off the preview camera before the load.
    UIState::OnExit();
    ChangeScene();
}

void UILoadState::ChangeScene() {
    if (StopMusics::instance) StopMusics::instance->StopAllMusic();
    VavOzaTest::SaveCurrentLevel(m_IndexFlag);
    Loading::Instance()->LoadScene("Game", /*withFade=*/true);
}

void UILoadState::Back() { m_StateMachine.ChangeState<UIPauseState>(); }
