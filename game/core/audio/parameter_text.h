#pragma once

#include <optional>
#include <string_view>

/// The value in a sound parameter's text: a finite number and nothing more, with '.' for the point in every locale.
std::optional<float> ParseParameterValue(std::string_view text);
