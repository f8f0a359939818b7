/// Turns SDL events into the engine's input: the left mouse button is touch 0 (down, move
/// while held, up), touch-screen fingers get their own ids from 1, keys get engine key codes
/// (Escape, Backspace and the Android back key are the back key, 6). Window events that
/// matter to the game come out as lifecycle callbacks. One per window; main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "hearth/input/KeyCode.h"
#include "hearth/input/TouchIds.h"
#include "hearth/math/Vec2.h"

union SDL_Event;

namespace hearth {

class EventDispatcher;
class GLView;

class SdlInput {
public:
    struct Handlers {
        std::function<void()> quit;              ///< the window was closed
        std::function<void()> background;        ///< minimised or focus lost
        std::function<void()> foreground;        ///< restored or focus regained
        std::function<void()> toggleFullscreen;  ///< F11
    };

    explicit SdlInput(Handlers handlers) : handlers_(std::move(handlers)) {}

    /// Handles one event; `view` converts window pixels into view coordinates.
    void handle(const SDL_Event& event, EventDispatcher& dispatcher, const GLView& view);

    /// The engine key code of an SDL key, or KeyCode::None for keys the game never sees.
    static KeyCode keyCodeFor(std::int32_t sdlKey);

private:
    Handlers handlers_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    TouchIds fingers_;  ///< SDL finger -> engine touch id
};

}  // namespace hearth
