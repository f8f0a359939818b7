/// The desktop's busy indicator: the system's wait cursor over the program's window while
/// something is under way. Owned by whoever shows it; main thread, window runs only.
#pragma once

struct SDL_Cursor;

namespace hearth {

class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor() { hide(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    /// Shows the wait cursor (nothing when video is not running).
    void show();
    /// Back to the normal cursor.
    void hide();
    bool shown() const { return cursor_ != nullptr; }

private:
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace hearth
