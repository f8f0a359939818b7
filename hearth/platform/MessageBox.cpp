/*
 * Turns a list of buttons into an SDL message box, blocks on it and maps the answer back to an
 * index into that list.
 */
#include "hearth/platform/MessageBox.h"

#include <SDL.h>

#include "hearth/base/Log.h"

namespace hearth {

int showMessageBox(const std::string& title, const std::string& message,
                   const std::vector<MessageBoxButton>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (buttons[i].isDefault)
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (buttons[i].isEscape)
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // The button id is the list index, so SDL's answer needs no lookup. SDL borrows the text
        // pointers; `buttons` outlives the blocking call.
        data.push_back({flags, static_cast<int>(i), buttons[i].text.c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    // Over the game's window when it has the focus, so the box is modal to it.
    box.window = SDL_GetKeyboardFocus();
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        logWarning("cannot show the message box '%s' (%s)", title.c_str(), SDL_GetError());
        return -1;
    }
    // Closing the box without pressing a button leaves an id outside the list, reported as -1.
    return chosen >= 0 && chosen < box.numbuttons ? chosen : -1;
}

}  // namespace hearth
