/*
 * Creates each kind of listener on the heap and autoreleases it, so one that nobody retains, by
 * adding it to a dispatcher or otherwise, is freed later.
 */
#include "hearth/input/EventListener.h"

namespace hearth {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

}  // namespace hearth
