#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_event.h"

/// Every sound event of the game, as the build listed them in "events.json".
class SoundBank {
public:
    /// A missing or damaged list is logged and gives an empty bank.
    explicit SoundBank(const std::string& folder);

    /// Empty if there is no such event.
    std::shared_ptr<const SoundEvent> Find(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<const SoundEvent>, std::less<>> _events;
};
