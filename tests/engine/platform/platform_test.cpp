/*
 * Checks the platform layer piece by piece: frame timing, fitting the picture into a window, the
 * exit without graphics, the save folder and the account calls. The tests share no fixture, and
 * where one depends on environment variables it sets them just before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/account_services.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheBeatThroughOversleepingAndDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // Each of the 599 frames begins 0.3 ms late. The next one is still due at 600 / 60 = 10 s;
    // added up, the delays would have moved it by 0.18 s.
    for (int frame = 1; frame < 600; ++frame) pacer.BeginFrame(pacer.NextFrameDue() + 300us);
    EXPECT_NEAR(std::chrono::duration<double>(pacer.NextFrameDue() - start).count(), 10.0, 0.001);

    EXPECT_GT(pacer.BeginFrame(pacer.NextFrameDue() + 2s), 2.0f);
    // After the stall one normal frame follows, not a burst that makes up for the two lost
    // seconds.
    EXPECT_NEAR(pacer.BeginFrame(pacer.NextFrameDue()), 1.0f / 60.0f, 1e-5f);
}

TEST(Window, ThePictureKeepsItsProportionsAndIsNeverEmpty) {
    struct Case {
        glm::ivec2 window, origin, size;
    };
    // At 16:9, a height of 1080 allows a width of 1920 and leaves (2560 - 1920) / 2 = 320 on each
    // side.
    for (const Case& expected : {Case{{1920, 1080}, {0, 0}, {1920, 1080}}, Case{{2560, 1080}, {320, 0}, {1920, 1080}},
                                 Case{{1280, 1024}, {0, 152}, {1280, 720}}, Case{{0, 0}, {0, 0}, {1, 1}}}) {
        const Window::Area area = Window::FitPicture(expected.window);
        EXPECT_EQ(area.origin, expected.origin);
        EXPECT_EQ(area.size, expected.size);
    }
}

TEST(WindowDeathTest, WithoutOpenGlEs3TheProcessEndsWithOneLine) {
    // This style runs the test binary anew for the child, so the variables set in the lambda stay
    // there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto drawWithOldDriver = [] {
        setenv("SDL_VIDEO_EGL_DRIVER", "libm.so.6", 1);
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        Window::RequireGraphics();
    };
    EXPECT_EXIT(drawWithOldDriver(), testing::ExitedWithCode(1), "^The game needs OpenGL ES 3[^\n]*\n$");
}

TEST(Application, SavesGoToTheUsersDataFolder) {
    setenv("HOME", "/home/vessa", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Application::DefaultSaveDir(), "/data/corvane");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Application::DefaultSaveDir(), "/home/vessa/.local/share/corvane");
}

TEST(AccountServices, AnOutageFailsItsOwnCallWhileItLasts) {
    const auto callAll = [] {
        std::string answers;
        for (const auto call :
             {AccountServices::Initialize, AccountServices::LogInWithDevice, AccountServices::ShowRealNameView}) {
            // The callbacks write to a local string, so they have to run before callAll returns.
            call([&] { answers += '+'; }, [&] { answers += '-'; });
        }
        return answers;
    };
    {
        // The outage lasts as long as this object, so the block's end lifts it.
        const AccountServices::Outage outage(AccountServices::Call::LogInWithDevice);
        EXPECT_EQ(callAll(), "+-+");
    }
    EXPECT_EQ(callAll(), "+++");
}

}  // namespace
