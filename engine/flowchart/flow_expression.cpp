/*
 * Parses and evaluates the small expressions of scripts. A text is split into a left side, a
 * symbol and a right side; operands become constants or pointers to variables when they are read,
 * and values are fetched at each evaluation. Conditions compare two operands, while assignments
 * work out a new value that Apply stores. Type errors show up on evaluation, so a caller that
 * wants them early has to evaluate once.
 */
#include "engine/flowchart/flow_expression.h"

#include <compare>

namespace {

struct Terms {
    std::string_view left;
    std::string_view symbol;
    std::string_view right;
};

/// At the first two spaces, so that a text on the right may hold more.
Terms Split(std::string_view text) {
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) return {.left = text};
    const size_t second = text.find(' ', first + 1);
    if (second == std::string_view::npos) throw ContentError(fmt::format("\"{}\" is not of the form \"a op b\"", text));
    return {text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

// Empty for a boolean or a text. A double holds any int exactly.
std::optional<double> AsNumber(const FlowValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) return *number;
    return std::nullopt;
}

// An int and a float compare as numbers, so 3 equals 3.0. Other values must be of the same type: a
// boolean and an int do not compare.
std::partial_ordering Compare(const FlowValue& left, const FlowValue& right) {
    if (AsNumber(left) && AsNumber(right)) return *AsNumber(left) <=> *AsNumber(right);
    if (left.index() == right.index()) return left <=> right;
    throw ContentError(fmt::format("cannot compare {} with {}", FlowTypeName(left), FlowTypeName(right)));
}

}  // namespace

FlowOperand::FlowOperand(std::string_view text, const ReadContext& context) : _negated(text.starts_with('!')) {
    if (_negated) text.remove_prefix(1);
    // Quotes are tried before literals, so '3' is a text and 3 a number. What is neither is taken
    // as a variable's name.
    if (text.size() >= 2 && text.starts_with('\'') && text.ends_with('\'')) {
        _constant = std::string(text.substr(1, text.size() - 2));
    } else if (const std::optional<Value> literal = Value::TryParse(text)) {
        _constant = FromValue<FlowValue>(*literal);
    } else {
        _variable = FromValue<FlowVariable*>(text, context);
    }
}

FlowValue FlowOperand::Get() const {
    const FlowValue& value = _variable ? _variable->Get() : _constant;
    if (!_negated) return value;
    // The type is checked here because a variable's value is not looked at until it is needed.
    if (const bool* flag = std::get_if<bool>(&value)) return !*flag;
    throw ContentError(fmt::format("\"!\" is for a boolean, not {}", FlowTypeName(value)));
}

FlowCondition::FlowCondition(std::string text, const ReadContext& context) : _text(std::move(text)) {
    // The terms are views into the member, as the parameter has been moved from.
    const Terms terms = Split(_text);
    _left = FlowOperand(terms.left, context);
    // A lone operand is compared with _right, which is true by default: "seen" means "seen ==
    // true". A lone number therefore cannot be compared.
    _comparison = terms.symbol.empty() ? "==" : terms.symbol;
    if (!terms.symbol.empty()) _right = FlowOperand(terms.right, context);
}

bool FlowCondition::Holds() const {
    // Operands are compared before the symbol is looked at, so a mismatch of types is reported
    // first. If a number is NaN, the order is unordered, and != is the one test that holds.
    const std::partial_ordering order = Compare(_left.Get(), _right.Get());
    if (_comparison == "==") return order == 0;
    if (_comparison == "!=") return order != 0;
    if (_comparison == "<") return order < 0;
    if (_comparison == "<=") return order <= 0;
    if (_comparison == ">") return order > 0;
    if (_comparison == ">=") return order >= 0;
    throw ContentError(fmt::format("\"{}\" is none of: == != < <= > >=", _comparison));
}

FlowAssignment::FlowAssignment(std::string text, const ReadContext& context) : _text(std::move(text)) {
    const Terms terms = Split(_text);
    if (terms.symbol == "+=") _sign = 1;
    if (terms.symbol == "-=") _sign = -1;
    // A sign still at 0 means plain replacement, and the symbol must then be "=".
    if (_sign == 0 && terms.symbol != "=") throw ContentError(fmt::format("\"{}\" has none of: = += -=", _text));
    _variable = FromValue<FlowVariable*>(terms.left, context);
    _operand = FlowOperand(terms.right, context);
}

FlowValue FlowAssignment::Result() const {
    FlowValue operand = _operand.Get();
    if (!_variable->Accepts(operand)) {
        throw ContentError(fmt::format("\"{}\" is of type {}, not {}", _variable->Name(),
                                       FlowTypeName(_variable->Get()), FlowTypeName(operand)));
    }
    if (_sign == 0) return operand;
    if (!AsNumber(operand)) throw ContentError("only numbers can be added to");

    // With count at 5, "count -= 2" gives 5 + -1 * 2 = 3.
    const double sum = *AsNumber(_variable->Get()) + _sign * *AsNumber(operand);
    if (_variable->GetIf<float>()) return static_cast<float>(sum);
    // For two ints the sum always fits the 64-bit step, and narrowing then wraps: 2147483647 + 1
    // becomes -2147483648.
    return static_cast<int>(static_cast<int64_t>(sum));
}
