/*
 * Starts a fade from one of two data assets at a key press and logs when it completes. If both
 * keys go down in the same frame, the fade-in wins and the other is ignored.
 */
#include "game/core/fade/fade_test.h"

#include "engine/input/input.h"
#include "game/core/fade/fade_controller.h"

REGISTER_COMPONENT(FadeTest);

using Quellmark::Fade::FadeController;

void FadeTest::Describe(Schema<FadeTest>& schema) {
    schema.Field("fadeDataIn", &FadeTest::fadeDataIn).Required();
    schema.Field("fadeDataOut", &FadeTest::fadeDataOut).Required();
}

void FadeTest::Update() {
    if (Input::WasPressed("<Keyboard>/i")) {
        FadeController::Instance()->FadeIn(*fadeDataIn, [] { Log::Info("OnCompleteIn"); });
    } else if (Input::WasPressed("<Keyboard>/o")) {
        FadeController::Instance()->FadeOut(*fadeDataOut, [] { Log::Info("OnCompleteOut"); });
    }
}
