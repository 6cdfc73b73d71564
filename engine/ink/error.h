#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace ink {

/// Unwinds to `Story`, which hands the message to its caller. It never leaves this folder.
class Error : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

/// Far beyond any real story, and small enough that a runaway one is stopped before memory runs out.
namespace limits {
constexpr size_t kNesting = 200;
constexpr size_t kCallDepth = 2'000;
constexpr size_t kThreads = 100;
constexpr size_t kChoices = 500;
constexpr size_t kOperands = 10'000;
constexpr size_t kStringBytes = 64 << 10;
constexpr size_t kLinePieces = 20'000;
constexpr size_t kTextBytes = 16 << 20;
}  // namespace limits

}  // namespace ink
