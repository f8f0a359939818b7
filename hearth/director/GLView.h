/// The window as the engine sees it: its frame size in pixels and the design resolution the
/// scenes are laid out in. This base is headless (a frame of a given size, no window); the
/// desktop platform derives the real SDL window from it. A Ref; the director retains it.
#pragma once

#include <string>

#include "hearth/base/Ref.h"
#include "hearth/math/Rect.h"
#include "hearth/math/Size.h"
#include "hearth/math/Vec2.h"

namespace hearth {

enum class ResolutionPolicy {
    /// The design area fills the window: each axis scaled on its own, no border, no crop,
    /// the aspect ratio not kept.
    EXACT_FIT,
};

/// Bits per channel asked of the GL surface before the window exists.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

class GLView : public Ref {
public:
    /// A headless view with a 1024 x 768 frame.
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }
    /// Window size in pixels. Until a design resolution is set, the design size follows it.
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    /// Window pixels per design unit, per axis.
    float getScaleX() const;
    float getScaleY() const;
    /// Window pixels (origin top-left) to view coordinates (design units, origin top-left).
    Vec2 windowToView(const Vec2& windowPixels) const;

    virtual bool isOpenGLReady() const { return true; }
    /// Closes the window (nothing to close when headless).
    virtual void end() {}
    /// Hands pending window input to the director's dispatcher (none when headless).
    virtual void pollEvents() {}

protected:
    GLView() = default;
    bool initWithRect(const std::string& name, const Rect& rect);

private:
    std::string name_;
    Size frameSize_;
    Size designSize_;
    bool designSizeSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
};

}  // namespace hearth
