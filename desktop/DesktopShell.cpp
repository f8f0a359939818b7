/*
 * Answers the host's questions through message boxes and ends the run through the director.
 */
#include "desktop/DesktopShell.h"

#include "game/app/ProductConfig.h"
#include "hearth/director/Director.h"
#include "hearth/platform/MessageBox.h"

// The result is the index of the pressed button, so only Leave, at 0, gives true.
bool DesktopShell::askToLeave() {
    return hearth::showMessageBox(PRODUCT_TITLE, "Do you want to leave the game?",
                                  {{"Leave", false, false}, {"Stay", true, true}}) == 0;
}

void DesktopShell::leave() {
    hearth::Director::getInstance()->end();
}

void DesktopShell::sharePicture(const std::string& path, std::function<void()> done) {
    hearth::showMessageBox(PRODUCT_TITLE, "Your picture is saved as\n" + path,
                           {{"Close", true, true}});
    // Runs inside this call, before sharePicture returns.
    done();
}
