/*
 * Maps the name the game asks for to a Texture2D built from a resolved path and the size in the
 * file's header. addImage() does the lookup, the header read and the call to the prefetcher;
 * prefetch() runs a list through it and notes the paths, which takePrefetchedPaths() hands over
 * once. Returned pointers belong to byFile_ and last until removeAll() or destroyInstance().
 */
#include "hearth/render/TextureCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <utility>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"

namespace hearth {
namespace {

TextureCache* gInstance = nullptr;

// Widening before the shift matters: a plain byte promotes to int, and 0x80 or more shifted by 24
// would not fit one. Bytes 00 00 04 00 give 4 << 8 = 1024.
std::uint32_t readBigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (gInstance == nullptr) {
        gInstance = new TextureCache();
    }
    return gInstance;
}

TextureCache* TextureCache::peekInstance() {
    return gInstance;
}

void TextureCache::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

const Texture2D* TextureCache::addImage(const std::string& file) {
    if (const auto it = byFile_.find(file); it != byFile_.end()) {
        // The renderer may have dropped the pixels after an earlier scene: ask again.
        if (prefetcher_)
            prefetcher_->prefetch(it->second->path);
        return it->second.get();
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    int width = 0;
    int height = 0;
    if (path.empty() || !readPngSize(path, width, height)) {
        // Not cached: the file may still appear (a screenshot written later).
        if (warned_.insert(file).second) {
            logWarning(
                path.empty() ? "image not found: \"%s\"" : "image is not a readable PNG: \"%s\"",
                file.c_str());
        }
        return nullptr;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        // insert().second is true just the first time a name comes in, which keeps the log to one
        // line per name; removeAll() forgets the names, so they can warn again.
        if (warned_.insert(file).second) {
            logWarning("image is larger than %d x %d (%d x %d), left out: \"%s\"", kMaxImageSide,
                       kMaxImageSide, width, height, file.c_str());
        }
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>();
    texture->file = file;
    texture->path = path;
    texture->pixelSize = Size(static_cast<float>(width), static_cast<float>(height));
    // Taken before the move below empties texture; the object itself stays at the same address
    // inside the map.
    const Texture2D* result = texture.get();
    byFile_.emplace(file, std::move(texture));
    if (prefetcher_)
        prefetcher_->prefetch(result->path);
    return result;
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (const Texture2D* texture = addImage(file))
            prefetched_.insert(texture->path);
    }
}

std::set<std::string> TextureCache::takePrefetchedPaths() {
    return std::exchange(prefetched_, {});
}

void TextureCache::removeAll() {
    byFile_.clear();
    warned_.clear();
    prefetched_.clear();
}

std::set<std::string> TextureCache::knownPaths() const {
    // A set, because two names may resolve to one path.
    std::set<std::string> paths;
    for (const auto& [file, texture] : byFile_) {
        paths.insert(texture->path);
    }
    return paths;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 24 bytes fails the read here; width and height stay untouched on each
    // false return.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return false;
    }
    if (std::memcmp(header.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    // Signature, length and type take 8 + 4 + 4 = 16 bytes, so the width starts at offset 16 and
    // the height at 20.
    const std::uint32_t w = readBigEndian32(header.data() + 16);
    const std::uint32_t h = readBigEndian32(header.data() + 20);
    // The PNG format caps dimensions at 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace hearth
