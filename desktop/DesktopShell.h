/// The desktop's side of the stand-in host's player-facing calls: SDL message boxes for the
/// exit question and the saved picture, the wait cursor as the busy indicator, and leaving as
/// the end of the run. One per program; main thread, window runs only.
#pragma once

#include "hearth/platform/BusyCursor.h"
#include "host/HostShell.h"

class DesktopShell : public HostShell {
public:
    bool askToLeave() override;
    void leave() override;
    void showBusy() override { busyCursor_.show(); }
    void hideBusy() override { busyCursor_.hide(); }
    /// A message box naming the file; `done` runs once it is closed.
    void sharePicture(const std::string& path, std::function<void()> done) override;

private:
    hearth::BusyCursor busyCursor_;
};
