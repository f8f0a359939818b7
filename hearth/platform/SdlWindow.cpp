/*
 * Wraps one SDL window as a view whose frame size is copied from SDL at creation, after a
 * full-screen switch and on each size event. Polling drains SDL's queue into the input object,
 * which turns to the director's dispatcher and this view. The window pointer doubles as the alive
 * flag: once it is null, polling and toggling do nothing.
 */
#include "hearth/platform/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "hearth/director/Director.h"

namespace hearth {

SdlWindow* SdlWindow::create(const std::string& title, int width, int height, bool fullscreen,
                             SdlInput::Handlers handlers, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    auto* view = new SdlWindow();
    view->window_ = window;
    view->initWithRect(title, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    // Full screen or the desktop may give another size than the one asked for, so the real one
    // replaces it.
    view->syncFrameSize();
    // The F11 handler needs the window itself.
    auto toggle = handlers.toggleFullscreen;
    // The lambda holds a plain pointer, since the view owns the input that receives these
    // handlers. The caller's own handler runs second, after the switch.
    handlers.toggleFullscreen = [view, toggle] {
        view->toggleFullscreen();
        if (toggle)
            toggle();
    };
    view->input_ = std::make_unique<SdlInput>(std::move(handlers));
    // The caller must retain the view to keep it beyond the autorelease pool.
    view->autorelease();
    return view;
}

SdlWindow::~SdlWindow() {
    SdlWindow::end();
}

// Destroys the window at once. Clearing the pointer lets the destructor call this again
// harmlessly.
void SdlWindow::end() {
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool SdlWindow::setIcon(const std::string& path, std::string& error) {
    if (!window_)
        return false;
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        error = path.empty() ? "no such file" : IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (!window_)
        return;
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    syncFrameSize();
}

void SdlWindow::syncFrameSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A zero size is ignored, so the last usable frame size stays.
    if (w > 0 && h > 0)
        setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

void SdlWindow::pollEvents() {
    if (!window_)
        return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The frame size is updated before the event is passed on, so input is handled against the
        // new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            syncFrameSize();
        }
        input_->handle(event, *dispatcher, *this);
    }
}

}  // namespace hearth
