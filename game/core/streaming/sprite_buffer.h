#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/streaming/sprite_reference.h"

namespace Corvane::AssetManagement {

/// Says whom an atlas serves. As text it is "scene_room", or "scene_Part 2_room" where a room has several atlases.
struct AtlasKey {
    static constexpr std::string_view kPartWord = "Part ";

    /// Nothing for a text with too few pieces. Only the room may hold an underscore.
    static std::optional<AtlasKey> Parse(std::string_view text);
    std::string Text() const;
    /// The address under which this atlas supplies the asset of that name.
    std::string AddressOf(std::string_view asset) const;

    std::string scene;
    std::string part;
    std::string room;
};

/// A sprite of a loaded atlas, ready to be handed out without a load of its own.
struct SpriteBuffer {
    bool Supplies(const SpriteReference& reference) const;

    std::string m_Scene;
    std::string m_Part;
    std::string m_Room;
    const Sprite* m_Sprite = nullptr;
};

}  // namespace Corvane::AssetManagement
