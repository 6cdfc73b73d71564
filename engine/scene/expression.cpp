/*
 * Evaluates the expressions in content values and puts the results in their place. Substitute
 * walks a value recursively through Changed, which hands each text and object key to
 * SubstituteText, and that runs a Parser on each expression found. The parser computes while it
 * reads, with no syntax tree: Sum calls Product, Product calls Term, and each takes what it uses
 * from the front of the remaining text. Errors are thrown as ContentError and end the whole
 * substitution.
 */
#include "engine/scene/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/scene/math.h"

namespace {

constexpr size_t kLongestExpression = 300;  // which also bounds the parser's recursion

class Parser {
public:
    Parser(std::string_view text, const Value& parameters) : _text(text), _rest(text), _parameters(parameters) {}

    Value Evaluate() {
        if (_text.size() > kLongestExpression) Fail("is too long");
        Value result = Sum();
        SkipSpaces();
        if (!_rest.empty()) Fail("has something left over");
        // Only the final result is tested. "1 / 0" becomes infinity in Product and is refused
        // here.
        if (result.IsNumber() && !std::isfinite(result.AsNumber())) Fail("is not a number");
        return result;
    }

private:
    Value Sum() {
        Value left = Product();
        // The loop groups from the left, so 10 - 4 - 3 is (10 - 4) - 3 = 3. It ends when TakeOneOf
        // returns 0, which leaves the other character for the caller.
        while (const char sign = TakeOneOf("+-")) {
            const Value right = Product();
            // A list on the left makes "+" append the items of the list on the right. A list has
            // no "-", which goes on to ask for numbers.
            if (sign == '+' && left.IsList()) {
                for (const Value& item : right.AsList()) left.EditList().push_back(item);
            } else {
                left = left.AsNumber() + (sign == '+' ? right.AsNumber() : -right.AsNumber());
            }
        }
        return left;
    }

    // Without an operator the term comes back untouched, so an expression that is just a parameter
    // can yield a text, a list or an object.
    Value Product() {
        Value left = Term();
        while (const char sign = TakeOneOf("*/")) {
            const double right = Factor(Term());
            left = sign == '*' ? Factor(left) * right : Factor(left) / right;
        }
        return left;
    }

    // In a product a bool counts as 1 or 0, so "flag * 5" is 5 or 0 and can switch an amount on or
    // off.
    static double Factor(const Value& value) { return value.IsBool() ? value.AsBool() : value.AsNumber(); }

