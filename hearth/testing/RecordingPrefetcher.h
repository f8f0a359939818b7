/// A stand-in for a window's renderer in tests: records every picture the texture cache asks
/// it to decode ahead (resolved paths). Set on the cache by the test that owns it.
#pragma once

#include <set>
#include <string>

#include "hearth/render/TextureCache.h"

namespace hearth::testing {

struct RecordingPrefetcher : ImagePrefetcher {
    void prefetch(const std::string& path) override { asked.insert(path); }
    std::set<std::string> asked;
};

}  // namespace hearth::testing
