/// Moves a node's position over time: MoveBy by a vector, MoveTo to a point (units of the
/// node's parent). A 0 s move lands on its first step. MoveTo has no reverse (asserts).
#pragma once

#include "hearth/math/Vec2.h"
#include "hearth/time/Action.h"

namespace hearth {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace hearth
