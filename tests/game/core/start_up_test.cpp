/*
 * Runs the Start scene and checks how it ends. A failing account service keeps it there, a refused
 * real name also makes it ask to quit, and the screen resolution is picked on the first run but
 * not on a later one.
 */
#include "engine/platform/account_services.h"
#include "game/core/save/save_manager.h"
#include "game/menus/settings/display_settings.h"
#include "tests/support/test_scene.h"

namespace {

using AccountServices::Call;

void StartUp(TestScene& scene) {
    scene.GetWorld().LoadSceneNow("Start");
    scene.Run(2.0f);
}

TEST(StartUp, StaysIfTheAccountServicesFailAndQuitsIfTheRealNameIsRefused) {
    for (const Call call : {Call::Initialize, Call::LogInWithDevice, Call::ShowRealNameView}) {
        // The outage is set up before the scene exists, so it already holds when the start-up
        // makes its calls.
        const AccountServices::Outage outage(call);
        TestScene scene;
        StartUp(scene);
        EXPECT_EQ(scene.GetWorld().SceneName(), "Start");
        EXPECT_EQ(scene.GetWorld().QuitRequested(), call == Call::ShowRealNameView);
        EXPECT_FALSE(SaveStore().Has("ResolutionIndex"));
    }
}

TEST(StartUp, OnlyTheFirstRunStoresTheResolutionThatMatchesTheScreen) {
    TestScene scene;
    StartUp(scene);
    const GameResolution stored =
        Asset<GameResolutionData>::Load("resolutions")->Resolutions.at(SaveStore().Get("ResolutionIndex", -1));
    EXPECT_EQ(std::pair(stored.Width, stored.Height), std::pair(1280, 720));
    EXPECT_TRUE(SaveStore().Get("FullscreenValue", false));

    // With an index already stored, the second start must leave it as it is and not match the
    // screen again.
    SaveStore().Set("ResolutionIndex", 4);
    StartUp(scene);
    EXPECT_EQ(SaveStore().Get("ResolutionIndex", -1), 4);
}

}  // namespace
