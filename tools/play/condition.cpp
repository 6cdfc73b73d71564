/*
 * Parses one test from a script line and applies it to the running game. The constructor checks
 * the operator before anything runs; each Holds then reads the value afresh, notes it and compares
 * it, and Seen tells from those notes what a failed wait has met.
 */
#include "tools/play/condition.h"

namespace {

// Part is searched for as shown text, so 3 is found in "a3b". Lists are searched in depth: ["abc"]
// contains "b" through its item. Objects contain nothing.
bool Contains(const Value& whole, const Value& part) {
    if (whole.IsString()) return whole.AsString().find(Show(part)) != std::string::npos;
    return whole.IsList() &&
           std::ranges::any_of(whole.AsList(), [&](const Value& item) { return item == part || Contains(item, part); });
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    return std::ranges::count(choices, word) > 0;
}

}  // namespace

Condition::Condition(Words& words) : _probe(words.Text()), _operator(words.Text()) {
    if (IsOneOf(_operator, {"<", "<=", ">", ">="})) {
        _expected = words.Literal();
        if (!_expected.IsNumber()) throw BadScript(fmt::format("{} needs a number", _operator));
    } else if (IsOneOf(_operator, {"==", "!=", "contains"})) {
        _expected = words.Literal();
    } else if (!IsOneOf(_operator, {"exists", "missing"})) {
        throw BadScript(fmt::format("\"{}\" is none of == != < <= > >= contains exists missing", _operator));
    }
}

bool Condition::Holds(const Playthrough& playthrough) {
    try {
        Note(_probe.Read(playthrough));
    } catch (const CheckFailed& missing) {
        // Drops the older value, so that Seen gives the reason instead. The range noted so far
        // stays.
        _latest.reset();
        _whyMissing = missing.what();
        return _operator == "missing";
    }
    return Compare(*_latest);
}

std::string Condition::Seen() const {
    if (!_latest) return _whyMissing;
    std::string text = fmt::format("{} is {}", _probe.Text(), _latest->Dump());
    // Needs two different numbers: after 3, 7 and 5 it says 5, between 3 and 7.
    if (_lowest < _highest) text += fmt::format(", having been between {:.5g} and {:.5g}", _lowest, _highest);
    return text;
}

bool Condition::Compare(const Value& value) const {
    if (_operator == "exists" || _operator == "missing") return _operator == "exists";
    if (_operator == "contains") return Contains(value, _expected);
    if (_operator == "==") return value == _expected;
    if (_operator == "!=") return value != _expected;

    if (!value.IsNumber()) return false;
    // Equality is settled here, 5 <= 5 by its '=', so the first character alone decides the rest.
    if (value == _expected) return _operator.ends_with('=');
    return _operator.starts_with('<') ? value.AsNumber() < _expected.AsNumber()
                                      : value.AsNumber() > _expected.AsNumber();
}

void Condition::Note(const Value& value) {
    _latest = value;
    if (!value.IsNumber()) return;
    _lowest = std::min(_lowest, value.AsNumber());
    _highest = std::max(_highest, value.AsNumber());
}
