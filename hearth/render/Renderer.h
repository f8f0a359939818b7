/// The backend interface the director draws through: one draw list per frame, and saving the
/// last drawn frame as a PNG for screen captures. NullRenderer draws and saves nothing.
/// Owned by the platform layer (or a test); the director only points at it.
#pragma once

#include <set>
#include <string>

#include "hearth/math/Size.h"

namespace hearth {

class DrawList;

/// How a saved frame is compressed: quickly (dumps, tests, the runner's screenshots) or
/// small (a picture the player keeps or shares).
enum class PngCompression { Fast, Small };

/// What the last frame did to get its pictures, for the per-frame statistics.
struct FrameLoads {
    int uploaded = 0;     ///< pictures decoded ahead and uploaded this frame
    int waited = 0;       ///< needed now, decode still under way: waited for
    int decodedHere = 0;  ///< needed now, decode not started: decoded on the main thread
    double ms = 0.0;      ///< wall milliseconds the frame spent on all of it
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// True when every frame should be drawn (a window); false when only captures need one.
    virtual bool wantsEveryFrame() const = 0;
    /// The next frame drawn will be read back by saveLastFrame (a capture or a screenshot);
    /// a window's renderer only then draws through an off-screen target.
    virtual void willReadBack() {}
    /// Draws the list, which covers the design area (0, 0)-(designSize).
    virtual void render(const DrawList& list, const Size& designSize) = 0;
    /// Writes the last rendered frame to `path` as PNG; false on failure.
    virtual bool saveLastFrame(const std::string& path, PngCompression compression) = 0;
    /// After a scene change: textures outside `pathsInUse` may be released.
    virtual void trimTextures(const std::set<std::string>& pathsInUse) { (void)pathsInUse; }
    /// The picture loading the last render() did.
    virtual FrameLoads lastFrameLoads() const { return {}; }
};

class NullRenderer : public Renderer {
public:
    bool wantsEveryFrame() const override { return false; }
    void render(const DrawList&, const Size&) override {}
    bool saveLastFrame(const std::string&, PngCompression) override { return false; }
};

}  // namespace hearth
