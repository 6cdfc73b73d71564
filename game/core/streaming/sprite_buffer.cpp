/*
 * Converts atlas keys between text and their scene, part and room, and tells whether a buffer's
 * sprite answers a reference.
 */
#include "game/core/streaming/sprite_buffer.h"

namespace Corvane::AssetManagement {

std::optional<AtlasKey> AtlasKey::Parse(std::string_view text) {
    // Checked on the whole text, before any piece is cut off.
    const bool hasPart = text.find(kPartWord) != std::string_view::npos;
    const auto takePiece = [&text](std::string& piece) {
        const size_t end = text.find('_');
        if (end == std::string_view::npos) return false;
        piece = text.substr(0, end);
        text.remove_prefix(end + 1);
        return true;
    };

    AtlasKey key;
    // Without a part, "Forest_Cave_2" gives the scene "Forest" and the room "Cave_2": the room
    // keeps its underscores. A missing separator gives no key.
    if (!takePiece(key.scene) || (hasPart && !takePiece(key.part))) return std::nullopt;
    key.room = text;
    return key;
}

std::string AtlasKey::Text() const { return fmt::format("{}_{}{}{}", scene, part, part.empty() ? "" : "_", room); }

std::string AtlasKey::AddressOf(std::string_view asset) const { return fmt::format("{}:{}", Text(), asset); }

bool SpriteBuffer::Supplies(const SpriteReference& reference) const {
    const auto mentions = [&](const std::string& piece) { return reference.Path().find(piece) != std::string::npos; };
    // The name must match exactly, while the path only has to contain each piece.
    return m_Sprite->name == reference.SpriteName() && mentions(m_Scene) && mentions(m_Room) && mentions(m_Part);
}

}  // namespace Corvane::AssetManagement
