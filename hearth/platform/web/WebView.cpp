/*
 * Fits the canvas into the browser window and refits it on each resize. create() lays the view out
 * once and registers for resizes; layOut() measures the window, has fit() find the box, then sets
 * the canvas's CSS size, its drawing buffer and the view's frame size.
 */
#include "hearth/platform/web/WebView.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebView*>(data)->layOut();
    return EM_FALSE;
}

}  // namespace

WebView* WebView::create(const std::string& name, const std::string& selector, int aspectWidth,
                         int aspectHeight) {
    auto* view = new WebView();
    view->selector_ = selector;
    // At least 1, because fit() divides by the height and by the aspect.
    view->aspectWidth_ = std::max(aspectWidth, 1);
    view->aspectHeight_ = std::max(aspectHeight, 1);
    view->initWithRect(
        name, Rect(0, 0, static_cast<float>(aspectWidth), static_cast<float>(aspectHeight)));
    view->layOut();
    // The window gets a bare pointer and does not retain the view, so the destructor takes the
    // callback off.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, view, EM_FALSE, onResize);
    view->autorelease();
    return view;
}

WebView::~WebView() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

// At 4:3, a 1920 by 1080 window gives 1440 by 1080, and 400 by 800 gives 400 by 300. The minimum
// of 1 keeps a collapsed window from giving an empty canvas.
void WebView::fit(double width, double height, int aspectWidth, int aspectHeight, double& boxWidth,
                  double& boxHeight) {
    const double aspect = static_cast<double>(aspectWidth) / aspectHeight;
    boxWidth = std::floor(std::min(width, height * aspect));
    boxHeight = std::floor(std::min(height, boxWidth / aspect));
    boxWidth = std::max(boxWidth, 1.0);
    boxHeight = std::max(boxHeight, 1.0);
}

void WebView::layOut() {
    const double innerWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
    const double innerHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
    double w = 0, h = 0;
    fit(innerWidth, innerHeight, aspectWidth_, aspectHeight_, w, h);
    const double ratio = emscripten_get_device_pixel_ratio();
    emscripten_set_element_css_size(selector_.c_str(), w, h);
    // The buffer is in device pixels: at a ratio of 2, a 400 by 300 box gets 800 by 600.
    bufferWidth_ = static_cast<int>(std::lround(w * ratio));
    bufferHeight_ = static_cast<int>(std::lround(h * ratio));
    emscripten_set_canvas_element_size(selector_.c_str(), bufferWidth_, bufferHeight_);
    setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace hearth
