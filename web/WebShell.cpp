/*
 * Passes the host's calls on to JavaScript functions of the page; sharing alone finishes later,
 * when the page calls crustwick_shell_shared() with the pointer it was given.
 */
#include "web/WebShell.h"

#include <emscripten/emscripten.h>

#include "game/app/ProductConfig.h"

extern "C" {
// library_crustwick_shell.js
int crustwick_shell_confirm(const char* question);
void crustwick_shell_leave();
void crustwick_shell_busy(int shown);
void crustwick_shell_share(const char* path, const char* title, void* done);

/// The share finished (library_crustwick_shell.js): runs and frees its callback.
EMSCRIPTEN_KEEPALIVE void crustwick_shell_shared(void* done) {
    auto* callback = static_cast<std::function<void()>*>(done);
    (*callback)();
    delete callback;
}
}

bool WebShell::askToLeave() {
    return crustwick_shell_confirm("Do you want to leave the game?") != 0;
}

void WebShell::leave() {
    crustwick_shell_leave();
}

void WebShell::showBusy() {
    crustwick_shell_busy(1);
}

void WebShell::hideBusy() {
    crustwick_shell_busy(0);
}

void WebShell::sharePicture(const std::string& path, std::function<void()> done) {
    // The callback must outlive this call, so it moves to the heap; the pointer has to come back
    // exactly once, as crustwick_shell_shared() deletes it.
    crustwick_shell_share(path.c_str(), PRODUCT_TITLE, new std::function<void()>(std::move(done)));
}
