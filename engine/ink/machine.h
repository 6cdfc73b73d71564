#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/ink/error.h"
#include "engine/ink/program.h"
#include "engine/ink/state.h"

namespace ink {

/// Runs a program. Its operations throw Error.
///
/// machine.cpp makes lines and moves the flow; machine_instructions.cpp carries out the instructions.
class Machine {
public:
    Machine(Program program, int seed);

    const Program& GetProgram() const { return _program; }
    State& GetState() { return _state; }

    /// Sets how many instructions may run from now on.
    void AllowSteps(int steps) { _stepsLeft = steps; }
    void DeclareGlobals();

    bool CanContinue() const { return _state.flow.threads.back().back().next != kNone; }
    /// Both add to `text`, so that a failure keeps what came before it.
    void PlayLine(std::string& text);
    void PlayAllLines(std::string& text);

    void TakeChoice(OfferedChoice choice);
    void Restart(DivertTarget target, std::span<const Value> arguments);
    Value EvaluateAside(DivertTarget function, std::span<const Value> arguments, std::string& text);
    void SetGlobal(int name, Value value);

private:
    /// A newline ends the line only if no glue follows, so the story is run on until that is known, then put back.
    struct Lookahead {
        std::optional<size_t> newline;
        Flow flow;
        Counters counters;
    };

    void RunToEndOfLine();
    bool HasPassedEndOfLine();
    void Rewind();
    void TakeFallbackChoice();
    void CheckEnding();
    void EndFlow();

    Thread& CurrentThread() { return _state.flow.threads.back(); }
    Frame& CurrentFrame() { return CurrentThread().back(); }
    void GoTo(DivertTarget target, int fromContainer);
    void GoToHeld(DivertTarget target, int fromContainer);
    void CountVisit(int container, bool atStart);

    void Step();
    void Execute(const Instruction& instruction);

    void Push(Value value);
    Value Pop();
    template <class T>
    T Pop();
    void Produce(const Value& value);
    void Write(std::string_view text);
    void Print(const Value& value);
    void EndString();
    void ApplyOperator(Operator op);

    Reference Locate(int name);
    const Value* Find(Reference variable);
    Value ReadVariable(int name);
    void DeclareTemporary(int name, Value value);
    void Assign(int name, Value value);

    void Divert(const Instruction& instruction);
    void PopFrame(FrameKind expected);
    void ReturnFromTunnel();
    void ReturnFromFunction();
    void StartThread();
    bool PopThread();
    void Done();
    void RunOutOfContent();
    void OfferChoice(const Instruction& instruction);
    void PrependChoiceText(OfferedChoice& choice);

    const Visits& PopVisits();
    int TurnsSince(const Visits& visits) const;
    int NextRandom();
    int RandomInRange();
    int ShuffleIndex(int container);
    List ListFromNumber();
    List ListRange();
    List ListRandom();

    const Program _program;
    State _state;
    Lookahead _lookahead;
    int _stepsLeft = 0;
    int _running = 0;  // the address of the instruction last begun
};

}  // namespace ink
