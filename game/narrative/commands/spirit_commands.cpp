// The commands that steer spirits.

#include "game/narrative/commands/instant_command.h"
#include "game/puzzles/containers/spirit_object.h"
#include "game/puzzles/spirits/spirit.h"

namespace Quellmark::Corvane::FlowCommands {

// Flowchart steps that give a spirit a new target, change its top speed or put it into a container
// object. Each acts on the references set in its data and lets the block go on at once, so a
// spirit may still be on its way when the next command runs. The spirits and the container are
// marked Required and used unchecked.
class ChangeSpiritTargetCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangeSpiritTargetCommand>& schema) {
        schema.Field("spirit", &ChangeSpiritTargetCommand::spirit).Required();
        // May stay empty, unlike the spirit.
        schema.Field("target", &ChangeSpiritTargetCommand::target);
    }

    std::string GetSummary() const override { return NameOr(spirit, "null"); }

private:
    // Writes the field directly, so an empty target replaces the old one with an empty reference.
    // The command keeps nothing of the earlier target to restore.
    void Perform() override { spirit->positionTarget = target; }

    Ref<Spirit> spirit;
    Ref<SceneObject> target;
};

REGISTER_COMMAND(ChangeSpiritTargetCommand, "Corvane", "Change Spirit Target", "Change Spirit Target");

class SetSpiritMaxVelocityCommand : public InstantCommand {
public:
    static void Describe(Schema<SetSpiritMaxVelocityCommand>& schema) {
        schema.Field("spirit", &SetSpiritMaxVelocityCommand::spirit).Required();
        schema.Field("velocity", &SetSpiritMaxVelocityCommand::velocity);
    }

    std::string GetSummary() const override { return NameOr(spirit, "null"); }

private:
    // Goes through a method, where the target is a plain field write. The value is passed as it
    // stands, and a command left at its default asks for 0.
    void Perform() override { spirit->ChangeMaxVelocity(velocity); }

    Ref<Spirit> spirit;
    float velocity = 0.0f;
};

REGISTER_COMMAND(SetSpiritMaxVelocityCommand, "Corvane", "Set Spirit Max Velocity", "Set Spirit Max Velocity");

class PutInSpiritCommand : public InstantCommand {
public:
    static void Describe(Schema<PutInSpiritCommand>& schema) {
        schema.Field("spiritObject", &PutInSpiritCommand::spiritObject).Required();
        schema.Field("spirit", &PutInSpiritCommand::spirit).Required();
    }

    std::string GetSummary() const override { return NameOr(spiritObject, "null"); }

private:
    // AddSpirit takes the spirit itself and not the Ref, so both references must be set by the
    // time this runs. The animation is always asked for here, and the block does not wait for it.
    void Perform() override { spiritObject->AddSpirit(*spirit, /*withAnimation=*/true); }

    Ref<SpiritObject> spiritObject;
    Ref<Spirit> spirit;
};

REGISTER_COMMAND(PutInSpiritCommand, "Corvane", "Put In Spirit", "Put In Spirit");

}  // namespace Quellmark::Corvane::FlowCommands
