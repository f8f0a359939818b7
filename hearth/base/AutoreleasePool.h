/// The deferred-release pool: objects handed to autorelease() lose that reference when the
/// director drains the pool at the end of each frame. Process-wide, main thread only.
#pragma once

#include <cstddef>

namespace hearth {

class Ref;

namespace AutoreleasePool {
void addObject(Ref* object);
/// Releases every pooled reference (objects autoreleased while draining wait for the next drain).
void drain();
std::size_t size();
}  // namespace AutoreleasePool

}  // namespace hearth
