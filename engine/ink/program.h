#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ink/operators.h"
#include "engine/ink/value.h"

namespace ink {

constexpr int kNone = -1;

enum class Op : uint8_t {
    Nothing,
    Enter,         // the start of the container `operand`
    Skip,          // the end of a container within content, which goes on at the address `operand`
    OutOfContent,  // the end of a container that nothing follows
    Fail,          // a path that leads nowhere; `operand` is the constant that says so

    Constant,
    Newline,
    Glue,
    Print,
    BeginExpression,
    EndExpression,
    BeginString,
    EndString,
    BeginTag,
    EndTag,

    Duplicate,
    Discard,
    Apply,  // `operand` is an Operator

    ReadVariable,  // `operand` is a name in all five
    ReferToVariable,
    DeclareGlobal,
    DeclareTemporary,
    Assign,

    Divert,  // to `target`, or to where the variable `operand` points
    CallTunnel,
    CallFunction,
    ReturnFromTunnel,
    ReturnFromFunction,
    StartThread,
    Done,
    End,
    OfferChoice,  // `operand` holds ChoiceFlags

    PushTarget,
    PushVisits,
    VisitsOf,
    TurnsSince,
    VisitIndex,
    ChoiceCount,
    Turns,
    Random,
    SeedRandom,
    ShuffleIndex,
    ListFromNumber,
    ListRange,
    ListRandom,
};

enum ChoiceFlags : uint8_t {
    kHasCondition = 1,
    kHasStartText = 2,
    kHasBracketedText = 4,
    kFallback = 8,
    kOnceOnly = 16,
};

enum CountFlags : uint8_t {
    kCountVisits = 1,
    kCountTurns = 2,
    kCountAtStartOnly = 4,
};

struct Instruction {
    Op op = Op::Nothing;
    bool conditional = false;
    int container = kNone;
    int operand = kNone;
    DivertTarget target;
};

/// A knot, a stitch, a choice's body or any other group of content.
struct Container {
    std::string name;  // in its parent: what the author called it, or else its index
    int parent = kNone;
    int start = 0;  // the address after its Enter
    int countFlags = 0;
    std::vector<int> elements;  // the address of each piece of its content, then that of its end
    std::map<std::string, int, std::less<>> children;
};

/// A story's unchanging part: its tree of containers laid out as one run of instructions, every path resolved to an
/// address and every variable name to a number.
struct Program {
    static constexpr int kRoot = 0;

    /// Throws Error.
    static Program Parse(std::string_view json);

    /// A path that begins with a dot is relative to an instruction of the container `from`.
    std::optional<DivertTarget> Find(std::string_view path, int from = kRoot) const;
    std::string PathOfContainer(int container) const;
    std::string PathOfAddress(int address) const;
    std::string PathOf(DivertTarget target) const;
    DivertTarget StartOf(int container) const { return {containers[container].start, container}; }
    /// Whether the target was found by a name, as opposed to an index.
    bool IsNamed(DivertTarget target) const { return target.container != kNone && target == StartOf(target.container); }
    bool Encloses(int outer, int inner) const;

    int FindName(std::string_view name) const;

    std::vector<Instruction> code;
    std::vector<Container> containers;
    std::vector<Value> constants;
    std::vector<std::string> names;
    std::map<std::string, int, std::less<>> nameNumbers;
    ListDeclarations lists;
};

}  // namespace ink
