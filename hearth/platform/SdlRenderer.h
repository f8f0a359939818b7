/// The SDL2 backend of the director's renderer: draws each frame's quads with
/// SDL_RenderGeometry, the design space stretched over the output, straight into the window
/// (through an off-screen target only for a frame that is read back), and keeps a texture
/// cache keyed by file path whose pictures can be decoded ahead on worker threads and
/// uploaded a few per frame. What lies under an opaque full-width picture drawn later is
/// left out. Owned by the platform layer; one per window (or one off-screen).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "hearth/platform/RendererChoice.h"
#include "hearth/render/ImageDecodeQueue.h"
#include "hearth/render/Renderer.h"
#include "hearth/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace hearth {

class SdlRenderer : public Renderer, public ImagePrefetcher {
public:
    /// Draws into `window` with the driver chooseRenderer picks for `flag` (--renderer) and
    /// this machine; vsync where the driver has it. Null (logged) if no renderer can be made.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window,
                                                        const std::string& flag);
    /// Draws into an off-screen surface of `width` x `height` pixels with the software
    /// renderer (headless runs); it draws only when asked to.
    static std::unique_ptr<SdlRenderer> createSoftware(int width, int height);
    /// What this machine tells of its GL before any context is made (flag and hint included).
    static RendererFacts machineFacts(const std::string& flag);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// From now on pictures named to the texture cache are decoded on `workers` threads and
    /// uploaded at most `uploadBudgetMs` a frame (a picture needed at once always is).
    void decodeAhead(unsigned workers, double uploadBudgetMs);

    bool wantsEveryFrame() const override { return window_ != nullptr; }
    void willReadBack() override { readBack_ = true; }
    void render(const DrawList& list, const Size& designSize) override;
    bool saveLastFrame(const std::string& path, PngCompression compression) override;
    void trimTextures(const std::set<std::string>& pathsInUse) override;
    FrameLoads lastFrameLoads() const override { return loads_; }

    // ImagePrefetcher
    void prefetch(const std::string& path) override;

    /// Loaded textures (failed loads not counted), for memory bookkeeping and tests.
    std::size_t textureCount() const;
    bool hasTexture(const std::string& path) const;
    /// Output size in pixels.
    void outputSize(int& width, int& height) const;
    /// The name of the SDL render driver in use ("opengl", "software", ...).
    std::string driverName() const;
    /// Why that driver (for the start-up line).
    const std::string& choiceReason() const { return reason_; }
    /// The driver waits for the display's refresh when it presents.
    bool hasVsync() const;

private:
    SdlRenderer() = default;
    SDL_Texture* texture(const std::string& path);
    SDL_Texture* upload(const std::string& path, DecodedImage* image);
    void uploadFinished(double budgetMs);
    bool ensureFrameTarget(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< the off-screen frame of a software renderer
    SDL_Renderer* renderer_ = nullptr;
    /// A frame that will be read back is drawn here, then copied to the window: a window's
    /// back buffer is undefined once presented.
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool readBack_ = false;  ///< the next frame goes through frame_
    bool lastKept_ = false;  ///< the last frame drawn is in frame_ (or surface_)
    bool drewFrame_ = false;
    std::string reason_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  ///< null: failed to load
    std::unordered_map<std::string, bool> opaque_;  ///< loaded pictures without transparency
    std::unique_ptr<ImageDecodeQueue> decodes_;
    double uploadBudgetMs_ = 0.0;
    FrameLoads loads_;
};

}  // namespace hearth
