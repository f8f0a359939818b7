#include "hearth/platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "hearth/base/Log.h"
#include "hearth/platform/PngWriter.h"
#include "hearth/render/DrawList.h"

namespace hearth {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

double millisecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Pictures of at least this many pixels (a full screen) are decoded by one worker at a time.
constexpr long kBigPicturePixels = 1024L * 768L;

/// A worker's turn to decode a big picture, held for the whole decode. Three screen-sized
/// pictures asked for at once (the ride's backgrounds) would otherwise all be decoding while
/// the first ones are uploaded: that was the round's peak of memory. Small pictures, and
/// decodes on the main thread (a picture needed in this very frame), never wait for it.
std::unique_lock<std::mutex> bigPictureTurn(const std::string& path, bool onWorker) {
    static std::mutex turn;
    int width = 0, height = 0;
    if (!onWorker || !readPngSize(path, width, height) ||
        static_cast<long>(width) * height < kBigPicturePixels)
        return {};
    return std::unique_lock(turn);
}

/// A picture decoded on a worker: SDL_image's surface, or why there is none.
class SdlDecodedImage : public DecodedImage {
public:
    explicit SdlDecodedImage(const std::string& path) : surface(IMG_Load(path.c_str())) {
        if (!surface) {
            error = IMG_GetError();  // the worker's own error slot
            return;
        }
        // In the frame's own pixel order, done here on the worker: the upload is then a plain
        // copy and every later draw of it blits without reordering channels. An RGBA PNG
        // (every picture of the game) only needs red and blue swapped, done in place so that
        // a big picture never holds a second copy of itself.
        if (surface->format->format == SDL_PIXELFORMAT_ABGR8888)
            reorderInPlace();
        if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            if (converted) {
                SDL_FreeSurface(surface);
                surface = converted;
            }
        }
        opaque = surface->format->format == SDL_PIXELFORMAT_ARGB8888 && allOpaque(*surface);
    }
    ~SdlDecodedImage() override {
        if (surface)
            SDL_FreeSurface(surface);
        if (pixelOwner_)
            SDL_FreeSurface(pixelOwner_);
    }
    SdlDecodedImage(const SdlDecodedImage&) = delete;
    SdlDecodedImage& operator=(const SdlDecodedImage&) = delete;

    SDL_Surface* surface;
    std::string error;
    bool opaque = false;  ///< every pixel's alpha is 255: it hides whatever is under it

private:
    /// ABGR8888 to ARGB8888 over the same pixels: `surface` becomes a view of them in the new
    /// order, and the decoded surface stays as their owner.
    void reorderInPlace() {
        swapRedAndBlue(*surface);
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            surface->pixels, surface->w, surface->h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (!view) {
            swapRedAndBlue(*surface);  // left to the converting copy
            return;
        }
        pixelOwner_ = surface;
        surface = view;
    }
    static void swapRedAndBlue(SDL_Surface& s) {
        for (int y = 0; y < s.h; ++y) {
            auto* row = static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
            for (Uint8* pixel = row; pixel < row + static_cast<std::ptrdiff_t>(s.w) * 4; pixel += 4)
                std::swap(pixel[0], pixel[2]);
        }
    }

    SDL_Surface* pixelOwner_ = nullptr;  ///< the decoded surface behind a reordered view

    static bool allOpaque(const SDL_Surface& s) {
        for (int y = 0; y < s.h; ++y) {
            const auto* row = static_cast<const Uint32*>(s.pixels) +
                              static_cast<std::ptrdiff_t>(y) * (s.pitch / 4);
            for (int x = 0; x < s.w; ++x) {
                if ((row[x] >> 24) != 0xff)
                    return false;
            }
        }
        return true;
    }
};

/// An opaque picture drawn across the whole width from the top or the bottom edge (a scene's
/// background, or the incoming scene's sliding in): what was drawn before it shows only in
/// the band it leaves free.
struct Occluder {
    std::size_t index = 0;         ///< quads before this one are under it; 0: no occluder
    float top = 0, bottom = 0;     ///< the rows it covers for sure
    SDL_Rect visible{0, 0, 0, 0};  ///< where the quads before it can still show
};

/// Exactly axis-aligned, opaque throughout (no vertex alpha, an opaque picture or none).
bool isOpaqueRect(const DrawQuad& quad, const SDL_Vertex* c, bool opaquePicture) {
    if (quad.blend != BlendMode::Alpha || !opaquePicture)
        return false;
    for (int k = 0; k < 4; ++k) {
        if (c[k].color.a != 255)
            return false;
    }
    // Bottom-left, bottom-right, top-right, top-left.
    return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
           c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
}

