/*
 * Walks through the start-up as a chain of callbacks: initialise the account services, log in with
 * the device, show the real-name view, then load the first scene. Each step starts the next from
 * its success callback. A failed initialisation or login is logged and goes no further, while the
 * real-name view's other callback quits. Display defaults are stored just before the scene is
 * chosen.
 */
#include "game/core/flow/initializer_controller.h"

#include "engine/platform/account_services.h"
#include "engine/platform/cursor.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/log_utils.h"
#include "game/core/save/save_manager.h"
#include "game/menus/settings/display_settings.h"

REGISTER_COMPONENT(InitializerController);

namespace {

using SaveKeys = SaveManager::SaveKeys;

/// Where an asset layer would cache its folder. Ours works the folder out at every start, and must find nothing here.
constexpr std::string_view kCachedAssetPathKey = "RuntimeDataPath";

void StoreFirstRunDisplay(const GameResolutionData& offered) {
    // The index doubles as the first-run mark: -1 means none is stored, and any other value leaves
    // the player's settings alone.
    if (SaveStore().Get(SaveKeys::kResolutionIndex, -1) != -1) return;

    const std::vector<GameResolution>& list = offered.Resolutions;
    // Both width and height must equal the display's. On a 1920x1080 display, a list of 1280x720
    // and 1920x1080 stores index 1; with no match the default index is used.
    const auto match = std::find_if(list.begin(), list.end(), [](const GameResolution& resolution) {
        return glm::ivec2(resolution.Width, resolution.Height) == Screen::DisplaySize();
    });
    const int screenMode = SaveStore().Get(SaveKeys::kScreenModeIndex, 0);
    SaveStore().Set(SaveKeys::kResolutionIndex,
                    match == list.end() ? GameResolutionData::kDefaultIndex : static_cast<int>(match - list.begin()));
    // Modes 1 and 2 count as not fullscreen. With no mode stored, 0 is read and fullscreen is set.
    SaveStore().Set(SaveKeys::kIsFullscreen, screenMode != 1 && screenMode != 2);
}

}  // namespace

void InitializerController::Describe(Schema<InitializerController>& schema) {
    schema.Field("MenuScene", &InitializerController::MenuScene);
    schema.Field("GameScene", &InitializerController::GameScene);
    schema.Field("skipMenu", &InitializerController::skipMenu);
    schema.Field("GameResolutions", &InitializerController::GameResolutions).Required();
}

Routine InitializerController::Begin() {
    Preferences().Delete(kCachedAssetPathKey);
    co_await EndOfFrame();
    LogUtils::debugLog("sdk start init");
    // These callbacks capture this component, so it must still exist when they are called.
    AccountServices::Initialize([this] { OnInitialized(); }, [] { LogUtils::debugLog("sdk init failed"); });
}

void InitializerController::OnInitialized() {
    LogUtils::debugLog("sdk init success");
    Log::Info("The account services are initialised");
    AccountServices::LogInWithDevice([this] { OnLoggedIn(); },
                                     [] { LogUtils::debugLog("sdk login with device failed"); });
}

void InitializerController::OnLoggedIn() {
    LogUtils::debugLog("sdk login with device success");
    LogUtils::debugLog("start popup real name");
    AccountServices::ShowRealNameView([this] { StartGame(); }, [] { World::Get().Quit(); });
}

void InitializerController::StartGame() {
    LogUtils::debugLog("real name success");
    // Stored before the load begins, so the next scene can already read the settings.
    StoreFirstRunDisplay(*GameResolutions);
    Cursor::SetVisible(false);

    // A FarSavePoint of 0 counts as no progress, so such a player gets the menu even with skipMenu
    // on.
    const bool resume = skipMenu && SaveManager::Instance()->FarSavePoint != 0;
    const std::string_view message = resume ? "load game" : "load menu";
    Log::Info("{}", message);
    LogUtils::debugLog(message);
    Loading::Instance()->LoadScene(resume ? GameScene : MenuScene, true);
}
