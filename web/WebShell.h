/// The browser's side of the stand-in host's player-facing calls: the browser's confirm for
/// the exit question, leaving as going back to the page before (nothing when there is none),
/// a spinner over the canvas as the busy indicator, and the saved picture handed to the Web
/// Share API as a PNG file, or downloaded as "Saved_Image.png" where the browser cannot share
/// files. One per page; main thread.
#pragma once

#include "host/HostShell.h"

class WebShell : public HostShell {
public:
    bool askToLeave() override;
    void leave() override;
    void showBusy() override;
    void hideBusy() override;
    /// `done` runs once the share sheet closes or the download has started.
    void sharePicture(const std::string& path, std::function<void()> done) override;
};
