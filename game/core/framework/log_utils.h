#pragma once

#include <string>
#include <string_view>

/// Log lines that carry a tag and the local time, so that they can be picked out of a device's log.
class LogUtils {
public:
    static inline std::string TAG = "Corvane";

    static void debugLog(std::string_view text);
    static void debugLog(std::string_view tag, std::string_view text);
};
