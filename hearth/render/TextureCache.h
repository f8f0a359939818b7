/// Looks images up by file name through FileUtils and caches what it learns (size, path).
/// A missing or unreadable image, or one larger than kMaxImageSide on a side (it would take
/// gigabytes decoded), yields null and one warning per file name. It tells the renderer's
/// prefetcher of every picture named, so that pixels can be decoded before their first draw.
/// Process-wide, main thread.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hearth/render/Texture2D.h"

namespace hearth {

/// The renderer side of decoding ahead: asked to have a picture's pixels ready soon.
class ImagePrefetcher {
public:
    virtual ~ImagePrefetcher() = default;
    /// `path` is resolved; a picture already loaded or on its way is ignored.
    virtual void prefetch(const std::string& path) = 0;
};

class TextureCache {
public:
    /// The largest width or height accepted, in pixels.
    static constexpr int kMaxImageSide = 4096;

    static TextureCache* getInstance();
    /// The cache if one exists; never creates one.
    static TextureCache* peekInstance();
    static void destroyInstance();

    /// The texture for `file`, or null (with one logged warning per name) when it cannot be read.
    const Texture2D* addImage(const std::string& file);
    void removeAll();

    /// The renderer that decodes pictures ahead (null: none; pixels load at first draw).
    void setPrefetcher(ImagePrefetcher* prefetcher) { prefetcher_ = prefetcher; }
    bool hasPrefetcher() const { return prefetcher_ != nullptr; }
    /// Pictures that will be drawn soon (the next scene's): decoded ahead where the renderer
    /// can, and kept over the next texture trim. Unknown names warn as in addImage.
    void prefetch(const std::vector<std::string>& files);
    /// Resolved paths prefetched since the last call; the trim after a scene change keeps them.
    std::set<std::string> takePrefetchedPaths();
    /// Paths of every texture known, for the renderer's memory bookkeeping.
    std::set<std::string> knownPaths() const;

private:
    std::map<std::string, std::unique_ptr<Texture2D>> byFile_;
    std::set<std::string> warned_;
    std::set<std::string> prefetched_;
    ImagePrefetcher* prefetcher_ = nullptr;
};

/// Reads the width and height from a PNG file's header; false if it is not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace hearth
