/*
 * Remembers the last usable parse of each path beside the text it came from, and copies it out
 * while that text stays the same.
 */
#include "hearth/particles/ParticleFileCache.h"

#include <map>

#include "hearth/particles/PropertyList.h"

namespace hearth {

namespace {

struct Entry {
    std::string xml;
    ParticleConfig config;
};

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> cache;
    return cache;
}

std::size_t gParses = 0;

}  // namespace

bool ParticleFileCache::lookup(const std::string& path, const std::string& xml, ParticleConfig& out,
                               std::string& error, std::string* adjusted) {
    auto& cache = entries();
    if (const auto it = cache.find(path); it != cache.end() && it->second.xml == xml) {
        out = it->second.config;
        // `adjusted` is left alone here, so changes are reported only by the lookup that parsed.
        return true;
    }
    ++gParses;
    PropertyList plist;
    ParticleConfig config;
    if (!plist.parse(xml, error) ||
        !ParticleConfig::fromPropertyList(plist, config, error, adjusted)) {
        // Drops what an older text left; an unusable text is parsed again on every lookup.
        cache.erase(path);
        return false;
    }
    cache[path] = Entry{xml, config};
    out = config;
    return true;
}

std::size_t ParticleFileCache::parseCount() {
    return gParses;
}

void ParticleFileCache::clear() {
    entries().clear();
}

}  // namespace hearth
