/// Looks images up by file name through FileUtils and caches what it learns (size, path).
/// A missing or unreadable image yields null and one warning per file name. Process-wide.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "hearth/render/Texture2D.h"

namespace hearth {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    /// The texture for `file`, or null (with one logged warning per name) when it cannot be read.
    const Texture2D* addImage(const std::string& file);
    void removeAll();
    /// Paths of every texture known, for the renderer's memory bookkeeping.
    std::set<std::string> knownPaths() const;

private:
    std::map<std::string, std::unique_ptr<Texture2D>> byFile_;
    std::set<std::string> warned_;
};

/// Reads the width and height from a PNG file's header; false if it is not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace hearth
