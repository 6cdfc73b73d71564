// The commands that hold, turn, walk and pose the heroine.

#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "game/narrative/commands/instant_command.h"

namespace Quellmark::Corvane::FlowCommands {

// Flowchart steps that act on the heroine through the shared LevelEditor instance: blocking goes
// to the editor itself, while turning and posing go to its player. Each one does its work in
// Perform and lets the block go on at once, so none waits for a walk or an animation to end. They
// use the instance and its player unchecked, so a level with both must be loaded before such a
// block runs.
class BlockPlayerCommand : public InstantCommand {
public:
    static void Describe(Schema<BlockPlayerCommand>& schema) { schema.Field("block", &BlockPlayerCommand::block); }

    std::string GetSummary() const override { return TrueOrFalse(block); }

private:
    void Perform() override { LevelEditor::instance->SetBlockPlayer(block); }

    bool block = false;
};

REGISTER_COMMAND(BlockPlayerCommand, "Corvane", "Block Player", "Block Vessa's actions");

class FlipXPlayerCommand : public InstantCommand {
public:
    static void Describe(Schema<FlipXPlayerCommand>& schema) { schema.Field("flipX", &FlipXPlayerCommand::flipX); }

    std::string GetSummary() const override { return TrueOrFalse(flipX); }

private:
    void Perform() override { LevelEditor::instance->player->FlipX(flipX); }

    bool flipX = false;
};

REGISTER_COMMAND(FlipXPlayerCommand, "Corvane", "Flip X Player", "Flip Vessa's Direction");

/// She walks only while she is blocked.
class MoveVessaCommand : public InstantCommand {
public:
    static void Describe(Schema<MoveVessaCommand>& schema) {
        schema.Field("move", &MoveVessaCommand::move);
        schema.Field("flip", &MoveVessaCommand::flip);
    }

    std::string GetSummary() const override { return fmt::format("{}", move); }

private:
    // Sets the facing and the walk separately: flip is not worked out from the sign of move, so
    // the two have to be chosen to match. Since a block must come first for her to walk, a
    // BlockPlayerCommand with block set belongs before this one.
    void Perform() override {
        LevelEditor::instance->player->FlipX(flip);
        LevelEditor::instance->SetMoveAxisX(move);
    }

    // Passed on as the horizontal axis, with no clamping here. The default of 0 gives no push to
    // either side.
    float move = 0.0f;
    bool flip = false;
};

REGISTER_COMMAND(MoveVessaCommand, "Corvane", "Move Player", "Move Vessa to direction");

class ChangePlayerAnimationImmediatlyCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangePlayerAnimationImmediatlyCommand>& schema) {
        schema.Field("animationState", &ChangePlayerAnimationImmediatlyCommand::animationState);
    }

    std::string GetSummary() const override { return std::string(EnumName(animationState)); }

private:
    void Perform() override { LevelEditor::instance->player->DoAnimationImmediatly(animationState); }

    StateAnimation animationState = StateAnimation::IDLE;
};

REGISTER_COMMAND(ChangePlayerAnimationImmediatlyCommand, "Corvane", "Change Player Animation Immediatly",
                 "Change Player Animation Immediatly");

}  // namespace Quellmark::Corvane::FlowCommands