/// The last occluder of the list, if any; `opaquePicture` loads the picture it asks about.
Occluder findOccluder(const std::vector<DrawQuad>& quads, const std::vector<SDL_Vertex>& corners,
                      const std::vector<SDL_FRect>& bounds, float width, float height,
                      const std::function<bool(const std::string*)>& opaquePicture) {
    for (std::size_t q = quads.size(); q-- > 1;) {
        const SDL_FRect& b = bounds[q];
        const bool fromTop = b.y <= 0.5f, toBottom = b.y + b.h >= height - 0.5f;
        if (b.x > 0.5f || b.x + b.w < width - 0.5f || !(fromTop || toBottom))
            continue;
        if (!isOpaqueRect(quads[q], &corners[q * 4], true) || !opaquePicture(quads[q].texturePath))
            continue;
        // A row of margin on its free edge, so that a half-covered row is drawn as before.
        Occluder o;
        o.index = q;
        const int w = static_cast<int>(width), h = static_cast<int>(height);
        o.top = fromTop ? -1e30f : b.y + 1.0f;
        o.bottom = toBottom ? 1e30f : b.y + b.h - 1.0f;
        if (fromTop && toBottom) {
            o.visible = SDL_Rect{0, 0, 0, 0};
        } else if (fromTop) {
            const int y = std::max(0, static_cast<int>(std::floor(b.y + b.h)) - 1);
            o.visible = SDL_Rect{0, y, w, h - y};
        } else {
            const int y = std::min(h, static_cast<int>(std::ceil(b.y)) + 1);
            o.visible = SDL_Rect{0, 0, w, y};
        }
        return o;
    }
    return {};
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name.c_str()) == 0)
            return i;
    }
    return -1;
}

SDL_Renderer* makeRenderer(SDL_Window* window, const std::string& driver) {
    if (driver == "software") {
        // Without this SDL would put the window's frame buffer on GL again, which is the cost
        // the software path avoids. An environment setting still wins.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, driverIndex(driver), SDL_RENDERER_SOFTWARE);
    }
    return SDL_CreateRenderer(window, driverIndex(driver), SDL_RENDERER_PRESENTVSYNC);
}

/// GL_RENDERER of the renderer's current context; "" when it cannot be read.
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool envSet(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v && SDL_strcmp(v, "0") != 0 && SDL_strcasecmp(v, "false") != 0;
}

}  // namespace

RendererFacts SdlRenderer::machineFacts(const std::string& flag) {
    RendererFacts facts;
    facts.flag = flag;
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        facts.hint = hint;
#ifdef __linux__
    // Hardware GL needs a kernel device; without one Mesa can only draw in software.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            facts.gpuDevice = true;
    }
    facts.gpuDevice = facts.gpuDevice || std::filesystem::exists("/dev/nvidia0", ec);
#else
    facts.gpuDevice = true;
