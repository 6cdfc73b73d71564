/*
 * Splits an operation's argument into exactly as many values as it has parameters, or throws
 * ContentError.
 */
#include "engine/scene/schema.h"

#include <fmt/core.h>

Value::List detail::SplitArguments(const Value& argument, int count) {
    // A single parameter takes the argument whole, even a list or null.
    if (count == 1) return {argument};
    if (count == 0 && argument.IsNull()) return {};
    if (count > 1 && argument.IsList() && std::ssize(argument.AsList()) == count) return argument.AsList();
    throw ContentError(fmt::format("takes {} arguments, and was given {:.60}", count, argument.Dump()));
}
