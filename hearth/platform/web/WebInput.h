/// Turns the page's input into the engine's: every finger on the canvas a touch of its own
/// (ids from 1, the lowest free), the mouse's left button touch 0, Escape and Backspace the
/// back key (6), the browser's back button or gesture the back key too, and the page being
/// hidden or shown the application's background and foreground. One per page; main thread.
#pragma once

#include <functional>
#include <string>

#include "hearth/input/KeyCode.h"
#include "hearth/input/TouchIds.h"
#include "hearth/math/Vec2.h"

namespace hearth {

class GLView;

class WebInput {
public:
    struct Handlers {
        std::function<void()> background;  ///< the page was hidden (another tab, a locked screen)
        std::function<void()> foreground;  ///< it is shown again
    };

    /// Listens on the canvas `canvasSelector` (e.g. "#canvas") and on the window; `view` maps
    /// canvas pixels into view coordinates.
    WebInput(std::string canvasSelector, const GLView& view, Handlers handlers);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// The engine key code of a KeyboardEvent.key, or KeyCode::None for keys the game never sees.
    static KeyCode keyCodeFor(const std::string& key);

    // Called by the event callbacks (public for them only).
    enum class Phase { Began, Moved, Ended, Cancelled };
    void touch(Phase phase, long identifier, float canvasX, float canvasY);
    void mouse(Phase phase, float canvasX, float canvasY);
    void key(bool down, bool repeat, const std::string& key);
    void visibility(bool hidden);
    void historyBack();

private:
    /// Puts the page's input callbacks on (true) or takes them off (false).
    void listen(bool on);
    Vec2 toView(float canvasX, float canvasY) const;

    std::string canvas_;
    const GLView& view_;
    Handlers handlers_;
    bool mouseDown_ = false;
    bool hidden_ = false;
    TouchIds fingers_;  ///< browser touch identifier -> engine touch id
};

}  // namespace hearth
