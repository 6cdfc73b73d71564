/*
 * Writes one info line made of tag, local time and text. The shorter form fills in TAG.
 */
#include "game/core/framework/log_utils.h"

#include <chrono>
#include <ctime>

#include "engine/scene/log.h"

void LogUtils::debugLog(std::string_view text) { debugLog(TAG, text); }

void LogUtils::debugLog(std::string_view tag, std::string_view text) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps just the part below a second: 12345 milliseconds leave 345.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    Log::Info("{}->logContent:{}{}{}{}{}{}{}:{}", tag, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour, local.tm_min, local.tm_sec, milliseconds.count(), text);
}
