#pragma once

#include "engine/assets/sprite.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class SayDialog;

/// A speaker of the story. Its lines begin with the name of this object.
class Character : public Component {
public:
    enum class Facing { None, Left, Right };

    static void Describe(Schema<Character>& schema);

    /// What a line calls that portrait: the sprite's name in lower case, without its folder.
    static std::string PortraitName(const Sprite& portrait);

    /// The interface word that `inkKey` names, or else `nameText`.
    std::string ShownName() const;

    std::string nameText;
    std::string inkKey;
    Color nameColor = kWhite;
    /// The first is the default.
    std::vector<const Sprite*> portraits;
    /// One for each portrait.
    std::vector<SoundPath> voices;
    Facing facing = Facing::None;
    /// Takes this speaker's lines in place of the director's dialog.
    Ref<SayDialog> sayDialog;
    std::string description;
    const Sprite* profileSprite = nullptr;
};
