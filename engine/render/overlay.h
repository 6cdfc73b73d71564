#pragma once

#include <span>

#include "engine/render/draw_list.h"

/// Draws over the finished picture, after lighting and post-processing, for as long as it lives.
class Overlay {
public:
    /// Higher orders are drawn later.
    explicit Overlay(int order = 0);
    virtual ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Positions are pixels from the picture's bottom left corner. Called only when a picture is really drawn, which
    /// a headless run seldom does, so it must change nothing that play depends on.
    virtual void DrawOverlay(DrawList& list, Vec2 pictureSize) = 0;

    static std::span<Overlay* const> All();

private:
    int _order;
};
