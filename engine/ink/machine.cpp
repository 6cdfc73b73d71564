/*
 * Plays an ink story line by line and moves its flow from place to place. PlayLine steps until the
 * output ends in a newline, saves the state, and runs on: later content confirms the line and the
 * state is put back, while glue removes the newline and the search goes on. Choices, restarts and
 * asides replace parts of the flow and set the `next` of the current frame, where kNone means that
 * nothing is left to run.
 */
#include "engine/ink/machine.h"

#include <algorithm>

namespace ink {

Machine::Machine(Program program, int seed) : _program(std::move(program)), _state(_program) {
    _state.counters.seed = seed;
    CurrentFrame().next = _program.StartOf(Program::kRoot).address;
}

void Machine::DeclareGlobals() {
    std::string text;
    if (const auto declarations = _program.Find("global decl")) EvaluateAside(*declarations, {}, text);
    _state.globals.ForgetChanges();
}

void Machine::PlayLine(std::string& text) {
    _state.flow.output.Clear();
    _state.flow.endedOnPurpose = false;
    _state.visits.ForgetChanges();
    _lookahead.newline.reset();
    // The output was just cleared, so a mark such as 40 would lie beyond its end. It becomes 0,
    // and a negative mark stays as it is.
    for (Frame& frame : CurrentThread()) frame.blankSince = std::min(frame.blankSince, 0);
    try {
        RunToEndOfLine();
    } catch (const Error& error) {
        // Without a saved newline there is no state to go back to. The flow ends for good, but its
        // output is untouched and still reaches the caller.
        if (!_lookahead.newline) {
            EndFlow();
            text += _state.flow.output.Text();
            throw Error("{}, at {}", error.what(), _program.PathOfAddress(_running));
        }
        // An error beyond the newline belongs to the next line, which will meet it again.
        Rewind();
    }
    text += _state.flow.output.Text();
}

void Machine::PlayAllLines(std::string& text) {
    while (CanContinue()) {
        if (text.size() > limits::kTextBytes) {
            EndFlow();
            throw Error("the story never stops");
        }
        PlayLine(text);
    }
}

void Machine::RunToEndOfLine() {
    while (CanContinue()) {
        Step();
        // A fallback is taken within the same line, so its text can still join that line.
        if (!CanContinue()) TakeFallbackChoice();
        if (HasPassedEndOfLine()) return Rewind();
    }
    // Nothing followed the newline, so there is nothing to put back. The reset also makes an error
    // from CheckEnding count as this line's own, where PlayLine would otherwise rewind and swallow
    // it.
    _lookahead.newline.reset();
    CheckEnding();
}

bool Machine::HasPassedEndOfLine() {
    const Output& output = _state.flow.output;
    if (output.InString()) return false;
    // If glue has removed the saved newline, control falls through to look for a newer one and
    // save again.
    if (_lookahead.newline && output.IsNewline(*_lookahead.newline)) return output.HasContentAfter(*_lookahead.newline);

    _lookahead.newline = output.FinalNewline();
    if (_lookahead.newline) {
        // The flow and the counters are copied whole, while globals and visits are only marked, to
        // be undone by Rewind.
        _lookahead.flow = _state.flow;
        _lookahead.counters = _state.counters;
        _state.globals.Mark();
        _state.visits.Mark();
    }
    return false;
}

void Machine::Rewind() {
    std::swap(_state.flow, _lookahead.flow);
    // The random state is among the counters, so instructions that are run again draw the same
    // numbers.
    _state.counters = _lookahead.counters;
    _state.globals.UndoToMark();
    _state.visits.UndoToMark();
}

void Machine::TakeFallbackChoice() {
    const std::vector<OfferedChoice>& choices = _state.flow.choices;
    if (!choices.empty() && std::ranges::all_of(choices, &OfferedChoice::isFallback)) TakeChoice(choices.front());
}

void Machine::CheckEnding() {
    if (_state.flow.endedOnPurpose || !_state.flow.choices.empty()) return;
    if (CurrentFrame().kind == FrameKind::Tunnel) throw Error("a tunnel ran out of content without a '->->'");
    throw Error("the story ran out of content without a '-> DONE' or an '-> END'");
}

void Machine::EndFlow() {
    Flow& flow = _state.flow;
    // One thread with one frame must remain, because CurrentFrame takes the back of both
    // unchecked.
    flow.threads = {Thread(1)};
    flow.choices.clear();
    flow.operands.clear();
    flow.endedOnPurpose = true;
}

// `choice` is a copy because TakeFallbackChoice passes an element of the very vector that is
// cleared below.
void Machine::TakeChoice(OfferedChoice choice) {
    if (!choice.isFallback) ++_state.counters.turn;
    _state.flow.choices.clear();
    _state.flow.threads.resize(1);
    // The thread was stored with the offer, so the call stack and temporaries are those of that
    // moment.
    CurrentThread() = std::move(choice.thread);
    const Instruction& offer = _program.code[choice.address];
    GoTo(offer.target, offer.container);
}

void Machine::Restart(DivertTarget target, std::span<const Value> arguments) {
    EndFlow();
    _state.flow.operands.assign(arguments.begin(), arguments.end());
    ++_state.counters.turn;
    GoTo(target, kNone);
}

Value Machine::EvaluateAside(DivertTarget function, std::span<const Value> arguments, std::string& text) {
    // Only the flow is set aside: what the function does to globals, visits and counters stays.
    // PlayLine uses `_lookahead`, so this must not be called in the middle of a line.
    Flow interrupted = std::exchange(_state.flow, Flow());
    _state.flow.operands.assign(arguments.begin(), arguments.end());
    CurrentFrame() = {.kind = FrameKind::FunctionOfGame, .next = function.address};
    try {
        PlayAllLines(text);
    } catch (const Error&) {
        _state.flow = std::move(interrupted);
        throw;
    }
    Flow finished = std::exchange(_state.flow, std::move(interrupted));
    // A function leaves its result on top of the operands; with none there, the result is a
    // default Value.
    return finished.operands.empty() ? Value() : std::move(finished.operands.back());
}

void Machine::GoTo(DivertTarget target, int fromContainer) {
    CurrentFrame().next = target.address;

    // Landing inside containers visits each of them that the flow was not in already.
    int address = target.address;
    bool atStart = true;
    for (int index = _program.code[address].container; index != kNone; index = _program.containers[index].parent) {
        const Container& container = _program.containers[index];
        // The walk goes outwards and stops at the first container that the flow was already in, as
        // its parents hold the flow too. Containers counted at their start only do not stop it.
        if (!(container.countFlags & kCountAtStartOnly) && _program.Encloses(index, fromContainer)) break;
        atStart = atStart && address == container.start;
        CountVisit(index, atStart);
        // A parent is entered at its start only if the child comes first in it: for a child that
        // starts at 11 the parent must start at 10. Once `atStart` is false it stays so further
        // out.
        address = container.start - 1;
    }
}

/// In ink, going to a target that was held as a value visits that place alone, and not the knot around it.
void Machine::GoToHeld(DivertTarget target, int fromContainer) {
    if (!_program.IsNamed(target)) return GoTo(target, fromContainer);
    CurrentFrame().next = target.address;
    CountVisit(target.container, true);
}

void Machine::CountVisit(int container, bool atStart) {
    const int flags = _program.containers[container].countFlags;
    if (!(flags & (kCountVisits | kCountTurns)) || (flags & kCountAtStartOnly && !atStart)) return;
    Visits& visits = _state.visits.Edit(container);
    ++visits.count;
    visits.lastTurn = _state.counters.turn;
}

void Machine::Step() {
    // `next` moves on before the instruction runs, so that a jump can overwrite it and a call
    // leaves it as the return address.
    _running = CurrentFrame().next++;
    if (_stepsLeft <= 0) throw Error("the story is in an endless loop");
    --_stepsLeft;
    Execute(_program.code[_running]);
}

}  // namespace ink
