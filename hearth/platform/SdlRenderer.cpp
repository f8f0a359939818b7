#include "hearth/platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "hearth/base/Log.h"
#include "hearth/render/DrawList.h"

namespace hearth {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* r = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r)
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!r)
        r = SDL_CreateRenderer(window, -1, 0);
    if (!r) {
        logWarning("SDL renderer: cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->window_ = window;
    out->renderer_ = r;
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        logWarning("SDL renderer: cannot make a %dx%d frame: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        logWarning("SDL renderer: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->surface_ = surface;
    out->renderer_ = r;
    return out;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, tex] : textures_) {
        if (tex)
            SDL_DestroyTexture(tex);
    }
    if (frame_)
        SDL_DestroyTexture(frame_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return info.name;
}

std::size_t SdlRenderer::textureCount() const {
    std::size_t n = 0;
    for (const auto& entry : textures_)
        n += entry.second != nullptr;
    return n;
}

SDL_Texture* SdlRenderer::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end())
        return it->second;
    SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
    if (tex) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else {
        // Remembered as null so the warning comes once per file, not once per frame.
        logWarning("SDL renderer: cannot load image %s: %s", path.c_str(), IMG_GetError());
    }
    textures_.emplace(path, tex);
    return tex;
}

bool SdlRenderer::ensureFrameTarget() {
    if (!window_)
        return true;  // an off-screen renderer draws straight into its surface
    int w = 0, h = 0;
    outputSize(w, h);
    if (frame_ && w == frameWidth_ && h == frameHeight_)
        return true;
    if (frame_)
        SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!SDL_RenderTargetSupported(renderer_))
        return false;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    return frame_ != nullptr;
}

void SdlRenderer::render(const DrawList& list, const Size& designSize) {
    const bool toTarget = ensureFrameTarget() && frame_;
    if (toTarget)
        SDL_SetRenderTarget(renderer_, frame_);
    int w = 0, h = 0;
    outputSize(w, h);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Stretch: each axis scaled on its own so the design area fills the output; GL y is up,
    // SDL's is down.
    const float sx = designSize.width > 0 ? static_cast<float>(w) / designSize.width : 1.0f;
    const float sy = designSize.height > 0 ? static_cast<float>(h) / designSize.height : 1.0f;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const auto& quads = list.quads;
    for (std::size_t i = 0; i < quads.size();) {
        // A batch: consecutive quads sharing a texture and a blend mode.
        const DrawQuad& first = quads[i];
        std::size_t end = i + 1;
        while (end < quads.size() && quads[end].blend == first.blend &&
               (quads[end].texturePath == first.texturePath ||
                (quads[end].texturePath && first.texturePath &&
                 *quads[end].texturePath == *first.texturePath))) {
            ++end;
        }
        SDL_Texture* tex = first.texturePath ? texture(*first.texturePath) : nullptr;
        if (first.texturePath && !tex) {
            i = end;  // a missing image draws nothing
            continue;
        }
        vertices.clear();
        indices.clear();
        for (std::size_t q = i; q < end; ++q) {
            const int base = static_cast<int>(vertices.size());
            for (const DrawVertex& v : quads[q].corners) {
                SDL_Vertex sv;
                sv.position.x = v.position.x * sx;
                sv.position.y = (designSize.height - v.position.y) * sy;
                sv.color = SDL_Color{v.r, v.g, v.b, v.a};
                sv.tex_coord.x = v.u;
                sv.tex_coord.y = v.v;
                vertices.push_back(sv);
            }
            // Split along the top-left to bottom-right diagonal: SDL 2.26's software renderer
            // mis-textures a quad split the other way wherever it crosses or touches the edge
            // of the frame (and can crash on a full-frame one).
            for (int k : {0, 1, 3, 1, 2, 3})
                indices.push_back(base + k);
        }
        if (tex) {
            SDL_SetTextureBlendMode(tex, toSdl(first.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, toSdl(first.blend));
        }
        SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        i = end;
    }

    if (toTarget) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (window_)
        SDL_RenderPresent(renderer_);
    drewFrame_ = true;
}

bool SdlRenderer::saveLastFrame(const std::string& path) {
    if (!drewFrame_) {
        logWarning("SDL renderer: no frame drawn yet to save as %s", path.c_str());
        return false;
    }
    // A window's back buffer is undefined after presenting; the frame target still holds it.
    if (window_ && !frame_) {
        logWarning("SDL renderer: this driver cannot read back frames (%s)", path.c_str());
        return false;
    }
    if (frame_)
        SDL_SetRenderTarget(renderer_, frame_);
    int w = 0, h = 0;
    outputSize(w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                           shot->pitch) == 0;
    if (frame_)
        SDL_SetRenderTarget(renderer_, nullptr);
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok)
        logWarning("SDL renderer: cannot save the frame as %s: %s", path.c_str(), SDL_GetError());
    if (shot)
        SDL_FreeSurface(shot);
    return ok;
}

void SdlRenderer::trimTextures(const std::set<std::string>& pathsInUse) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Failed loads stay remembered (they hold nothing) so their warning is not repeated.
        if (!it->second || pathsInUse.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second)
            SDL_DestroyTexture(it->second);
        it = textures_.erase(it);
    }
}

}  // namespace hearth
