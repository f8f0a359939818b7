/*
 * Builds a node that is sized to the director's window and anchored at its middle, returned
 * autoreleased, or null when initialisation fails.
 */
#include "hearth/scene/Scene.h"

#include "hearth/director/Director.h"

namespace hearth {

Scene* Scene::create() {
    auto* s = new Scene();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scene::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace hearth
