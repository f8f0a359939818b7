/// The director's renderer in the browser: each frame's quads drawn with WebGL (GLES2 through
/// Emscripten) into the page's canvas, the design space stretched over its drawing buffer.
/// Pictures are decoded by the browser the first time a frame needs them; until every picture
/// of a frame is ready the canvas keeps the last whole frame, so no frame shows with pieces
/// missing. Owned by the web runner; one per canvas; main thread.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "hearth/render/Renderer.h"

namespace hearth {

class WebView;

class WebGlRenderer : public Renderer {
public:
    /// A WebGL context on the view's canvas; null (logged) when the browser has none.
    static std::unique_ptr<WebGlRenderer> create(const WebView& view);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    bool wantsEveryFrame() const override { return true; }
    void render(const DrawList& list, const Size& designSize) override;
    /// The canvas as a PNG (the browser's encoder) written to `path` in the in-memory files.
    /// The browser encodes the PNG with its own settings, whichever `compression` is asked.
    bool saveLastFrame(const std::string& path, PngCompression compression) override;
    void trimTextures(const std::set<std::string>& pathsInUse) override;

    /// Whether the last render() drew its list (false: a picture was still being decoded and
    /// the canvas kept the frame before).
    bool lastFrameComplete() const { return lastComplete_; }
    /// Frames drawn in full since the start.
    unsigned long framesDrawn() const { return framesDrawn_; }
    /// Pictures uploaded to the GPU now.
    std::size_t textureCount() const;

private:
    WebGlRenderer() = default;
    bool setUp();
    /// The GL texture of a picture: > 0 ready, 0 still decoding (asked for if new), < 0 failed.
    int texture(const std::string& path);

    const WebView* view_ = nullptr;
    int context_ = 0;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    int scaleUniform_ = -1;
    std::unordered_map<std::string, int> textures_;
    std::vector<unsigned char> vertices_;
    bool lastComplete_ = false;
    unsigned long framesDrawn_ = 0;
};

}  // namespace hearth
