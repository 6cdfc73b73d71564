/*
 * Passes a command's wish to go on to its block, which heeds it from the current command alone,
 * and keeps the sorted list of registered commands.
 */
#include "engine/flowchart/flow_command.h"

#include "engine/flowchart/flowchart.h"

namespace {

// A local static exists from its first use, whatever order the source files register their
// commands in at startup.
std::vector<CommandEntry>& Entries() {
    static std::vector<CommandEntry> entries;
    return entries;
}

}  // namespace

Flowchart& FlowCommand::GetFlowchart() const { return _block->GetFlowchart(); }

void FlowCommand::ContinueAt(size_t index) {
    if (_block->_current == this) _block->_next = index;
}

// If the block has moved on or stopped, the routine is dropped without being run.
void FlowCommand::ContinueAfter(Routine routine) {
    if (_block->_current != this) return;
    _block->_awaited = std::move(routine);
    Continue();
}

RoutineHandle FlowCommand::StartRoutine(Routine routine) { return GetFlowchart().StartRoutine(std::move(routine)); }

bool CommandEntry::Add(CommandEntry entry) {
    const auto order = [](const CommandEntry& one) { return std::pair(one.category, one.menuName); };
    // Inserting at the upper bound keeps the list sorted after each call.
    Entries().insert(std::ranges::upper_bound(Entries(), order(entry), {}, order), entry);
    return true;
}

std::span<const CommandEntry> CommandEntry::All() { return Entries(); }