#endif
    const char* gallium = SDL_getenv("GALLIUM_DRIVER");
    facts.softwareGlForced =
        envSet("LIBGL_ALWAYS_SOFTWARE") ||
        (gallium && (SDL_strcmp(gallium, "llvmpipe") == 0 || SDL_strcmp(gallium, "softpipe") == 0));
    return facts;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window,
                                                          const std::string& flag) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    RendererFacts facts = machineFacts(flag);
    RendererChoice choice = chooseRenderer(facts);
    SDL_Renderer* r = makeRenderer(window, choice.driver);
    if (r && choice.probeGl) {
        SDL_RendererInfo info;
        const bool gl =
            SDL_GetRendererInfo(r, &info) == 0 && SDL_strncmp(info.name, "opengl", 6) == 0;
        facts.glRenderer = gl ? glRendererString() : std::string();
        choice = chooseRenderer(facts);
        if (choice.driver != "opengl") {
            SDL_DestroyRenderer(r);
            r = makeRenderer(window, choice.driver);
        }
    }
    if (!r) {
        logWarning("SDL renderer: no %s renderer (%s); trying any", choice.driver.c_str(),
                   SDL_GetError());
        r = SDL_CreateRenderer(window, -1, 0);
        choice.reason += ", fallback";
    }
    if (!r) {
        logWarning("SDL renderer: cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->window_ = window;
    out->renderer_ = r;
    out->reason_ = choice.reason;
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
    out->reason_ = "off-screen";
    return out;
}

SdlRenderer::~SdlRenderer() {
    if (TextureCache* cache = TextureCache::peekInstance())
        cache->setPrefetcher(nullptr);
    decodes_.reset();  // the workers stop before the surfaces they make lose their renderer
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

void SdlRenderer::decodeAhead(unsigned workers, double uploadBudgetMs) {
    // Initialised here, on the main thread, so that the workers never race to do it.
    IMG_Init(IMG_INIT_PNG);
    decodes_ = std::make_unique<ImageDecodeQueue>(
        [main = std::this_thread::get_id()](const std::string& path) {
            const auto turn = bigPictureTurn(path, std::this_thread::get_id() != main);
            return std::make_unique<SdlDecodedImage>(path);
        },
        workers);
    uploadBudgetMs_ = uploadBudgetMs;
    TextureCache::getInstance()->setPrefetcher(this);
}

void SdlRenderer::prefetch(const std::string& path) {
    if (decodes_ && !textures_.count(path))
        decodes_->request(path);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    // Zeroed first, so a failed query gives 0 by 0 rather than leftover values.
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return info.name;
}

bool SdlRenderer::hasVsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::size_t SdlRenderer::textureCount() const {
    std::size_t n = 0;
    // Failed loads are kept as null and add 0 here.
    for (const auto& entry : textures_)
        n += entry.second != nullptr;
    return n;
}

bool SdlRenderer::hasTexture(const std::string& path) const {
    const auto it = textures_.find(path);
    return it != textures_.end() && it->second != nullptr;
}

SDL_Texture* SdlRenderer::upload(const std::string& path, DecodedImage* image) {
    auto* decoded = static_cast<SdlDecodedImage*>(image);
    SDL_Texture* tex = nullptr;
    if (decoded && decoded->surface) {
        tex = SDL_CreateTextureFromSurface(renderer_, decoded->surface);
        if (!tex)
            decoded->error = SDL_GetError();
    }
    if (tex) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        opaque_[path] = decoded->opaque;
    } else {
        // Remembered as null so the warning comes once per file, not once per frame.
        logWarning("SDL renderer: cannot load image %s: %s", path.c_str(),
                   decoded ? decoded->error.c_str() : "no decoder");
    }
    if (auto [it, inserted] = textures_.emplace(path, tex); !inserted) {
        if (it->second)
            SDL_DestroyTexture(it->second);
        it->second = tex;
    }
    return tex;
}

SDL_Texture* SdlRenderer::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second;
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Texture* tex = nullptr;
    if (decodes_) {
        // Needed in this frame: nothing may appear later than it would without decoding ahead.
        ImageDecodeQueue::Source source;
        ImageDecodeQueue::Result r = decodes_->takeNow(path, source);
        tex = upload(path, r.image.get());
        if (source == ImageDecodeQueue::Source::Waited)
            ++loads_.waited;
        else if (source == ImageDecodeQueue::Source::DecodedHere)
            ++loads_.decodedHere;
        else
            ++loads_.uploaded;
    } else {
        SdlDecodedImage decoded(path);
        tex = upload(path, &decoded);
        ++loads_.decodedHere;
    }
    loads_.ms += millisecondsSince(start);
    return tex;
}

void SdlRenderer::uploadFinished(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    while (millisecondsSince(start) < budgetMs) {
        std::optional<ImageDecodeQueue::Result> r = decodes_->takeFinished();
        if (!r)
            break;
        if (!textures_.count(r->path)) {
            upload(r->path, r->image.get());
            ++loads_.uploaded;
        }
    }
    loads_.ms += millisecondsSince(start);
}

bool SdlRenderer::ensureFrameTarget(int width, int height) {
    if (frame_ && width == frameWidth_ && height == frameHeight_)
        return true;
    if (frame_)
        SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!SDL_RenderTargetSupported(renderer_))
        return false;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
    frameWidth_ = width;
    frameHeight_ = height;
    return frame_ != nullptr;
}

