/// What the stand-in host shows a real player, filled by each platform: the exit question,
/// leaving, the busy indicator and the share of a saved picture (message boxes and the wait
/// cursor on the desktop; confirm, history, a spinner and the Web Share API in the browser).
/// Owned by the program; the host only points at it. Main thread.
#pragma once

#include <functional>
#include <string>

class HostShell {
public:
    virtual ~HostShell() = default;

    /// Asks whether to leave the game; true means leave. May block until answered.
    virtual bool askToLeave() = 0;
    /// Leaves the game (the desktop ends the run; a page goes back to the one before).
    virtual void leave() = 0;
    virtual void showBusy() = 0;
    virtual void hideBusy() = 0;
    /// Offers the picture saved at `path`; `done` runs on the main thread once the player is
    /// through with it (at once, or later from the platform's own callback).
    virtual void sharePicture(const std::string& path, std::function<void()> done) = 0;
};
