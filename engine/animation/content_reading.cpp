/*
 * Small helpers for reading content, in which a null value stands for a member left out and gives
 * the fallback or an empty collection. A value that is present goes through the matching accessor,
 * so the fallback never covers for one of another type.
 */
#include "engine/animation/content_reading.h"

#include <algorithm>

namespace animation {

// A name may be in either list, so a caller can join its own names to a shared set.
void AllowOnly(const Value& object, std::initializer_list<std::string_view> names,
               std::span<const std::string_view> moreNames) {
    for (const auto& [name, value] : object.AsObject()) {
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        if (std::find(moreNames.begin(), moreNames.end(), name) != moreNames.end()) continue;
        throw ContentError(fmt::format("unknown member \"{}\"", name));
    }
}

const Value::Members& MembersOf(const Value& value) {
    // Static, so that the returned reference stays valid after the call, as loops over the result
    // need.
    static const Value::Members kNone;
    return value.IsNull() ? kNone : value.AsObject();
}

const Value::List& ItemsOf(const Value& value) {
    static const Value::List kNone;
    return value.IsNull() ? kNone : value.AsList();
}

float NumberOr(const Value& value, float fallback) { return value.IsNull() ? fallback : value.AsFloat(); }

bool FlagOr(const Value& value, bool fallback) { return value.IsNull() ? fallback : value.AsBool(); }

Vec2 PointOr(const Value& value, Vec2 fallback) {
    if (value.IsNull()) return fallback;
    if (value.IsNumber()) return Vec2(value.AsFloat());
    const Value::List& list = value.AsList();
    // Both coordinates must be given; the fallback does not fill in one of them.
    if (list.size() != 2) throw ContentError(fmt::format("expected [x, y], found {}", value.Dump()));
    return {list[0].AsFloat(), list[1].AsFloat()};
}

}  // namespace animation
