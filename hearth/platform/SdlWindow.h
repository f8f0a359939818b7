/// The real window: an SDL window behind the engine's GLView, resizable, with full screen
/// (at start or F11). Its frame size follows the window so the design area stays stretched
/// over it. pollEvents() feeds SDL's events to the director's dispatcher. A Ref, retained by
/// the director; SDL video must be initialised first.
#pragma once

#include <memory>
#include <string>

#include "hearth/director/GLView.h"
#include "hearth/platform/SdlInput.h"

struct SDL_Window;

namespace hearth {

class SdlWindow : public GLView {
public:
    /// Opens a window of `width` x `height` pixels; null with `error` set if SDL cannot.
    static SdlWindow* create(const std::string& title, int width, int height, bool fullscreen,
                             SdlInput::Handlers handlers, std::string& error);
    ~SdlWindow() override;

    SDL_Window* sdlWindow() const { return window_; }
    /// Shows the picture at `path` (PNG) as the window's icon; false with `error` if it
    /// cannot be read, the window keeping the desktop's default.
    bool setIcon(const std::string& path, std::string& error);
    void toggleFullscreen();
    bool isFullscreen() const;

    bool isOpenGLReady() const override { return window_ != nullptr; }
    /// Hides the window; it is destroyed with this view.
    void end() override;
    void pollEvents() override;

private:
    SdlWindow() = default;
    void syncFrameSize();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlInput> input_;
};

}  // namespace hearth
