/*
 * Registers browser callbacks and turns their events into calls on the director's event dispatcher
 * or on the handlers given at construction. The free functions unpack an Emscripten event and pass
 * it to the WebInput they get as user data, whose methods filter it, map points through the view
 * and dispatch. Finger ids, the held mouse button and the page's hidden state live in the object
 * between events. Back navigation comes in separately, through the exported C function at the end.
 * The callbacks hold a bare pointer to the object, so its destructor takes them off.
 */
#include "hearth/platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"

extern "C" {
// library_hearth_page.js
void hearth_page_watch_history(void* input);
void hearth_page_unwatch_history();
}

namespace hearth {

namespace {

EventDispatcher& dispatcher() {
    return *Director::getInstance()->getEventDispatcher();
}

WebInput::Phase touchPhase(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return WebInput::Phase::Began;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return WebInput::Phase::Moved;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return WebInput::Phase::Ended;
        default:
            return WebInput::Phase::Cancelled;
    }
}

EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* e, void* data) {
    auto* input = static_cast<WebInput*>(data);
    // The event's array has room for 32 points, so the count is capped before it bounds the loop.
    const int count = std::min(e->numTouches, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event; with one resting and one
        // moving, just the moving one is passed on.
        if (t.isChanged) {
            input->touch(touchPhase(eventType), t.identifier, static_cast<float>(t.targetX),
                         static_cast<float>(t.targetY));
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* e, void* data) {
    auto* input = static_cast<WebInput*>(data);
    if (e->button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return EM_FALSE;
    const auto x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    switch (eventType) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            input->mouse(WebInput::Phase::Began, x, y);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            input->mouse(WebInput::Phase::Moved, x, y);
            // Moves and releases are heard on the whole document, so they are not consumed and the
            // rest of the page keeps its normal behaviour.
            return EM_FALSE;
        default:
            input->mouse(WebInput::Phase::Ended, x, y);
            return EM_FALSE;
    }
}

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* e, void* data) {
    auto* input = static_cast<WebInput*>(data);
    const std::string key = e->key;
    input->key(eventType == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat, key);
    // Backspace must not take the page back by itself; the game decides what back means.
    return WebInput::keyCodeFor(key) == KeyCode::Back ? EM_TRUE : EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<WebInput*>(data)->visibility(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

// The view is kept by reference and must outlive this object. Both registrations hand out `this`,
// so they come after the members are set.
WebInput::WebInput(std::string canvasSelector, const GLView& view, Handlers handlers)
    : canvas_(std::move(canvasSelector)), view_(view), handlers_(std::move(handlers)) {
    listen(true);
    hearth_page_watch_history(this);
}

WebInput::~WebInput() {
    listen(false);
    hearth_page_unwatch_history();
}

void WebInput::listen(bool on) {
    // The same calls both ways, so that what is taken off is exactly what was put on.
    void* self = on ? this : nullptr;
    // Emscripten removes a listener when it is given a null callback.
    const auto touch = on ? onTouch : nullptr;
    const auto mouse = on ? onMouse : nullptr;
    const auto key = on ? onKey : nullptr;
    const char* c = canvas_.c_str();
    emscripten_set_touchstart_callback(c, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(c, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(c, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(c, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(c, self, EM_TRUE, mouse);
    // Moves and the release are followed outside the canvas too, as a held mouse would be.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, on ? onVisibility : nullptr);
}

// Named keys are looked up first, then single letters and digits become codes by their distance
// from the start of their range, which relies on those codes being contiguous in KeyCode. 'c' and
// 'C' both give 124 + 2 = 126, so Shift makes no difference, and '7' gives 76 + 7 = 83. Other
// names, such as "F1", end as None, which key() drops.
KeyCode WebInput::keyCodeFor(const std::string& key) {
    struct Named {
        const char* key;
        KeyCode code;
    };
    static constexpr Named kNamed[] = {
        {"Escape", KeyCode::Back}, {"Backspace", KeyCode::Back},   {"BrowserBack", KeyCode::Back},
        {"GoBack", KeyCode::Back}, {"ContextMenu", KeyCode::Menu}, {"Enter", KeyCode::Enter},
        {" ", KeyCode::Space},     {"ArrowLeft", KeyCode::Left},   {"ArrowRight", KeyCode::Right},
        {"ArrowUp", KeyCode::Up},  {"ArrowDown", KeyCode::Down},
    };
    for (const Named& n : kNamed) {
        if (key == n.key)
            return n.code;
    }
    if (key.size() == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(124 + (c - 'a'));
        if (c >= 'A' && c <= 'Z')
            return static_cast<KeyCode>(124 + (c - 'A'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(76 + (c - '0'));
    }
    return KeyCode::None;
}

// Points arrive in CSS pixels, the unit WebView::layOut() uses for the frame size, so the device
// pixel ratio plays no part here.
Vec2 WebInput::toView(float canvasX, float canvasY) const {
    return view_.windowToView(Vec2(canvasX, canvasY));
}

void WebInput::touch(Phase phase, long identifier, float canvasX, float canvasY) {
    // Just the Began phase may ask for a new id; a negative answer drops the event before anything
    // is dispatched.
    const int id = fingers_.idFor(identifier, phase == Phase::Began);
    if (id < 0)
        return;
    const Vec2 p = toView(canvasX, canvasY);
    switch (phase) {
        case Phase::Began:
            dispatcher().touchesBegan({id}, {p});
            break;
        case Phase::Moved:
            dispatcher().touchesMoved({id}, {p});
            break;
        case Phase::Ended:
            // The id is freed before the listeners run; the local copy still names the finger in
            // its last event.
            fingers_.release(identifier);
            dispatcher().touchesEnded({id}, {p});
            break;
        case Phase::Cancelled:
            fingers_.release(identifier);
            dispatcher().touchesCancelled({id}, {p});
            break;
    }
}

// Moves and releases count only while mouseDown_ is set by a press on the canvas, so hovering, or
// releasing a button pressed elsewhere on the page, sends nothing.
void WebInput::mouse(Phase phase, float canvasX, float canvasY) {
    const Vec2 p = toView(canvasX, canvasY);
    if (phase == Phase::Began) {
        mouseDown_ = true;
        dispatcher().touchesBegan({0}, {p});
    } else if (mouseDown_ && phase == Phase::Moved) {
        dispatcher().touchesMoved({0}, {p});
    } else if (mouseDown_) {
        mouseDown_ = false;
        dispatcher().touchesEnded({0}, {p});
    }
}

void WebInput::key(bool down, bool repeat, const std::string& key) {
    const KeyCode code = keyCodeFor(key);
    if (repeat || code == KeyCode::None)
        return;
    if (down) {
        dispatcher().keyPressed(code);
    } else {
        dispatcher().keyReleased(code);
    }
}

// Going back has no release of its own, so both halves are sent at once and the key is not left
// held.
void WebInput::historyBack() {
    dispatcher().keyPressed(KeyCode::Back);
    dispatcher().keyReleased(KeyCode::Back);
}

void WebInput::visibility(bool hidden) {
    // Repeats of the same state are ignored. As hidden_ starts false, the first handler called is
    // background, and the two alternate from there.
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    const auto& handler = hidden ? handlers_.background : handlers_.foreground;
    if (handler)
        handler();
}

}  // namespace hearth

extern "C" {
/// The browser's back button or gesture, from library_hearth_page.js.
EMSCRIPTEN_KEEPALIVE void hearth_web_history_back(void* input) {
    static_cast<hearth::WebInput*>(input)->historyBack();
}
}
