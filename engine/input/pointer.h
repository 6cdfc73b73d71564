#pragma once

#include <glm/vec2.hpp>

/// The mouse with its left button, or one finger.
struct Pointer {
    bool isTouch = false;
    int finger = 0;
    glm::vec2 position{-1.0f};  // screen pixels, from the bottom left; off the screen until it first moves
    bool held = false;
    // Each of these is true for one frame.
    bool pressed = false;
    bool released = false;
    bool moved = false;
};
