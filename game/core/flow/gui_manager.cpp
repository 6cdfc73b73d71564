/*
 * Runs the pause panel, the letterbox bars' positions and the on-screen log. OpenPause starts a
 * fade that first lets the panel take input and, when closing, hands the game back to play mode at
 * its end. Log lines arrive through a listener that exists only while the component is enabled.
 * The bars are placed on waking and again whenever a resolution is selected.
 */
#include "game/core/flow/gui_manager.h"

#include "engine/platform/cursor.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/input_manager.h"
#include "game/core/input/rebinding_screen.h"

REGISTER_COMPONENT(GUIManager);

namespace {

constexpr int kLargestResolutionId = 3;
constexpr glm::ivec2 kLargestResolution{3840, 2160};

// Heights are given for the reference width, so at 3840 pixels a height of 475.2 becomes 950.4.
// The x position is kept, and a bar that isn't set is skipped.
void PlaceBar(Ref<Image> bar, float height) {
    if (!bar) return;
    const float scale = static_cast<float>(Screen::Size().x) / Canvas::kReferenceSize.x;
    bar->Object().SetLocalPosition({bar->Object().LocalPosition().x, height * scale});
}

std::string_view ColorTagOf(LogLevel level) {
    if (level == LogLevel::Error) return "<color=#ff0000ff>";
    return level == LogLevel::Warning ? "<color=#ffff00ff>" : "<color=#ffffffff>";
}

}  // namespace

void GUIManager::Describe(Schema<GUIManager>& schema) {
    schema.Field("inputManager", &GUIManager::inputManager);
    schema.Field("fullScreen", &GUIManager::fullScreen);
    schema.Field("debugText", &GUIManager::debugText);
    schema.Field("pausePanel", &GUIManager::pausePanel);
    schema.Field("timeToPause", &GUIManager::timeToPause);
    schema.Field("inMainPause", &GUIManager::inMainPause);
    schema.Field("dropResolutions", &GUIManager::dropResolutions);
    schema.Field("rebindingScreen", &GUIManager::rebindingScreen);
    schema.Field("panelCinematic", &GUIManager::panelCinematic);
    schema.Field("upCinematic", &GUIManager::upCinematic);
    schema.Field("downCinematic", &GUIManager::downCinematic);
    schema.Field("downInitialY", &GUIManager::downInitialY);
    schema.Field("upInitialY", &GUIManager::upInitialY);
    schema.Field("downFinalY", &GUIManager::downFinalY);
    schema.Field("upFinalY", &GUIManager::upFinalY);
    schema.Field("timeToCinematic", &GUIManager::timeToCinematic);
    schema.Operation("OpenPause", &GUIManager::OpenPause);
    schema.Operation("EnableRebindingScreen", &GUIManager::EnableRebindingScreen);
    schema.Operation("SelectResolution", &GUIManager::SelectResolution);
    schema.Operation("QuitGame", &GUIManager::QuitGame);
    schema.Operation("OpenCinematic", &GUIManager::OpenCinematic);
}

void GUIManager::Awake() {
    instance = this;
    PlaceBars();
}

void GUIManager::OnEnable() {
    // The listener holds a bare pointer to this component, so OnDisable has to drop it.
    _logListener.emplace([this](LogLevel level, std::string_view line) { ShowLogLine(level, line); });
}

void GUIManager::OpenPause(bool open) {
    Restart(pauseCoroutine, FadePausePanel(open));
    inMainPause = open;
    if (!open) EnableRebindingScreen(false);
}

void GUIManager::EnableRebindingScreen(bool enable) {
    if (!rebindingScreen) return;
    enable ? rebindingScreen->Show() : rebindingScreen->Hide();
    inMainPause = !enable;
}

void GUIManager::SelectResolution(int id) {
    if (id == kLargestResolutionId) Screen::SetResolution(kLargestResolution, fullScreen);
    // Bar heights depend on the screen's width, so they are worked out again after the resolution
    // call.
    PlaceBars();
}

void GUIManager::QuitGame() { World::Get().Quit(); }

void GUIManager::PlaceBars() {
    PlaceBar(upCinematic, upFinalY);
    PlaceBar(downCinematic, downFinalY);
}

void GUIManager::ShowLogLine(LogLevel level, std::string_view line) {
    // The new line goes in front of the old text, which keeps the latest entry on top.
    if (debugText) debugText->text = fmt::format("{}{}</color> \n{}", ColorTagOf(level), line, debugText->text);
}

Routine GUIManager::FadePausePanel(bool open) {
    Cursor::SetVisible(open);
    // Input is switched on before the fade, so the panel can be used while it is still appearing.
    if (open) pausePanel->interactable = pausePanel->blocksRaycasts = true;

    // Taking the present alpha lets a pause that is reversed midway turn round without a jump.
    const float from = pausePanel->alpha;
    const float to = open ? 1.0f : 0.0f;
    co_await Over(timeToPause, [this, from, to](float t) { pausePanel->alpha = Lerp(from, to, t); });
    if (open) co_return;

    // Play mode returns only after the whole fade. If the panel is opened again before that, the
    // restart drops this routine and these two steps don't run.
    pausePanel->SetShown(false);
    LevelEditor::instance->ChangePlayMode(RuntimeMode::PLAY_MODE);
}
