#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

bool FileExists(const std::string& path);

/// The files below `folder` that end in `extension`, named from that folder and without it, in sorted order.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
