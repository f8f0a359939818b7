/*
 * Keeps a finger's current and previous points in view coordinates and converts them through the
 * director each time a GL location is asked for.
 */
#include "hearth/input/Touch.h"

#include "hearth/director/Director.h"

namespace hearth {

Touch* Touch::create(int id, const Vec2& viewPoint) {
    auto* t = new Touch();
    t->id_ = id;
    t->view_ = viewPoint;
    // Both points start equal, so a new touch shows no movement.
    t->previousView_ = viewPoint;
    t->autorelease();
    return t;
}

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(view_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousView_);
}

void Touch::setViewLocation(const Vec2& viewPoint) {
    // Must come first, or the old point would be lost.
    previousView_ = view_;
    view_ = viewPoint;
}

}  // namespace hearth
