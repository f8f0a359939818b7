/// The SDL2 backend of the director's renderer: draws each frame's quads with
/// SDL_RenderGeometry, the design space stretched over the output, and keeps a texture cache
/// keyed by file path. Owned by the platform layer; one per window (or one off-screen).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "hearth/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace hearth {

class SdlRenderer : public Renderer {
public:
    /// Draws into `window`: accelerated with vsync where the driver has it, else SDL's
    /// software renderer. Null (logged) if no renderer can be made.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    /// Draws into an off-screen surface of `width` x `height` pixels with the software
    /// renderer (headless runs); it draws only when asked to.
    static std::unique_ptr<SdlRenderer> createSoftware(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool wantsEveryFrame() const override { return window_ != nullptr; }
    void render(const DrawList& list, const Size& designSize) override;
    bool saveLastFrame(const std::string& path) override;
    void trimTextures(const std::set<std::string>& pathsInUse) override;

    /// Loaded textures (failed loads not counted), for memory bookkeeping and tests.
    std::size_t textureCount() const;
    /// Output size in pixels.
    void outputSize(int& width, int& height) const;
    /// The name of the SDL render driver in use ("opengl", "software", ...).
    std::string driverName() const;

private:
    SdlRenderer() = default;
    SDL_Texture* texture(const std::string& path);
    bool ensureFrameTarget();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< the off-screen frame of a software renderer
    SDL_Renderer* renderer_ = nullptr;
    /// A window's frame is drawn here, then copied to the window, so that the last frame can
    /// still be read back after it has been presented.
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool drewFrame_ = false;
    std::unordered_map<std::string, SDL_Texture*> textures_;  ///< null: failed to load
};

}  // namespace hearth
