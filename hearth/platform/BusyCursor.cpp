#include "hearth/platform/BusyCursor.h"

#include <SDL.h>

namespace hearth {

void BusyCursor::show() {
    if (cursor_ || !SDL_WasInit(SDL_INIT_VIDEO))
        return;
    cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    if (cursor_)
        SDL_SetCursor(cursor_);
}

void BusyCursor::hide() {
    if (!cursor_)
        return;
    // After SDL_Quit the cursor is already gone with the video subsystem.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor_);
    }
    cursor_ = nullptr;
}

}  // namespace hearth
