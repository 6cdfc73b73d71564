#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

/// A place on the keyboard, named after what a US keyboard has there.
struct Key {
    int scancode;
    std::string_view name;
};

std::span<const Key> Keys();
/// What is written on that key of the player's keyboard.
std::string KeyLabel(const Key& key);

}  // namespace platform
