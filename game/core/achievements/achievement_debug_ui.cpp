/*
 * Shows queued names on a sliding panel, one after another. ActiveAchevement adds to
 * `queueStrings` and starts ShowQueue if it is not running; that routine works until the queue is
 * empty, so names that arrive meanwhile wait their turn.
 */
#include "game/core/achievements/achievement_debug_ui.h"

#include "engine/ui/text.h"

REGISTER_COMPONENT(AchievementDebugUI);

namespace {
constexpr float kSlideTime = 1.0f;
}

void AchievementDebugUI::Describe(Schema<AchievementDebugUI>& schema) {
    schema.Field("displayPanel", &AchievementDebugUI::displayPanel).Required();
    schema.Field("text", &AchievementDebugUI::text).Required();
    schema.Field("initialPosition", &AchievementDebugUI::initialPosition);
    schema.Field("finalPosition", &AchievementDebugUI::finalPosition);
    schema.Field("duration", &AchievementDebugUI::duration);
    schema.Field("isEnabled", &AchievementDebugUI::isEnabled);
    schema.Operation("ActiveAchevement", &AchievementDebugUI::ActiveAchevement);
}

void AchievementDebugUI::ActiveAchevement(std::string name) {
    if (!isEnabled) return;
    queueStrings.push_back(std::move(name));
    if (!animCoroutine.IsRunning()) animCoroutine = StartRoutine(ShowQueue());
}

Routine AchievementDebugUI::ShowQueue() {
    while (!queueStrings.empty()) {
        // Each name takes two slides of a second and the `duration` between them, 5 seconds with
        // the default of 3.
        text->text = queueStrings.front();
        co_await Slide(initialPosition, finalPosition);
        co_await Seconds(duration);
        co_await Slide(finalPosition, initialPosition);
        queueStrings.erase(queueStrings.begin());
    }
}

Routine AchievementDebugUI::Slide(Vec3 from, Vec3 to) {
    // The lambda copies `from` and `to` because Slide is no coroutine itself: it returns at once,
    // and its parameters are gone while the slide still runs.
    return Over(kSlideTime, [=, this](float t) { displayPanel->SetLocalPosition3(Lerp(from, to, t)); });
}
