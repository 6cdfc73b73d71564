/*
 * Sends each line to stderr if its level is high enough, and to the listeners whatever its level.
 * Listeners join the list when constructed and leave it when destroyed.
 */
#include "engine/scene/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace {

std::vector<LogListener*> listeners;
LogLevel printLevel = LogLevel::Warning;
bool notifying = false;

void Print(LogLevel level, std::string_view text) {
    // Made once, since spdlog throws if a logger's name is registered twice.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("corvane");
        made->set_pattern("%^%l%$: %v");
        return made;
    }();
    // Indexed by the level's number, so the order must match that of LogLevel.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(kLevels[static_cast<int>(level)], text);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level >= printLevel) Print(level, text);

    // A listener that logs must not be told of its own line.
    if (std::exchange(notifying, true)) return;
    // Goes by index because a callback may create a listener, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->_callback(level, text);
    notifying = false;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) { listeners.push_back(this); }

LogListener::~LogListener() { std::erase(listeners, this); }
