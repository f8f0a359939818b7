/// Rotates a node over time, in degrees clockwise: RotateTo turns to an angle the shorter
/// way round (from 350 to 10 it turns +20) and ends exactly on the angle given; RotateBy
/// turns by an angle. RotateTo has no reverse (asserts).
#pragma once

#include "hearth/time/Action.h"

namespace hearth {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);
    RotateTo* clone() const override;
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool init(float duration, float angle);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace hearth