    Value Term() {
        // Applies to the next term alone, so "-a * b" is (-a) * b and "!a * 5" is (!a) * 5.
        // Members are read within that term and bind tighter still.
        if (TakeOneOf("-")) return -Term().AsNumber();
        if (TakeOneOf("!")) return !IsTruthy(Term());
        if (TakeOneOf("(")) return Closed(Sum());
        if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front()))) return Number();

        const std::string_view name = Word();
        // A bracket after the word makes it a call, even if a parameter has the same name.
        if (TakeOneOf("(")) return Function(name);
        const Value* parameter = _parameters.Find(name);
        if (!parameter) Fail(fmt::format("names no parameter \"{}\"", name));
        Value value = *parameter;
        while (TakeOneOf(".")) value = MemberOf(value, Word());
        return value;
    }

    // The opening bracket is already taken, and the first argument is parsed before the name is
    // looked at. Angles are in degrees, so sin(90) is 1.
    Value Function(std::string_view name) {
        const double first = Sum().AsNumber();
        if (name == "abs") return Closed(std::abs(first));
        if (name == "sin") return Closed(std::sin(first * kDegToRad));
        if (name == "cos") return Closed(std::cos(first * kDegToRad));
        // The comma is taken only for min and max, which have exactly two arguments: in "min(1, 2,
        // 3)" the second comma stands where Closed wants the bracket.
        if ((name != "min" && name != "max") || !TakeOneOf(",")) Fail(fmt::format("cannot call \"{}\" so", name));
        const double second = Sum().AsNumber();
        return Closed(name == "min" ? std::min(first, second) : std::max(first, second));
    }

    Value MemberOf(const Value& value, std::string_view name) const {
        if (value.IsObject()) return value[name];
        size_t index = std::string_view("xyzw").find(name);
        // Leaves `index` alone if the name does not start with a number. So "y" keeps the 1 found
        // above, "2" becomes 2, and an unknown name stays at npos and fails the range check below.
        std::from_chars(name.data(), name.data() + name.size(), index);
        if (name.empty() || index >= value.AsList().size()) Fail(fmt::format("finds no \".{}\"", name));
        return value.AsList()[index];
    }

    Value Closed(Value inside) {
        if (!TakeOneOf(")")) Fail("lacks a closing bracket");
        return inside;
    }

    double Number() {
        double number = 0.0;
        // Term has seen a digit, so at least one character is taken. The parse ignores the locale:
        // the decimal sign is always a point.
        _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
        return number;
    }

    // Does not skip spaces itself. In Term the TakeOneOf calls before it have done so. The word is
    // empty if another character comes next.
    std::string_view Word() {
        const auto end =
            std::find_if(_rest.begin(), _rest.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view word(_rest.begin(), end);
        _rest.remove_prefix(word.size());
        return word;
    }

    char TakeOneOf(std::string_view characters) {
        SkipSpaces();
        if (_rest.empty() || characters.find(_rest.front()) == std::string_view::npos) return 0;
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    void SkipSpaces() {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("the expression \"{:.60}\" {}", _text, problem));
    }

    std::string_view _text;
    std::string_view _rest;
    const Value& _parameters;
};

// Returns nothing if the text holds no expression. "=size" keeps the type of the result, while
// "${size}" always ends up as text.
std::optional<Value> SubstituteText(std::string_view text, const Value& parameters) {
    if (text.starts_with('=')) return Parser(text.substr(1), parameters).Evaluate();
    if (text.find("${") == std::string_view::npos) return std::nullopt;

    std::string result;
    for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw ContentError(fmt::format("\"{}\" lacks a closing brace", text));
        const Value value = Parser(text.substr(open + 2, close - open - 2), parameters).Evaluate();
        result += text.substr(0, open);
        result += value.IsString() ? value.AsString() : value.Dump();
        // Only the rest of the original text is searched again, so a "${" inside a value that was
        // put in stays as it is. With name = "red", "a_${name}_b" adds "a_", then "red", and
        // leaves "_b" for the end.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// Nothing if there is nothing to put in, so that the parts without parameters stay shared.
std::optional<Value> Changed(const Value& value, const Value& parameters) {
    if (value.IsString()) return SubstituteText(value.AsString(), parameters);

    std::optional<Value> result;
    const size_t count = value.IsList() ? value.AsList().size() : value.IsObject() ? value.AsObject().size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (const auto key = value.IsObject() ? SubstituteText(value.AsObject()[i].first, parameters) : std::nullopt) {
            // Copied at the first change only. Reading goes on from `value`, and `i` fits both
            // because entries are replaced in place, never added or removed.
            if (!result) result = value;
            result->EditObject()[i].first = key->AsString();
        }
        std::optional<Value> part =
            Changed(value.IsList() ? value.AsList()[i] : value.AsObject()[i].second, parameters);
        if (!part) continue;
        if (!result) result = value;
        (value.IsList() ? result->EditList()[i] : result->EditObject()[i].second) = std::move(*part);
    }
    return result;
}

}  // namespace

Value Substitute(const Value& value, const Value& parameters) { return Changed(value, parameters).value_or(value); }

// An empty object is not among these, so it counts as true. The "!" of expressions uses this too.
bool IsTruthy(const Value& value) {
    return !(value.IsNull() || value == false || value == 0 || value == "" ||
             (value.IsList() && value.AsList().empty()));
}
