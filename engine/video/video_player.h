#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

class Sound;

namespace video {
class TheoraClip;
}

/// Plays a clip of content/video with its sound, as large as fits its rectangle: "VideoPlayer": {"clip": "quellmark"}.
/// It runs on real time, and decodes only what is drawn. Before a start it shows the first picture; after the end, the
/// last. A missing or damaged clip is logged and ends in the frame after it starts.
class VideoPlayer : public Graphic {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the beginning, unless it is playing already. A player that is switched off does not start.
    void Play();
    /// Does not count as reaching the end.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// The clip's sound passes by the buses and the volume controls: this alone sets how loud it is.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    Event<> onFinished;

private:
    void Awake() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Draw(const Surface& surface, Color shade) override;

    std::string File() const;
    void StartSound();

    std::string clip;

    std::unique_ptr<video::TheoraClip> _clip;
    Texture _picture{1, 1};
    std::weak_ptr<Sound> _sound;
    double _time = 0.0;
    float _volume = 1.0f;
    bool _playing = false;
};
