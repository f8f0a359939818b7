/// Parsed particle lists kept by file, so that a burst made again and again reads its
/// property list once: keyed by resolved path and checked against the file's text, so an
/// edited file is parsed anew. Process-wide, main thread.
#pragma once

#include <cstddef>
#include <string>

#include "hearth/particles/ParticleConfig.h"

namespace hearth {

class ParticleFileCache {
public:
    /// The emitter described by `xml`, the text of the file at `path`: from the cache when
    /// that file last had this text, else parsed (and kept when usable). False with the
    /// reason in `error` when the text is not a usable particle list. When it was parsed
    /// now, `adjusted` (if given) says what was brought within the emitter's bounds.
    static bool lookup(const std::string& path, const std::string& xml, ParticleConfig& out,
                       std::string& error, std::string* adjusted = nullptr);
    /// Parses done so far (cache misses), for tests and benchmarks.
    static std::size_t parseCount();
    static void clear();
};

}  // namespace hearth
