/// Key codes delivered to keyboard listeners. The Android back key is 6 (the value the
/// game's handlers compare with); the rest follow a small fixed table of our own.
#pragma once

namespace hearth {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    F11 = 57,
    // Letters and digits: 124 + ('a'..'z'), 76 + ('0'..'9') are produced by the platform.
};

constexpr int toInt(KeyCode k) {
    return static_cast<int>(k);
}

}  // namespace hearth
