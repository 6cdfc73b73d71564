#pragma once

#include <memory>
#include <string>

#include "engine/scene/codec.h"

struct SoundEvent;

/// A sound event, named by its path: "event:/vessa/step". As a schema field it is checked when the content loads.
/// The empty path is no sound.
class SoundPath {
public:
    SoundPath() = default;
    /// Throws ContentError if there is no such event.
    explicit SoundPath(std::string path);

    explicit operator bool() const { return _event != nullptr; }
    const std::string& Text() const { return _path; }
    const std::shared_ptr<const SoundEvent>& Event() const { return _event; }

private:
    std::string _path;
    std::shared_ptr<const SoundEvent> _event;
};

template <>
struct Codec<SoundPath> {
    static void Read(SoundPath& out, const Value& value, const ReadContext&) {
        out = value.IsNull() ? SoundPath() : SoundPath(value.AsString());
    }
    static Value Write(const SoundPath& path) { return path.Text(); }
};
