#pragma once

#include <string>

#include "engine/flowchart/flow_variable.h"

/// A variable's name, `true`, `false`, a number or a 'text'. A `!` before a boolean turns it round.
class FlowOperand {
public:
    FlowOperand() = default;
    /// Throws ContentError.
    FlowOperand(std::string_view text, const ReadContext& context);

    FlowValue Get() const;

private:
    FlowValue _constant = true;
    const FlowVariable* _variable = nullptr;
    bool _negated = false;
};

/// A boolean operand, or two operands around one of == != < <= > >=: "seen", "!seen", "count < 3".
class FlowCondition {
public:
    FlowCondition() = default;
    FlowCondition(std::string text, const ReadContext& context);

    const std::string& Text() const { return _text; }
    /// Throws ContentError for operands that cannot be compared, which depends on their types alone.
    bool Holds() const;

private:
    std::string _text;
    FlowOperand _left;
    std::string _comparison;
    FlowOperand _right;
};

/// A variable, one of = += -=, and an operand: "seen = true", "count += 1".
class FlowAssignment {
public:
    FlowAssignment() = default;
    FlowAssignment(std::string text, const ReadContext& context);

    const std::string& Text() const { return _text; }
    /// The value that `Apply` would give. Throws ContentError if the types do not fit.
    FlowValue Result() const;
    void Apply() const { _variable->Set(Result()); }

private:
    std::string _text;
    FlowVariable* _variable = nullptr;
    int _sign = 0;  // of the change; 0 to replace the value
    FlowOperand _operand;
};

template <class T>
    requires std::is_same_v<T, FlowCondition> || std::is_same_v<T, FlowAssignment>
struct Codec<T> {
    static void Read(T& out, const Value& value, const ReadContext& context) { out = T(value.AsString(), context); }
    static Value Write(const T& expression) { return expression.Text(); }
};
