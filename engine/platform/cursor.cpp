/*
 * Keeps the game's wish for the cursor apart from a two-second grace after mouse use, and settles
 * both in one SDL call.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

namespace {

constexpr Uint64 kLingerMilliseconds = 2000;

bool wanted = true;
Uint64 lingersUntil = 0;

}  // namespace

void Cursor::SetVisible(bool visible) { wanted = visible; }

bool Cursor::IsVisible() { return wanted; }

void platform::UpdateCursor(bool mouseWasUsed) {
    const Uint64 now = SDL_GetTicks64();
    if (mouseWasUsed) lingersUntil = now + kLingerMilliseconds;
    SDL_ShowCursor(wanted || now < lingersUntil ? SDL_ENABLE : SDL_DISABLE);
}