void SdlRenderer::render(const DrawList& list, const Size& designSize) {
    loads_ = {};
    if (decodes_)
        uploadFinished(uploadBudgetMs_);
    int w = 0, h = 0;
    outputSize(w, h);
    const bool toTarget = window_ && readBack_ && ensureFrameTarget(w, h);
    readBack_ = false;
    if (toTarget)
        SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Stretch: each axis scaled on its own so the design area fills the output; GL y is up,
    // SDL's is down.
    const float sx = designSize.width > 0 ? static_cast<float>(w) / designSize.width : 1.0f;
    const float sy = designSize.height > 0 ? static_cast<float>(h) / designSize.height : 1.0f;
    const auto& quads = list.quads;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    std::vector<SDL_Vertex> corners(quads.size() * 4);
    std::vector<SDL_FRect> bounds(quads.size());
    for (std::size_t q = 0; q < quads.size(); ++q) {
        float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
        for (int k = 0; k < 4; ++k) {
            const DrawVertex& v = quads[q].corners[k];
            SDL_Vertex& sv = corners[q * 4 + static_cast<std::size_t>(k)];
            sv.position.x = v.position.x * sx;
            sv.position.y = (designSize.height - v.position.y) * sy;
            sv.color = SDL_Color{v.r, v.g, v.b, v.a};
            sv.tex_coord.x = v.u;
            sv.tex_coord.y = v.v;
            left = std::min(left, sv.position.x);
            right = std::max(right, sv.position.x);
            top = std::min(top, sv.position.y);
            bottom = std::max(bottom, sv.position.y);
        }
        bounds[q] = SDL_FRect{left, top, right - left, bottom - top};
    }
    const Occluder occluder =
        findOccluder(quads, corners, bounds, fw, fh, [this](const std::string* path) {
            if (!path)
                return true;  // a solid colour
            const SDL_Texture* tex = texture(*path);
            const auto it = opaque_.find(*path);
            return tex && it != opaque_.end() && it->second;
        });

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clipped = false;
    for (std::size_t i = 0; i < quads.size();) {
        // A batch: consecutive quads sharing a texture and a blend mode, all on one side of
        // the occluder.
        const DrawQuad& first = quads[i];
        const bool hidden = i < occluder.index;
        std::size_t end = i + 1;
        while (end < quads.size() && (end < occluder.index) == hidden &&
               quads[end].blend == first.blend &&
               (quads[end].texturePath == first.texturePath ||
                (quads[end].texturePath && first.texturePath &&
                 *quads[end].texturePath == *first.texturePath))) {
            ++end;
        }
        vertices.clear();
        indices.clear();
        for (std::size_t q = i; q < end; ++q) {
            const SDL_FRect& b = bounds[q];
            // Wholly outside the output (sprites put away far off, the street beyond the
            // screen), or wholly under the opaque picture drawn later: nothing to draw, and
            // its picture is not needed yet.
            if (b.x + b.w < 0 || b.y + b.h < 0 || b.x > fw || b.y > fh)
                continue;
            if (hidden && b.y >= occluder.top && b.y + b.h <= occluder.bottom)
                continue;
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), corners.begin() + static_cast<std::ptrdiff_t>(q * 4),
                            corners.begin() + static_cast<std::ptrdiff_t>(q * 4 + 4));
            // Split along the top-left to bottom-right diagonal: SDL 2.26's software renderer
            // mis-textures a quad split the other way wherever it crosses or touches the edge
            // of the frame (and can crash on a full-frame one).
            for (int k : {0, 1, 3, 1, 2, 3})
                indices.push_back(base + k);
        }
        const std::size_t next = end;
        if (vertices.empty()) {
            i = next;
            continue;
        }
        SDL_Texture* tex = first.texturePath ? texture(*first.texturePath) : nullptr;
        if (first.texturePath && !tex) {
            i = next;  // a missing image draws nothing
            continue;
        }
        if (hidden != clipped) {
            SDL_RenderSetClipRect(renderer_, hidden ? &occluder.visible : nullptr);
            clipped = hidden;
        }
        if (tex) {
            SDL_SetTextureBlendMode(tex, toSdl(first.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, toSdl(first.blend));
        }
        SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        i = next;
    }
    if (clipped)
        SDL_RenderSetClipRect(renderer_, nullptr);

    if (toTarget) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    lastKept_ = !window_ || toTarget;
    if (window_)
        SDL_RenderPresent(renderer_);
    drewFrame_ = true;
}

bool SdlRenderer::saveLastFrame(const std::string& path, PngCompression compression) {
    if (!drewFrame_) {
        logWarning("SDL renderer: no frame drawn yet to save as %s", path.c_str());
        return false;
    }
    if (!lastKept_) {
        logWarning("SDL renderer: the last frame was not kept for reading back (%s)", path.c_str());
        return false;
    }
    if (window_)
        SDL_SetRenderTarget(renderer_, frame_);
    int w = 0, h = 0;
    outputSize(w, h);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    const int pitch = w * 3;
    bool ok = !pixels.empty() && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24,
                                                      pixels.data(), pitch) == 0;
    std::string error = ok ? "" : SDL_GetError();
    if (window_)
        SDL_SetRenderTarget(renderer_, nullptr);
    ok = ok && writeRgbPng(path, pixels.data(), w, h, pitch, compression, error);
    if (!ok)
        logWarning("SDL renderer: cannot save the frame as %s: %s", path.c_str(), error.c_str());
    return ok;
}

void SdlRenderer::trimTextures(const std::set<std::string>& pathsInUse) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Failed loads stay remembered (they hold nothing) so their warning is not repeated.
        if (!it->second || pathsInUse.count(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second);
        opaque_.erase(it->first);
        it = textures_.erase(it);
    }
}

}  // namespace hearth
