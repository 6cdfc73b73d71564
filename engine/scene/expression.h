#pragma once

#include <optional>

#include "engine/scene/value.h"

/// Puts a prefab's parameters into `value`, at any depth. A text that begins with "=" is replaced by the value of
/// the expression after it, and "${expression}" inside a text by that value written out. Expressions have numbers,
/// parameters (with .x, .y, .0 or .member after them), + - * /, !, brackets, min, max, abs, sin and cos.
/// Throws ContentError.
Value Substitute(const Value& value, const Value& parameters);

/// Null, false, 0, the empty text and the empty list count as false.
bool IsTruthy(const Value& value);
