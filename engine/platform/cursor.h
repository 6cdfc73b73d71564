#pragma once

/// The mouse cursor. Hiding it is a wish: it still shows for a moment after the mouse moves, so that whatever can be
/// clicked can be aimed at.
namespace Cursor {

void SetVisible(bool visible);
bool IsVisible();

}  // namespace Cursor

namespace platform {

/// Called once a frame by the device feed.
void UpdateCursor(bool mouseWasUsed);

}  // namespace platform
