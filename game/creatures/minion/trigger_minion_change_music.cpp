/*
 * Sets the music from the minion's state for as long as the heroine stays in the trigger, and
 * returns it to calm when she leaves or the minion's object is inactive. Leaving also tells
 * AggroController that the chase has ended.
 */
#include "game/creatures/minion/trigger_minion_change_music.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/framework/tags.h"
#include "game/creatures/minion/aggro_controller.h"

REGISTER_COMPONENT(TriggerMinionChangeMusic);

namespace {

// The parameter's index, and then its value.
constexpr std::string_view kCalm = "11";
constexpr std::string_view kUneasy = "12";
constexpr std::string_view kPursuit = "13";

}  // namespace

void TriggerMinionChangeMusic::Describe(Schema<TriggerMinionChangeMusic>& schema) {
    schema.Field("bigMinion", &TriggerMinionChangeMusic::bigMinion).Required();
    schema.Field("audioController", &TriggerMinionChangeMusic::audioController).Required();
}

void TriggerMinionChangeMusic::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    audioController->ChangeMusicSpecificParameters(bigMinion->state == BigMinionState::CHASING ? kPursuit : kUneasy);
    // Calm is sent after the value above so that it is the one left standing when the zone
    // switches off.
    if (bigMinion->Object().IsActive()) return;
    audioController->ChangeMusicSpecificParameters(kCalm);
    Object().SetActive(false);
}

void TriggerMinionChangeMusic::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    audioController->ChangeMusicSpecificParameters(kCalm);
    AggroController::Instance()->AggroChaseEnd();
}
