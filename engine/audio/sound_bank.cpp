/*
 * Loads the event list once and shares its events by pointer, so that a sound can hold on to the
 * one it plays.
 */
#include "engine/audio/sound_bank.h"

#include "engine/scene/files.h"
#include "engine/scene/log.h"
#include "engine/scene/value.h"

SoundBank::SoundBank(const std::string& folder) {
    const std::string file = folder + "/events.json";
    try {
        const std::optional<std::string> text = ReadFile(file);
        // Thrown so that a missing file is logged in the same way as damaged content, and neither
        // error leaves the constructor.
        if (!text) throw ContentError("cannot be read");
        const Value events = Value::Parse(*text);
        for (const auto& [path, description] : events.AsObject()) {
            _events[path] = std::make_shared<SoundEvent>(SoundEvent::Read(description, folder));
        }
    } catch (const ContentError& error) {
        Log::Error("{}: {}", file, error.what());
    }
}

std::shared_ptr<const SoundEvent> SoundBank::Find(std::string_view path) const {
    const auto found = _events.find(path);
    return found == _events.end() ? nullptr : found->second;
}
