#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/scene/math.h"
#include "engine/scene/value.h"

/// Small helpers for reading skeleton and animator files. All of them throw ContentError.
namespace animation {

void AllowOnly(const Value& object, std::initializer_list<std::string_view> names,
               std::span<const std::string_view> moreNames = {});

/// Nothing for null, so that a section may be left out.
const Value::Members& MembersOf(const Value& value);
const Value::List& ItemsOf(const Value& value);

float NumberOr(const Value& value, float fallback);
bool FlagOr(const Value& value, bool fallback);
Vec2 PointOr(const Value& value, Vec2 fallback);

/// Runs `read`, and says in any error it throws what was being read.
template <class Read>
auto Within(std::string_view kind, std::string_view name, Read read) {
    try {
        return read();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{} \"{}\": {}", kind, name, error.what()));
    }
}

/// The place of the item of that name, or -1.
template <class Items>
int IndexNamed(const Items& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

template <class Items>
int RequireNamed(const Items& items, std::string_view kind, std::string_view name) {
    const int index = IndexNamed(items, name);
    if (index < 0) throw ContentError(fmt::format("unknown {} \"{}\"", kind, name));
    return index;
}

}  // namespace animation
