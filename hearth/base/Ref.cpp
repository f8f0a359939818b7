/*
 * Keeps an object's owner count inside the object: the release that takes the count from one to
 * zero deletes it, while autorelease leaves that to the pool.
 */
#include "hearth/base/Ref.h"

#include "hearth/base/Assert.h"
#include "hearth/base/AutoreleasePool.h"

namespace hearth {

Ref::~Ref() = default;

void Ref::retain() {
    HEARTH_ASSERT(refCount_ > 0, "retain of an object that is already being deleted");
    ++refCount_;
}

void Ref::release() {
    HEARTH_ASSERT(refCount_ > 0, "release of an object with no reference left");
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::addObject(this);
    return this;
}

}  // namespace hearth
