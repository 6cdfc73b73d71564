/*
 * Shows a clip inside the component's rectangle, with a clock of its own choosing the picture and
 * the clip's sound running beside it. Play sets `_time` to zero and starts the sound, Update moves
 * the time on and raises `onFinished`, and Draw asks the clip for the picture at `_time`. A clip
 * that fails to load leaves `_clip` null, which the methods that use it have to allow for.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/video/theora_clip.h"

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Extends<Graphic>();
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("clip", &VideoPlayer::clip).Required();
    schema.Property("volume", &VideoPlayer::Volume, &VideoPlayer::SetVolume);
    schema.Status("isPlaying", &VideoPlayer::IsPlaying);
    schema.Operation("Play", &VideoPlayer::Play);
    schema.Operation("Stop", &VideoPlayer::Stop);
}

// Defined here, as is the destructor, because the unique_ptr needs the complete TheoraClip, which
// the header only declares.
VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    try {
        _clip = std::make_unique<video::TheoraClip>(File());
    } catch (const ContentError& error) {
        LogError(error.what());
    }
}

std::string VideoPlayer::File() const { return fmt::format("{}/video/{}.ogv", World::Get().Options().assetsDir, clip); }

void VideoPlayer::Play() {
    if (_playing || !IsLive()) return;
    _playing = true;
    _time = 0.0;
    if (_clip && _clip->HasSound()) StartSound();
}

void VideoPlayer::StartSound() {
    const SoundEvent track{.bus = BusId::Direct, .layers = {{.takes = {{File(), _clip->Seconds()}}}}};
    _sound = AudioSystem::Get().GetMixer().Start(std::make_shared<SoundEvent>(track), Position());
    // Hands the new sound the volume that was stored while there was none.
    SetVolume(_volume);
}

void VideoPlayer::Stop() {
    _playing = false;
    if (const auto sound = _sound.lock()) sound->Stop();
}

// Negative values become 0, and there is no upper limit. The value is kept even when no sound is
// alive to take it.
void VideoPlayer::SetVolume(float volume) {
    _volume = std::max(0.0f, volume);
    if (const auto sound = _sound.lock()) sound->volume = _volume;
}

void VideoPlayer::Update() {
    if (!_playing) return;
    _time += Time::RealDelta();
    if (_clip && _time < _clip->Seconds()) return;
    // Cleared before the event, so that a handler may call Play again at once. `_time` stays past
    // the end, which keeps the last picture up.
    _playing = false;
    onFinished.Raise();
}

void VideoPlayer::Draw(const Surface& surface, Color shade) {
    const Color drawnColor = color * shade;
    if (!_clip || drawnColor.a <= 0.0f) return;
    _clip->Show(_time, _picture);

    const Rect rect = LocalRect();
    const Vec2 shape(_picture.Width(), _picture.Height());
    const Vec2 room = rect.Size() / shape;
    // The smaller ratio keeps the whole picture inside: 1920 x 1080 in a 960 x 960 rectangle gives
    // 0.5 and 0.89, so it is drawn at 960 x 540 around the centre.
    const Rect fitted = Rect::Around(rect.Center(), shape * std::min(room.x, room.y));
    surface.list.AddRect(&_picture, fitted, {Vec2(0.0f), Vec2(1.0f)}, drawnColor);
}
