#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class VideoPlayer;

/// Starts a film after a wait, and tells the scene when it is over.
class PlayVideoBehavior : public Component {
public:
    static void Describe(Schema<PlayVideoBehavior>& schema);

private:
    void OnEnable() override;
    void Start() override;
    void OnFinish() { _onFinishVideo.Raise(true); }

    Ref<VideoPlayer> _videoPlayer;
    bool _playOnStart = false;
    float _waitToStart = 1.0f;
    DoSAction _onFinishVideo;
};
