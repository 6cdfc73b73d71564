/*
 * Evaluates operators on run-time values. FindOperator turns a symbol into an Operator, and the
 * two Apply functions work it on one or two operands. They pick a helper by the operand types,
 * widening mixed kinds first. A helper returns an empty Outcome for an operator it does not
 * handle, and Apply turns that into an Error naming the symbol and the types. No state is kept;
 * the declarations are passed in for list operators that need items beyond those in the operand.
 */
#include "engine/ink/operators.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <type_traits>

#include "engine/ink/error.h"

namespace ink {
namespace {

using enum Operator;
/// Nothing means that the operator is not defined for the operands.
using Outcome = std::optional<Value>;

// In the order of Operator.
constexpr auto kSymbols = std::to_array<std::string_view>(
    {"_",        "!",          "FLOOR",      "CEILING",     "INT", "FLOAT", "LIST_MIN", "LIST_MAX",
     "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT", "+",   "-",     "*",        "/",
     "%",        "POW",        "MIN",        "MAX",         "==",  "!=",    ">",        "<",
     ">=",       "<=",         "&&",         "||",          "?",   "!?",    "L^"});
// A symbol's position in the table is the number of its operator: "+" stands at 12 and Add is 12.
// Only the count is checked here, so a new operator needs its symbol at the matching place.
static_assert(kSymbols.size() == static_cast<size_t>(Intersect) + 1);

template <class... Types>
bool Is(const Value& value) {
    return (std::holds_alternative<Types>(value) || ...);
}

// Takes a bool, int or double. std::get throws for any other type, so callers test with Is first.
template <class Number>
Number As(const Value& value) {
    if (Is<bool>(value)) return std::get<bool>(value) ? 1 : 0;
    if (Is<int>(value)) return std::get<int>(value);
    return static_cast<Number>(std::get<double>(value));
}

/// Integers are worked in 64 bits and wrap round to 32 here.
Value Narrow(int64_t number) { return static_cast<int>(number); }
// Floats pass through unchanged, so the templates below can call Narrow for either kind of number.
Value Narrow(double number) { return number; }

// Drops the fraction, so -2.7 gives -2. The clamp comes before the cast because converting a
// double outside the range of int is undefined, and NaN is caught first because clamp would let it
// through.
int Truncate(double number) {
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

template <class Number>
Outcome ApplyToNumber(Operator op, Number number) {
    switch (op) {
        case Negate: return Narrow(-number);
        case Not: return number == 0;
        // std::floor returns a double even for an integer, and the cast back picks the Narrow that
        // keeps the kind. FLOOR of 2.7 is the float 2.0, where INT gives the int 2.
        case Floor: return Narrow(static_cast<Number>(std::floor(number)));
        case Ceiling: return Narrow(static_cast<Number>(std::ceil(number)));
        case ToInt: return Truncate(number);
        case ToFloat: return static_cast<double>(number);
        default: return std::nullopt;
    }
}

// Integers give an integer only when the result is whole and fits an int. 2 POW 3 is the int 8, 2
// POW -1 stays the float 0.5, and 10 POW 10 stays a float because Truncate clamps it and the
// comparison fails.
template <class Number>
Value Raise(Number base, Number exponent) {
    const double power = std::pow(base, exponent);
    if (std::is_integral_v<Number> && power == Truncate(power)) return Truncate(power);
    return power;
}

template <class Number>
Outcome ApplyToNumbers(Operator op, Number left, Number right) {
    // Floats are refused too, instead of yielding infinity or NaN.
    if ((op == Divide || op == Remainder) && right == 0) throw Error("division by zero");
    switch (op) {
        case Add: return Narrow(left + right);
        case Subtract: return Narrow(left - right);
        case Multiply: return Narrow(left * right);
        case Divide: return Narrow(left / right);
        // fmod takes the sign of the left operand, so -7 % 3 is -1.
        case Remainder: return Narrow(static_cast<Number>(std::fmod(left, right)));
        case Power: return Raise(left, right);
        case Min: return Narrow(std::min(left, right));
        case Max: return Narrow(std::max(left, right));
        case Equal: return left == right;
        case NotEqual: return left != right;
        case Greater: return left > right;
        case Less: return left < right;
        case GreaterOrEqual: return left >= right;
        case LessOrEqual: return left <= right;
        case And: return left != 0 && right != 0;
        case Or: return left != 0 || right != 0;
        default: return std::nullopt;
    }
}

Outcome ApplyToStrings(Operator op, const std::string& left, const std::string& right) {
    switch (op) {
        case Add:
            // Checked before joining, so an oversized string is never built.
            if (left.size() + right.size() > limits::kStringBytes) throw Error("a string has grown too long");
            return left + right;
        case Equal: return left == right;
        case NotEqual: return left != right;
        // An empty right string is found in every string, unlike an empty list in Includes.
        case Has: return left.find(right) != std::string::npos;
        case HasNot: return left.find(right) == std::string::npos;
        default: return std::nullopt;
    }
}

// The list must not be empty, or the end iterator would be dereferenced. The result refers into
// the list, and the first of several equal values is taken.
const ListItem& Lowest(const List& list) { return *std::ranges::min_element(list.Items(), {}, &ListItem::value); }
const ListItem& Highest(const List& list) { return *std::ranges::max_element(list.Items(), {}, &ListItem::value); }

template <class Predicate>
List Filter(const List& list, Predicate keep) {
    List kept;
    for (const ListItem& item : list.Items()) {
        if (keep(item)) kept.Add(item);
    }
    return kept;
}

List Without(const List& list, const List& unwanted) {
    List rest = Filter(list, [&](const ListItem& item) { return !unwanted.Contains(item); });
    // AllOfOrigins goes by the origins and not by the items, so they are handed on even when no
    // item is left.
    rest.RememberOrigins(list.Origins());
    return rest;
}

List Union(List list, const List& more) {
    for (const ListItem& item : more.Items()) list.Add(item);
    return list;
}

List AllOfOrigins(const List& list, const ListDeclarations& lists) {
    List all;
    for (const std::string& origin : list.Origins()) {
        for (const ListItem& item : lists.ItemsOf(origin)) all.Add(item);
    }
    return all;
}

// Moves each item by value within its own origin and drops it where no item has the new value.
// With declared values 1, 2 and 3, shifting the items 1 and 3 by one leaves only 2.
List Shift(const List& list, int64_t steps, const ListDeclarations& lists) {
    List shifted;
    for (const ListItem& item : list.Items()) {
        if (const ListItem* next = lists.FindByValue(item.origin, static_cast<int>(item.value + steps))) {
            shifted.Add(*next);
        }
    }
    return shifted;
}

// The part is included when nothing of it remains after taking away the list. An empty part counts
// as not included, so Has is false and HasNot true for it.
bool Includes(const List& list, const List& part) { return !part.Empty() && Without(part, list).Empty(); }

/// An empty list is above nothing, and below everything else.
bool IsAbove(const List& upper, const List& lower, bool orLevel) {
    // This test comes first, so of two empty lists neither is above the other, even with
    // `orLevel`.
    if (upper.Empty()) return false;
    if (lower.Empty()) return true;
    // The strict form wants every upper item over every lower one: {3, 4} is above {1, 2}, but {2,
    // 4} is not, as 2 > 2 fails.
    if (!orLevel) return Lowest(upper).value > Highest(lower).value;
    // Low end is compared with low end and high with high, so {2, 4} passes against {1, 2}. {1, 4}
    // and {2, 3} fail both ways round.
    return Lowest(upper).value >= Lowest(lower).value && Highest(upper).value >= Highest(lower).value;
}

Outcome ApplyToList(Operator op, const List& list, const ListDeclarations& lists) {
    switch (op) {
        case Not: return list.Empty() ? 1 : 0;
        // The predicate never runs for an empty list, which keeps it from reaching Lowest; the
        // result is then empty too.
        case ListMin: return Filter(list, [&](const ListItem& item) { return item == Lowest(list); });
        case ListMax: return Filter(list, [&](const ListItem& item) { return item == Highest(list); });
        case ListAll: return AllOfOrigins(list, lists);
        case ListCount: return static_cast<int>(list.Items().size());
        case ListValue: return list.Empty() ? 0 : Highest(list).value;
        case ListInvert: return Without(AllOfOrigins(list, lists), list);
        default: return std::nullopt;
    }
}

Outcome ApplyToLists(Operator op, const List& left, const List& right) {
    switch (op) {
        case Add: return Union(left, right);
        case Subtract: return Without(left, right);
        case Intersect: return Filter(left, [&](const ListItem& item) { return right.Contains(item); });
        case Has: return Includes(left, right);
        case HasNot: return !Includes(left, right);
        case Equal: return left == right;
        case NotEqual: return left != right;
        case Greater: return IsAbove(left, right, false);
        // The operands are swapped rather than Greater negated, because overlapping lists such as
        // {1, 3} and {2, 4} are neither.
        case Less: return IsAbove(right, left, false);
        case GreaterOrEqual: return IsAbove(left, right, true);
        case LessOrEqual: return IsAbove(right, left, true);
        default: return std::nullopt;
    }
}

Outcome ApplyWithList(Operator op, const Value& left, const Value& right, const ListDeclarations& lists) {
    // These two come before the type tests because they accept a list beside any value that
    // IsTruthy can judge.
    if (op == And) return IsTruthy(left) && IsTruthy(right);
    if (op == Or) return IsTruthy(left) || IsTruthy(right);
    if (Is<List>(left) && Is<List>(right)) return ApplyToLists(op, std::get<List>(left), std::get<List>(right));
    // The caller made sure that one operand is a list, so an int on the right means that the left
    // is the list. An int on the left matches nothing from here on and ends as an error.
    if (Is<int>(right) && op == Add) return Shift(std::get<List>(left), As<int64_t>(right), lists);
    if (Is<int>(right) && op == Subtract) return Shift(std::get<List>(left), -As<int64_t>(right), lists);
    return std::nullopt;
}

template <class... Types>
bool Both(const Value& left, const Value& right) {
    return Is<Types...>(left) && Is<Types...>(right);
}

/// Mixed operands are taken as the wider kind: bool, then int, then float, then string.
Outcome ApplyToValues(Operator op, const Value& left, const Value& right, const ListDeclarations& lists) {
    // The order matters: each of the first three tests admits the kinds of the one before and one
    // more, so the narrowest that fits is taken. true + 1 is the int 2, 1 + 2.5 is 3.5, and a
    // number beside a string is worked as text.
    if (Both<bool, int>(left, right)) return ApplyToNumbers(op, As<int64_t>(left), As<int64_t>(right));
    if (Both<bool, int, double>(left, right)) return ApplyToNumbers(op, As<double>(left), As<double>(right));
    if (Both<bool, int, double, std::string>(left, right)) return ApplyToStrings(op, ToString(left), ToString(right));
    if (Is<List>(left) || Is<List>(right)) return ApplyWithList(op, left, right, lists);
    // For NotEqual the right side is false, which flips the result: equal targets give true ==
    // false, hence false.
    if (Both<DivertTarget>(left, right) && (op == Equal || op == NotEqual)) return (left == right) == (op == Equal);
    return std::nullopt;
}

std::string_view SymbolOf(Operator op) { return kSymbols[static_cast<size_t>(op)]; }

}  // namespace

std::optional<Operator> FindOperator(std::string_view symbol) {
    const auto* found = std::ranges::find(kSymbols, symbol);
    if (found == kSymbols.end()) return std::nullopt;
    return static_cast<Operator>(found - kSymbols.begin());
}

Value Apply(Operator op, const Value& operand, const ListDeclarations& lists) {
    Outcome outcome;
    // A value holds one type, so at most one of these tests assigns. Other types, such as strings,
    // leave the outcome empty.
    if (Is<bool, int>(operand)) outcome = ApplyToNumber(op, As<int64_t>(operand));
    if (Is<double>(operand)) outcome = ApplyToNumber(op, As<double>(operand));
    if (Is<List>(operand)) outcome = ApplyToList(op, std::get<List>(operand), lists);
    if (!outcome) throw Error("cannot apply '{}' to {}", SymbolOf(op), TypeName(operand));
    return std::move(*outcome);
}

Value Apply(Operator op, const Value& left, const Value& right, const ListDeclarations& lists) {
    Outcome outcome = ApplyToValues(op, left, right, lists);
    if (!outcome) throw Error("cannot apply '{}' to {} and {}", SymbolOf(op), TypeName(left), TypeName(right));
    return std::move(*outcome);
}

bool IsTruthy(const Value& value) {
    if (Is<bool, int, double>(value)) return As<double>(value) != 0;
    if (Is<std::string>(value)) return !std::get<std::string>(value).empty();
    if (Is<List>(value)) return !std::get<List>(value).Empty();
    if (Is<Void>(value)) return false;
    throw Error("a {} is neither true nor false", TypeName(value));
}

List ItemsInRange(const List& list, const Value& lowest, const Value& highest) {
    // An int is its own bound, and a list with items gives its lowest or highest value; anything
    // else falls back to `otherwise`. With {2, 4} as lowest and 5 as highest, the range is 2 to 5.
    // IsTruthy keeps an empty list from reaching `pick`.
    const auto bound = [](const Value& value, auto pick, int otherwise) {
        if (Is<int>(value)) return std::get<int>(value);
        return Is<List>(value) && IsTruthy(value) ? pick(std::get<List>(value)).value : otherwise;
    };
    const int from = bound(lowest, Lowest, 0);
    const int to = bound(highest, Highest, INT_MAX);
    return Filter(list, [&](const ListItem& item) { return item.value >= from && item.value <= to; });
}

}  // namespace ink
