/*
 * Keeps the window's pixel size and the design size apart and derives the scale between them,
 * which turns window input into design units. The context attributes are one process-wide value,
 * shared by all views.
 */
#include "hearth/director/GLView.h"

#include "hearth/base/Assert.h"

namespace hearth {

namespace {
GLContextAttrs gContextAttrs;
}

GLView* GLView::create(const std::string& name) {
    return createWithRect(name, Rect(0, 0, 1024, 768));
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect) {
    auto* v = new GLView();
    if (!v->initWithRect(name, rect)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool GLView::initWithRect(const std::string& name, const Rect& rect) {
    name_ = name;
    // This call is virtual, so an override in a derived view already runs during init.
    setFrameSize(rect.size.width, rect.size.height);
    return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return gContextAttrs;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (!designSizeSet_)
        designSize_ = frameSize_;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    HEARTH_ASSERT(width > 0 && height > 0, "the design resolution must not be empty");
    designSize_ = Size(width, height);
    // From here on a resize changes only the frame size, and with it the scale.
    designSizeSet_ = true;
    policy_ = policy;
}

// A 2048 pixel frame over a 1024 unit design gives 2. An empty design gives 1 instead of dividing
// by zero.
float GLView::getScaleX() const {
    return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1.0f;
}

float GLView::getScaleY() const {
    return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1.0f;
}

Vec2 GLView::windowToView(const Vec2& windowPixels) const {
    // A collapsed (minimised) window maps nothing anywhere sensible; keep the numbers finite.
    const float sx = getScaleX(), sy = getScaleY();
    return {sx > 0 ? windowPixels.x / sx : 0.0f, sy > 0 ? windowPixels.y / sy : 0.0f};
}

}  // namespace hearth
