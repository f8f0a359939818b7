/*
 * Sorts each SDL event by type and passes it on as touches, key codes or lifecycle callbacks.
 * Pointer positions go through the view's window-to-view conversion before they reach the
 * dispatcher. Two flags carry state between calls: one ties mouse moves and releases to an
 * accepted press, the other pairs background with foreground. Fingers keep their ids in a separate
 * table from down to up, so events must arrive in SDL's order.
 */
#include "hearth/platform/SdlInput.h"

#include <SDL.h>

#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"

namespace hearth {

KeyCode SdlInput::keyCodeFor(std::int32_t key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            break;
    }
    // SDL's letter codes are consecutive, so the offset from a picks the engine code: c gives 124
    // + 2 = 126, and z ends the range at 149.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(124 + (key - SDLK_a));
    // Digits work the same way, from 76 to 85: 7 gives 76 + 7 = 83. Keypad digits have other SDL
    // codes and fall through to None.
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(76 + (key - SDLK_0));
    return KeyCode::None;
}

void SdlInput::handle(const SDL_Event& e, EventDispatcher& dispatcher, const GLView& view) {
    auto mouse = [&](int x, int y) {
        return view.windowToView(Vec2(static_cast<float>(x), static_cast<float>(y)));
    };
    switch (e.type) {
        case SDL_QUIT:
            if (handlers_.quit)
                handlers_.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send synthetic mouse events; their fingers are handled below.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                break;
            mouseDown_ = true;
            dispatcher.touchesBegan({0}, {mouse(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Without a held left button this is mere hovering, which has no touch counterpart.
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            dispatcher.touchesMoved({0}, {mouse(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            dispatcher.touchesEnded({0}, {mouse(e.button.x, e.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are normalised to the window.
            const Size& frame = view.getFrameSize();
            // Scaled to window pixels first, as windowToView expects: x 0.5 in a frame 800 wide
            // becomes 400.
            const Vec2 p =
                view.windowToView(Vec2(e.tfinger.x * frame.width, e.tfinger.y * frame.height));
            // The second argument is true only for a finger going down; a negative id drops the
            // event.
            const int id = fingers_.idFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0)
                break;
            if (e.type == SDL_FINGERDOWN) {
                dispatcher.touchesBegan({id}, {p});
            } else if (e.type == SDL_FINGERMOTION) {
                dispatcher.touchesMoved({id}, {p});
            } else {
                // The id was copied above, so the ending touch still carries it after the release.
                fingers_.release(e.tfinger.fingerId);
                dispatcher.touchesEnded({id}, {p});
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key thus reaches the game as one press and one release.
            if (e.key.repeat)
                break;
            const KeyCode code = keyCodeFor(e.key.keysym.sym);
            // Both press and release stop here, so the dispatcher never sees F11.
            if (code == KeyCode::F11) {
                if (e.type == SDL_KEYDOWN && handlers_.toggleFullscreen)
                    handlers_.toggleFullscreen();
                break;
            }
            if (code == KeyCode::None)
                break;
            if (e.type == SDL_KEYDOWN) {
                dispatcher.keyPressed(code);
            } else {
                dispatcher.keyReleased(code);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimising can also bring a focus loss; the flag lets only the first of them
                    // call the handler.
                    if (!inBackground_ && handlers_.background)
                        handlers_.background();
                    inBackground_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // The flag starts false, so the focus gained when the window first opens does
                    // not count as a return.
                    if (inBackground_ && handlers_.foreground)
                        handlers_.foreground();
                    inBackground_ = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace hearth
