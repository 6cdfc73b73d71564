#pragma once

#include <optional>
#include <string>

#include "tools/play/probe.h"
#include "tools/play/words.h"

/// What `expect` and `until` test: VALUE OPERATOR LITERAL, VALUE exists or VALUE missing.
class Condition {
public:
    explicit Condition(Words& words);

    /// A value that does not exist satisfies nothing but `missing`.
    bool Holds(const Playthrough& playthrough);
    /// What the tests so far have seen.
    std::string Seen() const;

private:
    bool Compare(const Value& value) const;
    void Note(const Value& value);

    Probe _probe;
    std::string _operator;
    Value _expected;

    std::optional<Value> _latest;
    std::string _whyMissing;
    double _lowest = kInfinity;
    double _highest = -kInfinity;
};
