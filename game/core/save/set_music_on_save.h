#pragma once

#include "engine/scene/component.h"

class AudioController;

/// Beside a flag: the music that a respawn there starts with.
class SetMusicOnSave : public Component {
public:
    static void Describe(Schema<SetMusicOnSave>& schema);

    void Setup();

private:
    Ref<AudioController> music;
    /// Each is one digit for the parameter's index, followed by its value.
    std::vector<std::string> musicParameter;
    bool dontPlayOnSetup = false;
};
