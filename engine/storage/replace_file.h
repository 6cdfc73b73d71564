#pragma once

#include <string>
#include <string_view>
#include <system_error>

enum class Durability { Cached, Synced };

/// Gives the file that text, making its folder if need be. Whenever the process dies, and whatever fails, the file
/// holds either all of the old text or all of the new. Synced, that holds for a power cut too.
std::error_code ReplaceFile(const std::string& path, std::string_view text, Durability durability);
