#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ink/list_declarations.h"
#include "engine/ink/value.h"

namespace ink {

enum class Operator : uint8_t {
    // Of one operand.
    Negate,
    Not,
    Floor,
    Ceiling,
    ToInt,
    ToFloat,
    ListMin,
    ListMax,
    ListAll,
    ListCount,
    ListValue,
    ListInvert,
    // Of two.
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
    Min,
    Max,
    Equal,
    NotEqual,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    And,
    Or,
    Has,
    HasNot,
    Intersect,
};

std::optional<Operator> FindOperator(std::string_view symbol);
constexpr bool IsUnary(Operator op) { return op < Operator::Add; }

// These throw Error when the operands do not suit.
Value Apply(Operator op, const Value& operand, const ListDeclarations& lists);
Value Apply(Operator op, const Value& left, const Value& right, const ListDeclarations& lists);
bool IsTruthy(const Value& value);
/// The items whose values lie between the bounds, each of which is a number or a list.
List ItemsInRange(const List& list, const Value& lowest, const Value& highest);

}  // namespace ink
