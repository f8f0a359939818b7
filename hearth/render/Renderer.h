/// The backend interface the director draws through: one draw list per frame, and saving the
/// last drawn frame as a PNG for screen captures. NullRenderer draws and saves nothing.
/// Owned by the platform layer (or a test); the director only points at it.
#pragma once

#include <set>
#include <string>

#include "hearth/math/Size.h"

namespace hearth {

class DrawList;

class Renderer {
public:
    virtual ~Renderer() = default;
    /// True when every frame should be drawn (a window); false when only captures need one.
    virtual bool wantsEveryFrame() const = 0;
    /// Draws the list, which covers the design area (0, 0)-(designSize).
    virtual void render(const DrawList& list, const Size& designSize) = 0;
    /// Writes the last rendered frame to `path` as PNG; false on failure.
    virtual bool saveLastFrame(const std::string& path) = 0;
    /// After a scene change: textures outside `pathsInUse` may be released.
    virtual void trimTextures(const std::set<std::string>& pathsInUse) { (void)pathsInUse; }
};

class NullRenderer : public Renderer {
public:
    bool wantsEveryFrame() const override { return false; }
    void render(const DrawList&, const Size&) override {}
    bool saveLastFrame(const std::string&) override { return false; }
};

}  // namespace hearth
