/// A modal message box over the program's window, for the few questions a desktop host asks
/// (leave the game?, the saved picture). Blocks until answered; main thread, window runs only.
#pragma once

#include <string>
#include <vector>

namespace hearth {

struct MessageBoxButton {
    std::string text;
    bool isDefault = false;  ///< chosen by Return
    bool isEscape = false;   ///< chosen by Escape
};

/// The index of the button the player chose, or -1 when the box could not be shown or was
/// closed without an answer (callers treat that as the escape choice).
int showMessageBox(const std::string& title, const std::string& message,
                   const std::vector<MessageBoxButton>& buttons);

}  // namespace hearth
