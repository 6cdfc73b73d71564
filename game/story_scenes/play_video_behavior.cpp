#include "game/story_scenes/play_video_behavior.h"

#include "engine/video/video_player.h"

REGISTER_COMPONENT(PlayVideoBehavior);

void PlayVideoBehavior::Describe(Schema<PlayVideoBehavior>& schema) {
    schema.Field("_videoPlayer", &PlayVideoBehavior::_videoPlayer).Required();
    schema.Field("_playOnStart", &PlayVideoBehavior::_playOnStart);
    schema.Field("_waitToStart", &PlayVideoBehavior::_waitToStart);
    schema.Field("_onFinishVideo", &PlayVideoBehavior::_onFinishVideo);
}

void PlayVideoBehavior::OnEnable() { _videoPlayer->onFinished.AddWhileEnabled(this, &PlayVideoBehavior::OnFinish); }

void PlayVideoBehavior::Start() {
    if (_playOnStart) CallAfter(_waitToStart, [this] { _videoPlayer->Play(); });
}
