/*
 * Turns the clauses of a block into jumps between command indexes. Link runs once when the block
 * is built and chains each clause to the next one of its own construct, checking the nesting. At
 * run time OnEnter follows that chain, testing conditions where a choice is due, and tells the
 * block where to continue. The other commands take no part in it.
 */
#include "engine/flowchart/clause_commands.h"

#include "engine/flowchart/flow_expression.h"

// Keeps a stack with the latest clause of each construct still open. For If, Else, End, the Else
// takes the place of the If, and the End then removes the Else. A nested If goes on top, so its
// clauses cannot join the outer one.
void ClauseCommand::Link(std::span<const std::unique_ptr<FlowCommand>> commands) {
    const auto fail = [](const ClauseCommand& clause, std::string_view problem) {
        throw ContentError(fmt::format("command {}, {}, {}", clause.Index() + 1, clause.Type().name, problem));
    };
    std::vector<ClauseCommand*> open;
    for (const auto& command : commands) {
        auto* clause = dynamic_cast<ClauseCommand*>(command.get());
        if (!clause) continue;
        if (clause->_role != Role::If && clause->_role != Role::While) {
            if (open.empty() || !clause->MayFollow(*open.back())) fail(*clause, "follows no If");
            open.back()->_following = clause;
            // MayFollow lets nothing but an End follow a While, so this clause is an End.
            if (open.back()->_role == Role::While) clause->_loop = open.back();
            open.pop_back();
        }
        if (clause->_role != Role::End) open.push_back(clause);
    }
    if (!open.empty()) fail(*open.back(), "has no End");
}

// An End closes whatever is open. An Else If or an Else needs an If or an Else If before it, so
// neither can follow an Else or a While.
bool ClauseCommand::MayFollow(const ClauseCommand& previous) const {
    return _role == Role::End || previous._role == Role::If || previous._role == Role::ElseIf;
}

void ClauseCommand::OnEnter() {
    if (_loop) return ContinueAt(_loop->Index());

    // An If tests all its branches itself, so an Else If or an Else is only entered when the branch before it is done.
    const bool choosing = _role == Role::If || _role == Role::While;
    // Take If 0, a command 1, Else 2, a command 3, End 4. If the test holds, the If continues at
    // 1, and the Else entered at 2 walks on to the End and continues at 5. If it fails, the walk
    // stops at the Else, and the block continues at 3. A While that fails lands behind its End,
    // without entering it.
    ClauseCommand* clause = this;
    while (clause->_following && !(choosing && clause->EvaluateCondition())) clause = clause->_following;
    ContinueAt(clause->Index() + 1);
}

namespace {

/// A clause that tests the flowchart's variables.
class ComparingCommand : public ClauseCommand {
public:
    // As the first field, the condition can be written as the command's own value: {"If": "count <
    // 3"}.
    static void Describe(Schema<ComparingCommand>& schema) {
        schema.Field("condition", &ComparingCommand::condition).Required();
    }

    std::string GetSummary() const override { return condition.Text(); }

protected:
    using ClauseCommand::ClauseCommand;

private:
    /// Types never change, so a condition that can be tested now always can.
    void OnLoaded() override { condition.Holds(); }
    bool EvaluateCondition() override { return condition.Holds(); }

    FlowCondition condition;
};

struct IfCommand : ComparingCommand {
    IfCommand() : ComparingCommand(Role::If) {}
};

struct ElseIfCommand : ComparingCommand {
    ElseIfCommand() : ComparingCommand(Role::ElseIf) {}
};

struct WhileCommand : ComparingCommand {
    WhileCommand() : ComparingCommand(Role::While) {}
};

// Keeps the inherited test, which is true, so an If that gets this far stops here.
struct ElseCommand : ClauseCommand {
    ElseCommand() : ClauseCommand(Role::Else) {}
};

struct EndCommand : ClauseCommand {
    EndCommand() : ClauseCommand(Role::End) {}
};

}  // namespace

// Scripts use the type's name, ElseIf or ElseIfCommand, and not the menu name "Else If".
REGISTER_COMMAND(IfCommand, "Flow", "If", "Runs the commands that follow only if the condition holds.");
REGISTER_COMMAND(ElseIfCommand, "Flow", "Else If", "Another condition, tested if none before it held.");
REGISTER_COMMAND(ElseCommand, "Flow", "Else", "Runs the commands that follow if no condition before it held.");
REGISTER_COMMAND(WhileCommand, "Flow", "While", "Repeats the commands up to its End while the condition holds.");
REGISTER_COMMAND(EndCommand, "Flow", "End", "Closes an If or a While.");
