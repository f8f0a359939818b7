#include "hearth/base/AutoreleasePool.h"

#include <vector>

#include "hearth/base/Ref.h"

namespace hearth::AutoreleasePool {
namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

void addObject(Ref* object) {
    pool().push_back(object);
}

void drain() {
    // Releasing can run destructors that autorelease again; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(pool());
    for (Ref* object : objects) {
        object->release();
    }
}

std::size_t size() {
    return pool().size();
}

}  // namespace hearth::AutoreleasePool
