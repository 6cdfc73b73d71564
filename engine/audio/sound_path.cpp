/*
 * Looks the path up in the audio system's bank, which must therefore be filled before content is
 * read.
 */
#include "engine/audio/sound_path.h"

#include "engine/audio/audio_system.h"

SoundPath::SoundPath(std::string path) : _path(std::move(path)) {
    if (_path.empty()) return;
    _event = AudioSystem::Get().Bank().Find(_path);
    if (!_event) throw ContentError(fmt::format("there is no sound event \"{}\"", _path));
}
