// The commands of the scenes with Zizare.

#include "game/creatures/zizare/light_creature.h"
#include "game/effects/change_aurora_hue_anim.h"
#include "game/effects/change_final_pillar_anim.h"
#include "game/narrative/commands/instant_command.h"

namespace Quellmark::Corvane::FlowCommands {

// Sends the creature straight to the chosen state. In a flowchart the summary shows the state and
// not the creature, and a command left as it is asks for DISCHARGED.
class ChangeZizareStateCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangeZizareStateCommand>& schema) {
        // Perform uses zizare with no null check, so the field must stay Required.
        schema.Field("zizare", &ChangeZizareStateCommand::zizare).Required();
        schema.Field("state", &ChangeZizareStateCommand::state);
    }

    std::string GetSummary() const override { return std::string(EnumName(state)); }

private:
    void Perform() override { zizare->ChangeState(state); }

    Ref<LightCreature> zizare;
    LightCreatueState state = LightCreatueState::DISCHARGED;
};

REGISTER_COMMAND(ChangeZizareStateCommand, "Corvane", "Change Zizare State", "Change the Zizare's state");

class ZizareAnimLightCommand : public InstantCommand {
public:
    static void Describe(Schema<ZizareAnimLightCommand>& schema) {
        schema.Field("zizare", &ZizareAnimLightCommand::zizare).Required();
        schema.Field("time", &ZizareAnimLightCommand::time);
        schema.Field("intencity", &ZizareAnimLightCommand::intencity);
        schema.Field("finalAnimState", &ZizareAnimLightCommand::finalAnimState);
    }

    std::string GetSummary() const override { return NameOr(zizare, "null"); }

private:
    // The three values go over in one call, and the creature does the animating. Fields left out
    // of the content are passed as zero.
    void Perform() override { zizare->AnimLight(time, intencity, finalAnimState); }

    Ref<LightCreature> zizare;
    float time = 0.0f;
    float intencity = 0.0f;
    // A plain number, unlike the typed state of ChangeZizareStateCommand, so nothing here checks
    // that it names a state.
    int finalAnimState = 0;
};

REGISTER_COMMAND(ZizareAnimLightCommand, "Corvane", "Zizare Anim Light",
                 "Do a animation to add intencity on Zizare light");

class ChangeAuroraAnimCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangeAuroraAnimCommand>& schema) {
        schema.Field("changeHueAnim", &ChangeAuroraAnimCommand::changeHueAnim).Required();
    }

    std::string GetSummary() const override { return NameOr(changeHueAnim, "Null"); }

private:
    // ChangeAnim gives back a routine, which the animation component itself is asked to run. The
    // command does not hold the routine or wait for its end, so commands that must follow the
    // animation need a wait of their own.
    void Perform() override { changeHueAnim->StartRoutine(changeHueAnim->ChangeAnim()); }

    Ref<ChangeAuroraHueAnim> changeHueAnim;
};

REGISTER_COMMAND(ChangeAuroraAnimCommand, "Corvane", "Change Aurora Anim", "Change Aurora Anim");

class PlayFinalDissolvePillarAnimCommand : public InstantCommand {
public:
    static void Describe(Schema<PlayFinalDissolvePillarAnimCommand>& schema) {
        schema.Field("pillarAnim", &PlayFinalDissolvePillarAnimCommand::pillarAnim).Required();
    }

    std::string GetSummary() const override { return NameOr(pillarAnim, "Null"); }

private:
    // Unlike the aurora's animation, this one is a plain call with no routine to start here.
    void Perform() override { pillarAnim->PlayAnimMaterial(); }

    Ref<ChangeFinalPillarAnim> pillarAnim;
};

REGISTER_COMMAND(PlayFinalDissolvePillarAnimCommand, "Corvane", "Play Dissolve Final Pillar",
                 "Play Dissolve Final Pillar");

}  // namespace Quellmark::Corvane::FlowCommands
