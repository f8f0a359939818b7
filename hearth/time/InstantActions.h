/// Actions that happen at one moment: Show, Hide, Place (set the position), CallFunc (call a
/// function), RemoveSelf (take the node out of its parent). In a sequence they fire exactly when
/// the sequence reaches them. Show and Hide reverse into each other; the others reverse into a copy
/// of themselves.
#pragma once

#include <functional>

#include "hearth/math/Vec2.h"
#include "hearth/time/Action.h"

namespace hearth {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override { return create(position_); }
    Place* reverse() const override { return clone(); }
    void update(float t) override;

private:
    Vec2 position_;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    CallFunc* clone() const override { return create(fn_); }
    CallFunc* reverse() const override { return clone(); }
    void update(float t) override;

private:
    std::function<void()> fn_;
};

/// Removes the node from its parent, by default with cleanup (its actions and timers end,
/// this one included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    RemoveSelf* reverse() const override { return clone(); }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace hearth
