/*
 * Each action makes its one change to the target, or its one call, in update(), ignoring the time
 * passed in. No init here sets a duration, so it stays 0.
 */
#include "hearth/time/InstantActions.h"

#include <utility>

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {

Show* Show::create() {
    return createAction<Show>();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return createAction<Hide>();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float) {
    target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return createAction<Place>(position);
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAction<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
    HEARTH_ASSERT(fn != nullptr, "CallFunc without a function");
    fn_ = std::move(fn);
    return true;
}

void CallFunc::update(float) {
    // The function is kept after the call, because a repeated or cloned action needs it again.
    fn_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAction<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // Cleanup ends this action too, so target_ may be null once the call returns; keep this the
    // last statement.
    target_->removeFromParent(cleanup_);
}

}  // namespace hearth
